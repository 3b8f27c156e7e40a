// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameCheck.h"

#include <vector>

#include "DisplayText.h"

namespace vorantis::cli::testing {
namespace {

// Splits at each carriage return and keeps empty pieces: "\rab\r" gives "", "ab" and "". There is
// always at least one piece, so front() and back() are valid for empty input too.
std::vector<std::string> Segments(const std::string& written) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  for (std::size_t end; (end = written.find('\r', start)) != std::string::npos; start = end + 1)
    segments.push_back(written.substr(start, end - start));
  segments.push_back(written.substr(start));
  return segments;
}

}  // namespace

std::string CheckFrames(const std::string& Written, std::size_t Columns) {
  if (Written.find('\n') != std::string::npos) return "a line feed in the bar's output";
  const std::vector<std::string> segments = Segments(Written);
  // The first piece is what came before any carriage return. Output with no bar at all passes as
  // well, so a caller that expects a bar must look for its text separately.
  if (!segments.front().empty()) return "text before the first frame: " + segments.front();
  std::string last;  // the last frame drawn, without its padding
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const std::string& frame = segments[i];
    // The last column has to stay free: on 80 columns a frame of 79 passes and one of 80 is
    // reported.
    if (DisplayWidth(frame) + 1 > Columns)
      return "frame " + std::to_string(i) + " too wide (" + std::to_string(DisplayWidth(frame)) +
             " columns): " + frame;
    // A frame of spaces only has no such position; its content becomes empty, which marks it as an
    // erase.
    const std::size_t end = frame.find_last_not_of(' ');
    const std::string content = end == std::string::npos ? "" : frame.substr(0, end + 1);
    if (!content.empty()) {
      last = content;
      continue;
    }
    // Two carriage returns in a row only move the cursor. Nothing was overwritten, so the last bar
    // still counts as visible.
    if (frame.empty()) continue;
    // An erase: the bar it ends, when it had a percentage, was at 100%.
    if (last.ends_with('%') && !last.ends_with("100%")) return "erased at less than 100%: " + last;
    last.clear();
  }
  if (!segments.back().empty()) return "the last frame stays: " + segments.back();
  if (!last.empty()) return "the bar is not erased: " + last;
  return "";
}

std::string ScreenText(const std::string& Written) {
  std::vector<std::string> lines(1);
  std::size_t column = 0;
  for (const char c : Written) {
    if (c == '\r') {
      column = 0;
    } else if (c == '\n') {
      lines.emplace_back();
      column = 0;
    } else {
      std::string& line = lines.back();
      // Pads only when the column lies beyond the line's end; otherwise the character replaces
      // what is there, so "abc\rX" gives "Xbc".
      if (line.size() <= column) line.resize(column + 1, ' ');
      line[column++] = c;
    }
  }
  std::string screen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t end = lines[i].find_last_not_of(' ');
    screen += end == std::string::npos ? "" : lines[i].substr(0, end + 1);
    // Only between lines, so "a\n", held as "a" and an empty line, comes back as "a\n".
    if (i + 1 < lines.size()) screen += '\n';
  }
  return screen;
}

}  // namespace vorantis::cli::testing
