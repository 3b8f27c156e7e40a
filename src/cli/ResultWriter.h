// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a search's lines to a stream as the search finds them, in large
// blocks: an output of a hundred million lines is never held in memory, and
// a write error (reported by the stream) stops the search soon after.
#pragma once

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
  // The lines of every entry's full call end to end: a search that writes
  // many lines reads them from one block of a few bytes per call instead of
  // two strings of the index each.
  void MakeLines();

  const CallIndex& index_;
  std::size_t linesFromIndex_ = 0;  // until the block pays for itself
  std::string lines_;
  std::vector<std::size_t> lineEnds_;
  CheckedStream& out_;
  std::string buffer_;
  std::vector<std::string> trace_;
};

}  // namespace vorantis::cli
