// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a search's lines to a stream as the search finds them, in large
// blocks: an output of a hundred million lines is never held in memory, and
// a write error (reported by the stream) stops the search soon after.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CheckedStream.h"
#include "HandSearch.h"

namespace vorantis::cli {

class ResultWriter : public ResultSink {
 public:
  ResultWriter(const CallIndex& Index, CheckedStream& Out);
  ~ResultWriter() override;
  ResultWriter(const ResultWriter&) = delete;
  ResultWriter& operator=(const ResultWriter&) = delete;

  void AddCall(std::size_t Entry) override;
  void AddSeparator() override;
  // Trace lines are kept for the end: they go to another stream, after the
  // results.
  void AddTrace(std::string_view Line) override { trace_.emplace_back(Line); }
  // Once a write failed, the rest of the lines are lost anyway.
  bool Stopped() const override { return out_.Failed(); }

  // Writes what the buffer still holds.
  void Flush();
  const std::vector<std::string>& Trace() const { return trace_; }

 private:
  void Append(std::string_view Text);
  // Every entry's line (its full call and the line feed) in a slot of 16
  // bytes, its length in the last: a search that writes many lines reads
  // each from one place instead of two strings of the index. A line that
  // does not fit is taken from the index (length 0).
  void MakeLineSlots();

  static constexpr std::size_t kLineSlot = 16;
  using LineSlot = std::array<char, kLineSlot>;

  const CallIndex& index_;
  CheckedStream& out_;
  std::string buffer_;  // room for a block and one slot more
  std::size_t used_ = 0;
  std::size_t linesFromIndex_ = 0;  // until the slots pay for themselves
  std::vector<LineSlot> slots_;
  std::vector<std::string> trace_;
};

}  // namespace vorantis::cli
