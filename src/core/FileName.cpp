// SPDX-License-Identifier: GPL-3.0-or-later
// What the captions and messages call a file.
#include "Import.h"
#include "io/Platform.h"

namespace vorantis {

std::string FileNameOf(const std::string& Path) {
  const std::size_t slash = Path.find_last_of(platform::kPathSeparators);
  return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

}  // namespace vorantis
