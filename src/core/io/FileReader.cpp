// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/FileReader.h"

#include "io/Platform.h"

namespace vorantis {

// Closes the descriptor its holder owns, leaving a failed open's -1 alone, and forwards opening to
// the platform layer.
FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) platform::Close(fd_);
}

int OpenForReading(const std::string& Path) {
  return platform::OpenForReading(Path.c_str());
}

}  // namespace vorantis
