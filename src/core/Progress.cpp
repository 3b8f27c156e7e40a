#include "Progress.h"

namespace vorantis {

void TProgressCounter::Start(const std::string& Caption, std::size_t Total, bool Cancellable) {
  FCancelled = false;
  FTotal = Total;
  FStepSize = Total / 100;
  FCancellable = Cancellable;
  FStepCount = 0;
  FPosition = 0;
  OnStart(Caption);
}

void TProgressCounter::StepIt() {
  ++FStepCount;
  ++FPosition;
  if (FStepCount > FStepSize) {
    OnRedraw();
    FStepCount = 0;
  }
}

}  // namespace vorantis
