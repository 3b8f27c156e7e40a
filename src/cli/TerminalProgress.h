// SPDX-License-Identifier: GPL-3.0-or-later
// A progress bar on standard error, for the import and the long searches:
// one line, never wider than the terminal, redrawn in place, and erased when
// its phase ends, so that nothing of it stays between the lines of a run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "CheckedStream.h"
#include "Progress.h"

namespace vorantis::cli {

class TerminalProgress : public ProgressCounter {
 public:
  // Columns: the terminal's width, asked again at every redraw (a system
  // call, little beside the redraw's own write), so that the bar follows a
  // terminal made narrower or wider during a run; a line takes one column
  // less, so that no terminal wraps it.
  TerminalProgress(CheckedStream& Out, std::function<std::size_t()> Columns)
      : out_(Out), columns_(std::move(Columns)) {}
  ~TerminalProgress() override { Finish(false); }
  // Ends the phase being shown: Completed draws it at 100% first. Then the
  // bar is erased.
  void Finish(bool Completed);

 protected:
  void OnStart(const std::string& Caption) override;
  void OnRedraw() override;

 private:
  // The columns a line may take now.
  std::size_t LineWidth() const;
  void Draw(std::size_t Position);
  void Erase();
  CheckedStream& out_;
  std::function<std::size_t()> columns_;
  std::string caption_;
  std::size_t total_ = 0;
  std::string shown_;  // the line on the terminal, empty when none
  bool started_ = false;
};

// The line showing Caption at Position of Total steps in at most Width
// columns: "CAPTION [#####     ]  42%", the caption's part after ": " (a file
// name) shortened in the middle when needed, its control characters escaped
// as in ShownName. Without a total, no bar.
std::string ProgressLine(const std::string& Caption, std::size_t Position, std::size_t Total,
                         std::size_t Width);

}  // namespace vorantis::cli
