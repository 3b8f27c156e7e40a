// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe (FIFO) in a folder of its own, for the tests of reading from a
// writer that comes late, sends slowly or never comes. POSIX systems only.
#pragma once

#ifndef _WIN32
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "support/TempDir.h"

namespace vorantis::testing {

// Why the tests of named pipes cannot run on this platform, or empty where
// they can. Under node (the browser build's tests) the program has one
// thread: no writer can come while a read waits.
#ifdef __EMSCRIPTEN__
inline constexpr std::string_view kNoNamedPipes = "node runs the tests on a single thread";
#else
inline constexpr std::string_view kNoNamedPipes;
#endif

class NamedPipe {
 public:
  explicit NamedPipe(std::string_view Purpose = "pipe")
      : folder_(Purpose), path_(folder_.Path("log.adi")) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  }
  const std::string& Path() const { return path_; }

 private:
  TempDir folder_;
  std::string path_;
};

}  // namespace vorantis::testing
#endif
