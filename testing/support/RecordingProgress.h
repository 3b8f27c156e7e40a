// A progress sink for tests: records every call and can answer Cancel at a
// chosen question.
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
    std::size_t Total;
    bool Cancellable;
    std::size_t Steps = 0;
  };

  // CancelAtQuestion: the 1-based Cancelled() call that answers true (0: never).
  explicit RecordingProgress(std::size_t CancelAtQuestion = 0) : cancelAt_(CancelAtQuestion) {}

  void Start(const std::string& Caption, std::size_t Total, bool Cancellable) override {
    Phases.push_back({Caption, Total, Cancellable});
  }
  void StepIt() override {
    if (!Phases.empty()) ++Phases.back().Steps;
    ++Steps;
  }
  bool Cancelled() override {
    ++Questions;
    return cancelAt_ != 0 && Questions >= cancelAt_;
  }
  void ProcessMessages() override { ++MessageRuns; }

  std::vector<Phase> Phases;
  std::size_t Steps = 0;
  std::size_t Questions = 0;
  std::size_t MessageRuns = 0;

 private:
  std::size_t cancelAt_;
};

}  // namespace vorantis::testing
