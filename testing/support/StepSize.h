// SPDX-License-Identifier: GPL-3.0-or-later
// A progress display that also says its step size, for the tests of the
// counting rule (Progress.h): the total of the phase begun last, divided by
// 100. The display redraws once every step size + 1 steps.
#pragma once

#include <cstddef>

namespace vorantis::testing {

// Display: a ProgressCounter (or a subclass of one, such as the progress
// dialog), built with its own arguments.
template <class Display>
class WithStepSize : public Display {
 public:
  using Display::Display;
  std::size_t StepSize() const { return this->Total() / 100; }
};

}  // namespace vorantis::testing
