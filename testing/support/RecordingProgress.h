// SPDX-License-Identifier: GPL-3.0-or-later
// A progress display for tests, fuzzing and comparisons with the reference
// versions: it writes down every call an operation makes and can answer
// Cancel from a chosen question on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Progress.h"

namespace vorantis::testing {

class RecordingProgress : public ProgressSink {
 public:
  struct Phase {
    std::string Caption;
    std::size_t Total = 0;
    bool Cancellable = false;
    std::size_t Steps = 0;
    bool operator==(const Phase&) const = default;
  };

  // CancelAtQuestion: the 1-based Cancelled() question that answers true,
  // and every one after it (0: never).
  explicit RecordingProgress(std::size_t CancelAtQuestion = 0) : cancelAt_(CancelAtQuestion) {}

  void Start(const std::string& Caption, std::size_t Total, bool Cancellable) override;
  void StepIt() override;
  bool Cancelled() override;
  void RunPendingEvents() override;

  std::vector<Phase> Phases;
  // Every call in order, a run of StepIt calls as one entry ("StepIt x12"),
  // so that the calls of two operations can be compared and shown.
  std::vector<std::string> Events;
  std::size_t Steps = 0;
  std::size_t Questions = 0;
  std::size_t MessageRuns = 0;

 private:
  std::size_t cancelAt_;
  std::size_t stepRun_ = 0;  // StepIt calls since the last other call
};

}  // namespace vorantis::testing
