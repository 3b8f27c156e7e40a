// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "Progress.h"
#include "support/StepSize.h"

namespace vorantis {
namespace {

// Checks at which steps a progress counter redraws and what a new start resets. The display
// inherits the counting and overrides two hooks: a start stores its caption, a redraw stores the
// position at that moment. Neither list is emptied by a start, so Captions spans all starts of one
// display. The redraws of single steps serve as the reference for steps taken in runs.
class CountingDisplay : public testing::WithStepSize<ProgressCounter> {
 public:
  std::vector<std::size_t> Redraws;
  std::vector<std::string> Captions;

 protected:
  void OnStart(const std::string& Caption) override { Captions.push_back(Caption); }
  void OnRedraw() override { Redraws.push_back(Position()); }
};

std::vector<std::size_t> RedrawsAfter(std::size_t total, std::size_t steps) {
  CountingDisplay display;
  display.Start("x", total, true);
  for (std::size_t i = 0; i < steps; ++i) display.StepIt();
  return display.Redraws;
}

TEST(ProgressCounter, RedrawsEveryStepSizePlusOneSteps) {
  EXPECT_EQ(RedrawsAfter(0, 3), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(RedrawsAfter(99, 3), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(RedrawsAfter(150, 6), (std::vector<std::size_t>{2, 4, 6}));
  EXPECT_EQ(RedrawsAfter(250, 10), (std::vector<std::size_t>{3, 6, 9}));
}

// A search skips the passes it has no work for in runs (StepBy): the display
// must redraw at the very steps, and end at the position, of one StepIt a step.
TEST(ProgressCounter, StepsInRunsRedrawWhereSingleStepsDo) {
  struct Case {
    std::size_t Total;
    std::vector<std::size_t> Runs;
  };
  // A run of 0 must add nothing, and one run may cross several redraw points. With total 250
  // redraws fall on 3, 6 and 9: the single run of 9 must report all three, and in {2, 1, 3, 4, 1}
  // the run of 4 passes 9 on its way from 6 to 10.
  const std::vector<Case> cases = {
      {0, {3}},   {99, {0, 1, 2}},  {150, {5, 1}},    {250, {2, 1, 3, 4, 1}},
      {250, {9}}, {1000, {7, 300}}, {1000, {11, 11}}, {1000, {1000}},
  };
  for (const Case& c : cases) {
    std::size_t steps = 0;
    CountingDisplay display;
    display.Start("x", c.Total, true);
    for (const std::size_t run : c.Runs) {
      display.StepBy(run);
      steps += run;
    }
    EXPECT_EQ(display.Redraws, RedrawsAfter(c.Total, steps)) << "total " << c.Total;
    EXPECT_EQ(display.Position(), steps) << "total " << c.Total;
  }
}

TEST(ProgressCounter, StartResetsCountAndCancel) {
  CountingDisplay display;
  display.Start("Analyzing", 250, true);
  EXPECT_EQ(display.StepSize(), 2u);
  display.StepIt();
  display.RequestCancel();
  EXPECT_TRUE(display.Cancelled());
  // This start follows a step and a cancel request, so anything left over from the first phase
  // would show.
  display.Start("Importing", 5, false);
  EXPECT_FALSE(display.Cancelled());
  EXPECT_FALSE(display.Cancellable());
  EXPECT_EQ(display.Position(), 0u);
  EXPECT_EQ(display.Captions, (std::vector<std::string>{"Analyzing", "Importing"}));
}

}  // namespace
}  // namespace vorantis
