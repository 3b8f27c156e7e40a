// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include <algorithm>

namespace vorantis {

void ProgressCounter::Start(const std::string& Caption, std::size_t Total, bool Cancellable) {
  FCancelled = false;
  FTotal = Total;
  FStepSize = Total / 100;
  FCancellable = Cancellable;
  FStepCount = 0;
  FPosition = 0;
  OnStart(Caption);
}

void ProgressCounter::StepIt() {
  ++FStepCount;
  ++FPosition;
  if (FStepCount > FStepSize) {
    OnRedraw();
    FStepCount = 0;
  }
}

// The steps between redraws are counted at once; each redraw comes at the
// step where StepIt would make it.
void ProgressCounter::StepBy(std::size_t Steps) {
  while (Steps > 0) {
    const std::size_t untilRedraw = FStepSize + 1 - FStepCount;
    if (Steps < untilRedraw) {
      FStepCount += Steps;
      FPosition += Steps;
      return;
    }
    FStepCount += untilRedraw - 1;
    FPosition += untilRedraw - 1;
    Steps -= untilRedraw;
    StepIt();  // the one that redraws
  }
}

// Only a redraw lets the user interface run, so only a redrawing step can
// change the answer to Cancelled(): the steps up to each redraw are counted
// at once.
bool ProgressCounter::StepsCancelled(std::size_t Steps) {
  while (Steps > 0) {
    if (FCancelled) {
      StepIt();
      return true;
    }
    const std::size_t run = std::min(Steps, FStepSize + 1 - FStepCount);
    StepBy(run);
    Steps -= run;
    if (FCancelled) return true;
  }
  return false;
}

}  // namespace vorantis
