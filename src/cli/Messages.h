// SPDX-License-Identifier: GPL-3.0-or-later
// Lines on standard error, each beginning with the program's name, and with
// the file's name as well when a run reads several files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CheckedStream.h"

namespace vorantis::cli {

class Messages {
 public:
  Messages(CheckedStream& Err, bool NameFiles) : err_(Err), nameFiles_(NameFiles) {}

  // The file the next lines are about.
  void SetFile(std::string_view Name) { file_ = Name; }
  // "vorantis-cli: LINE", or "vorantis-cli: FILE: LINE".
  void AboutFile(std::string_view Line);
  void AboutFile(const std::vector<std::string>& Lines);
  // "vorantis-cli: LINE", whatever the file.
  void Say(std::string_view Line);

 private:
  CheckedStream& err_;
  bool nameFiles_;
  std::string file_;
};

}  // namespace vorantis::cli
