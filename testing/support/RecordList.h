// SPDX-License-Identifier: GPL-3.0-or-later
// The record texts and the lines of a whole log at once, as the assembly of
// adif/AdifRecords.h gives them: for the tests of the assembly, of the record
// scanner and of the line counter. (The import finds its records and counts
// its lines block by block.)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Progress.h"

namespace vorantis {

// The record texts of one file.
class RecordList {
 public:
  std::size_t Count() const { return texts_.size(); }
  // Record I without its closing carriage return.
  std::string_view Body(std::size_t I) const;
  // Record I as the field reader sees it: the body and one carriage return.
  const std::string& RecordText(std::size_t I) const { return texts_[I]; }

 private:
  friend bool AssembleRecords(std::string_view FileBytes, RecordList& Records,
                              ProgressSink& Progress);
  std::vector<std::string> texts_;
};

// Assembles the records of FileBytes. Calls Progress.StepIt() once per line
// and stops, returning false, as soon as Progress.Cancelled() says so after a
// step.
bool AssembleRecords(std::string_view FileBytes, RecordList& Records, ProgressSink& Progress);

// Number of lines in the file's bytes, as the assembly counts them.
std::size_t CountLines(std::string_view FileBytes);

}  // namespace vorantis
