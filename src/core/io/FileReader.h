// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a log file.
#pragma once

#include <string>

namespace vorantis {

// An open file descriptor, closed when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int Fd) : fd_(Fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Opens Path for reading without waiting, so that a named pipe without a
// writer cannot hang the program in open(); -1 with errno on failure. The
// reader then waits for the pipe's data itself (io/DescriptorSource.h).
int OpenForReading(const std::string& Path);

}  // namespace vorantis
