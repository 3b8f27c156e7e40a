// The results list of a search as the searches that look it over see it:
// "does it already hold this line, without regard to letter case?" and "is
// its last line the separator?". It remembers only which full calls (by
// their case-folded class) it has written, and hands the lines on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CallIndex.h"
#include "FullCallClasses.h"
#include "HandSearch.h"

namespace vorantis {

class ResultLines {
 public:
  ResultLines(const TCallIndex& Index, ResultSink& Sink);
  // Appends the full call of Entry unless an equal line is already listed.
  void AddCallOnce(std::size_t Entry);
  // Appends the separator unless it is the last line already.
  void CloseGroup();

 private:
  void Written(std::uint32_t Class);
  FullCallClasses classes_;
  ResultSink& sink_;
  std::vector<bool> written_;  // by class
  // The class of a full call that reads "------", if the index has one: such
  // a line and the separator are the same line.
  std::uint32_t separatorClass_;
  bool lastIsSeparator_ = false;
};

}  // namespace vorantis
