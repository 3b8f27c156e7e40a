// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingProgress.h"

namespace vorantis::testing {

void RecordingProgress::Start(const std::string& Caption, std::size_t Total, bool Cancellable) {
  Phases.push_back({Caption, Total, Cancellable, 0});
  Events.push_back("Start(" + Caption + ", " + std::to_string(Total) + ", " +
                   (Cancellable ? "true" : "false") + ")");
  stepRun_ = 0;
}

void RecordingProgress::StepIt() {
  if (!Phases.empty()) ++Phases.back().Steps;
  ++Steps;
  // A run of steps stays one entry: the last "StepIt xN" is popped and pushed again with the new
  // count, so three calls leave only "StepIt x3". A stepRun_ above zero means the last entry is
  // such a one, which is why the other three methods reset it.
  if (stepRun_ > 0) Events.pop_back();
  ++stepRun_;
  Events.push_back("StepIt x" + std::to_string(stepRun_));
}

bool RecordingProgress::Cancelled() {
  ++Questions;
  const bool answer = cancelAt_ != 0 && Questions >= cancelAt_;
  Events.push_back(answer ? "Cancelled -> true" : "Cancelled -> false");
  stepRun_ = 0;
  return answer;
}

void RecordingProgress::RunPendingEvents() {
  ++MessageRuns;
  Events.push_back("RunPendingEvents");
  stepRun_ = 0;
}

}  // namespace vorantis::testing
