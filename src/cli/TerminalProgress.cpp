// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalProgress.h"

#include <algorithm>

#include "DisplayText.h"
#include "Text.h"

namespace vorantis::cli {
namespace {

constexpr std::size_t kLongestBar = 30;
constexpr std::size_t kShortestBar = 10;
// Columns around the bar: " [", "] ", "100%".
constexpr std::size_t kAroundBar = 8;
// A shortened file name keeps at least this many columns before the caption
// itself is shortened instead.
constexpr std::size_t kShortestName = 12;

std::string Percent(std::size_t position, std::size_t total) {
  std::string text = std::to_string(std::min(position, total) * 100 / total) + "%";
  return std::string(4 - std::min<std::size_t>(4, text.size()), ' ') + text;
}

// The caption in at most Width columns, its file name shortened first.
std::string FitCaption(const std::string& caption, std::size_t width) {
  const std::string shown = ShownName(caption);
  if (DisplayWidth(shown) <= width) return shown;
  const std::size_t colon = shown.find(": ");
  if (colon != std::string::npos) {
    const std::string label = shown.substr(0, colon + 2);
    const std::size_t labelWidth = DisplayWidth(label);
    if (labelWidth + kShortestName <= width)
      return label + ShortenMiddle(std::string_view(shown).substr(colon + 2), width - labelWidth);
  }
  return ShortenMiddle(shown, width);
}

}  // namespace

std::string ProgressLine(const std::string& Caption, std::size_t Position, std::size_t Total,
                         std::size_t Width) {
  if (Total == 0) return FitCaption(Caption, Width);
  const std::string percent = Percent(Position, Total);
  if (Width < kAroundBar + kShortestBar + kShortestName) {
    // Too narrow for a bar: the caption as far as it fits, and the percentage.
    if (Width < percent.size()) return "";
    return FitCaption(Caption, Width - percent.size()) + percent;
  }
  const std::size_t captionWidth = DisplayWidth(ShownName(Caption));
  // The bar takes what the caption leaves, within its bounds.
  const std::size_t room = Width - kAroundBar;
  const std::size_t bar = captionWidth >= room
                              ? kShortestBar
                              : std::clamp(room - captionWidth, kShortestBar, kLongestBar);
  const std::size_t filled = std::min(Position, Total) * bar / Total;
  return FitCaption(Caption, Width - kAroundBar - bar) + " [" + std::string(filled, '#') +
         std::string(bar - filled, ' ') + "] " + percent;
}

void TerminalProgress::Finish(bool Completed) {
  if (!started_) return;
  if (Completed && total_ > 0) Draw(total_);
  Erase();
  started_ = false;
}

void TerminalProgress::OnStart(const std::string& Caption) {
  // A phase begins when the one before it is done; Total() is already the
  // new phase's.
  Finish(true);
  caption_ = Caption;
  total_ = Total();
  started_ = true;
  Draw(0);
}

void TerminalProgress::OnRedraw() {
  Draw(Position());
}

std::size_t TerminalProgress::LineWidth() const {
  const std::size_t columns = columns_();
  return columns > 1 ? columns - 1 : 0;
}

void TerminalProgress::Draw(std::size_t Position) {
  const std::size_t width = LineWidth();
  const std::string line = ProgressLine(caption_, Position, total_, width);
  if (line == shown_) return;
  // Spaces cover what a longer line before left, where no escape sequence
  // for it can be taken for granted; on a terminal made narrower, no more
  // than the line may take.
  const std::size_t before = std::min(DisplayWidth(shown_), width), now = DisplayWidth(line);
  out_.Write("\r" + line + std::string(before > now ? before - now : 0, ' '));
  out_.Flush();
  shown_ = line;
}

void TerminalProgress::Erase() {
  if (shown_.empty()) return;
  std::string blank(std::min(DisplayWidth(shown_), LineWidth()) + 2, ' ');
  blank.front() = blank.back() = '\r';
  out_.Write(blank);
  out_.Flush();
  shown_.clear();
}

}  // namespace vorantis::cli
