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

  // Passes with no work, as that many calls of Begin: the display is told
  // and asked the same, but the steps between two questions go at once (a
  // search skips the entries it has nothing to do for). False when the
  // search must stop because the operator cancelled during them.
  bool Skip(std::size_t Passes) {
    while (Passes > 0) {
      const std::size_t untilQuestion = kPassesPerQuestion - passCounter_;
      if (Passes < untilQuestion) {
        progress_.StepBy(Passes);
        passCounter_ += Passes;
        return true;
      }
      progress_.StepBy(untilQuestion);
      Passes -= untilQuestion;
      progress_.RunPendingEvents();
      passCounter_ = 0;
      if (progress_.Cancelled()) return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t kPassesPerQuestion = 11;
  ProgressSink& progress_;
  std::size_t passCounter_ = 0;
};

}  // namespace vorantis
