// SPDX-License-Identifier: GPL-3.0-or-later
// A progress bar drawn on standard error, for the import and the long searches.
#pragma once

#include <string>

#include "CheckedStream.h"
#include "Progress.h"

namespace vorantis::cli {

class TerminalProgress : public ProgressCounter {
 public:
  explicit TerminalProgress(CheckedStream& Out) : out_(Out) {}
  ~TerminalProgress() override { Finish(); }
  // Ends the bar's line, if one is drawn.
  void Finish();

 protected:
  void OnStart(const std::string& Caption) override;
  void OnRedraw() override;

 private:
  void Draw();
  CheckedStream& out_;
  std::string caption_;
  bool drawn_ = false;
};

}  // namespace vorantis::cli
