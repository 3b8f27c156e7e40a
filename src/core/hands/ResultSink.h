// SPDX-License-Identifier: GPL-3.0-or-later
// Where a hand search puts its lines: handed on one by one as the search
// finds them, so that even an output of millions of lines is never held
// whole. A window keeps them as entry numbers (CompactResults.h), the
// command line writes them out (its ResultWriter), tests collect them.
#pragma once

#include <cstddef>
#include <string_view>

namespace vorantis {

inline constexpr std::string_view kGroupSeparator = "------";

class ResultSink {
 public:
  virtual ~ResultSink() = default;
  // A line holding the full call of index entry Entry.
  virtual void AddCall(std::size_t Entry) = 0;
  // The line "------" that closes a group.
  virtual void AddSeparator() = 0;
  // A trace line of the royal-flush search.
  virtual void AddTrace(std::string_view Line) = 0;
  // True once the lines can no longer go anywhere (the output failed): the
  // searches that can write many lines per entry end early then, their
  // other lines unwritten.
  virtual bool Stopped() const { return false; }
};

}  // namespace vorantis
