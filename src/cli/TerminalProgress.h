// A progress bar drawn on standard error, for the import and the long searches.
#pragma once

#include <cstdio>
#include <string>

#include "Progress.h"

namespace vorantis::cli {

class TerminalProgress : public TProgressCounter {
 public:
  explicit TerminalProgress(std::FILE* out) : out_(out) {}
  ~TerminalProgress() override { Finish(); }
  // Ends the bar's line, if one is drawn.
  void Finish();

 protected:
  void OnStart(const std::string& Caption) override;
  void OnRedraw() override;

 private:
  void Draw();
  std::FILE* out_;
  std::string caption_;
  bool drawn_ = false;
};

}  // namespace vorantis::cli
