// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include "Usage.h"

namespace vorantis::cli {

// Every message passes through Say, which adds the program's name; AboutFile first puts the stored
// file name before it if nameFiles_ is set.
void Messages::Say(std::string_view Line) {
  err_.WriteLine(std::string(kProgramName) + ": " + std::string(Line));
}

void Messages::AboutFile(std::string_view Line) {
  if (!nameFiles_) return Say(Line);
  Say(file_ + ": " + std::string(Line));
}

void Messages::AboutFile(const std::vector<std::string>& Lines) {
  for (const std::string& line : Lines) {
    if (err_.Failed()) return;
    AboutFile(line);
  }
}

}  // namespace vorantis::cli
