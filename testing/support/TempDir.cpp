// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempDir.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace vorantis::testing {

#ifdef _WIN32

// Windows has no mkdtemp: names are tried until one is free to make.
TempDir::TempDir(std::string_view Purpose) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        base / ("vorantis-" + std::string(Purpose) + "-" + std::to_string(entropy()));
    std::error_code error;
    // True only when this call made the folder. A name already in use and an error both give false
    // and lead to the next name, up to 100 tries.
    if (std::filesystem::create_directory(folder, error)) {
      folder_ = folder.string();
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder in " + base.string());
}

#else

TempDir::TempDir(std::string_view Purpose) {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; otherwise the folder would be made in the root.
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vorantis-" +
                        std::string(Purpose) + "-XXXXXX";
  // mkdtemp() replaces the X characters in place, so pattern holds the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder " + pattern);
  folder_ = pattern;
}

#endif

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code does not throw for a file system error, which in a destructor
  // would end the program.
  std::filesystem::remove_all(folder_, ignored);
}

std::string TempDir::Path(std::string_view Name) const {
  return (std::filesystem::path(folder_) / Name).string();
}

std::string TempDir::Write(std::string_view Name, std::string_view Bytes) const {
  const std::string path = Path(Name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // Closing writes out what is still buffered, so a full disk shows in the stream's state before
  // it is tested.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

}  // namespace vorantis::testing
