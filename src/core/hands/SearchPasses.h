// SPDX-License-Identifier: GPL-3.0-or-later
// How a long search (pairs, royal flushes) reports its passes: one step of
// the progress display per pass and, on every 11th pass, the user interface
// is let run and asked whether Cancel was pressed.
#pragma once

#include <cstddef>
#include <string>

#include "Progress.h"

namespace vorantis {

class SearchPasses {
 public:
  // Starts the display with Caption and Total steps, cancellable.
  SearchPasses(ProgressSink& Progress, const std::string& Caption, std::size_t Total)
      : progress_(Progress) {
    progress_.Start(Caption, Total, true);
  }

  // To be called before the work of each pass: false when the search must
  // stop there because the operator cancelled.
  bool Begin() {
    progress_.StepIt();
    if (++passCounter_ < kPassesPerQuestion) return true;
    progress_.RunPendingEvents();
    passCounter_ = 0;
    return !progress_.Cancelled();
  }

 private:
  static constexpr int kPassesPerQuestion = 11;
  ProgressSink& progress_;
  int passCounter_ = 0;
};

}  // namespace vorantis
