// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultWriter.h"

#include <cstring>

namespace vorantis::cli {
namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;
// A line this short is copied as one move of this many bytes.
constexpr std::size_t kShortLine = 16;

}  // namespace

ResultWriter::ResultWriter(const CallIndex& Index, CheckedStream& Out) : index_(Index), out_(Out) {
  buffer_.reserve(kBlock + 256);
}

ResultWriter::~ResultWriter() {
  Flush();
}

void ResultWriter::Append(std::string_view Text) {
  buffer_.append(Text);
  if (buffer_.size() >= kBlock) Flush();
}

void ResultWriter::AddCall(std::size_t Entry) {
  if (lineEnds_.empty() && ++linesFromIndex_ > index_.Count() / 8 + 1024) MakeLines();
  if (lineEnds_.empty()) {
    buffer_.append(index_.PrefixList[Entry]);
    buffer_.append(index_.SuffixList[Entry]);
    Append("\n");
    return;
  }
  const std::size_t begin = Entry == 0 ? 0 : lineEnds_[Entry - 1];
  const std::size_t length = lineEnds_[Entry] - begin;
  const std::size_t used = buffer_.size();
  if (length <= kShortLine) {
    // The lines' text ends in kShortLine spare bytes, and so does the buffer.
    buffer_.resize(used + kShortLine);
    std::memcpy(buffer_.data() + used, lines_.data() + begin, kShortLine);
    buffer_.resize(used + length);
  } else {
    buffer_.append(lines_, begin, length);
  }
  if (buffer_.size() >= kBlock) Flush();
}

void ResultWriter::MakeLines() {
  lines_.reserve(index_.Count() * 8 + kShortLine);
  lineEnds_.reserve(index_.Count());
  for (std::size_t k = 0; k < index_.Count(); ++k) {
    lines_.append(index_.PrefixList[k]).append(index_.SuffixList[k]).push_back('\n');
    lineEnds_.push_back(lines_.size());
  }
  lines_.append(kShortLine, '\0');
}

void ResultWriter::AddSeparator() {
  buffer_.append(kGroupSeparator);
  Append("\n");
}

void ResultWriter::Flush() {
  out_.Write(buffer_);
  buffer_.clear();
}

}  // namespace vorantis::cli
