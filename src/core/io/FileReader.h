// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file into memory in large blocks.
#pragma once

#include <string>

#include "Progress.h"
#include "io/ByteBuffer.h"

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
// writer cannot hang the program in open(); -1 with errno on failure. Reads
// from a pipe then answer EAGAIN while it has no data.
int OpenForReading(const std::string& Path);

// Reads the file at Path into Bytes. On failure returns false and sets Reason
// to the system's description ("No such file or directory", "Permission
// denied", "Is a directory", ...).
bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason);
bool ReadWholeFile(const std::string& Path, std::string& Bytes, std::string& Reason);

// Reads the open descriptor Fd (standard input, for one) from where it stands
// to its end, with the same limits and reasons as ReadWholeFile. Fd stays open.
bool ReadToEnd(int Fd, ByteBuffer& Bytes, std::string& Reason);

enum class ReadStatus { Read, Failed, Cancelled };

// Reads the open descriptor Fd to its end as above, a block at a time, under
// a progress phase Caption (cancellable) of one step per block: its total is
// the number of blocks of a regular file, 0 for a pipe or a device, whose
// size is not known. After every block, and every 50 ms while a descriptor
// opened without waiting (a pipe) has no data yet, Progress is asked whether
// to stop, and while waiting lets the user interface run. Cancelled leaves
// Bytes empty.
ReadStatus ReadToEnd(int Fd, ByteBuffer& Bytes, std::string& Reason, ProgressSink& Progress,
                     const std::string& Caption);

// The text shown when a log cannot be read: Cannot read "NAME": REASON
std::string CannotReadMessage(const std::string& Name, const std::string& Reason);

}  // namespace vorantis
