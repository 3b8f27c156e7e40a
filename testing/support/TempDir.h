// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of its own for a test, made with a name no other test or build
// can hold at the same time, and removed with everything in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorantis::testing {

class TempDir {
 public:
  // Made under TMPDIR (or /tmp) as vorantis-<Purpose>-XXXXXX; throws
  // std::runtime_error when the folder cannot be made.
  explicit TempDir(std::string_view Purpose = "test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Folder() const { return folder_; }
  // The path of Name inside the folder.
  std::string Path(std::string_view Name) const;
  // Writes Bytes to the file Name inside the folder and returns its path;
  // throws std::runtime_error when it cannot be written.
  std::string Write(std::string_view Name, std::string_view Bytes) const;

 private:
  std::string folder_;
};

}  // namespace vorantis::testing
