// SPDX-License-Identifier: GPL-3.0-or-later
// The few file operations the reader needs, in the form each
// system offers them: Platform.cpp holds the POSIX versions,
// PlatformWindows.cpp the Windows ones, and the build takes one of the two.
// Failures set errno, so that every reason is worded alike.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorantis::platform {

// What separates folders in a path; the file's own name follows the last of
// them. Windows also takes "\" and the ":" after a drive letter.
#ifdef _WIN32
inline constexpr const char* kPathSeparators = "/\\:";
#else
inline constexpr const char* kPathSeparators = "/";
#endif

struct FileInfo {
  bool IsDirectory = false;
  bool IsRegular = false;  // a plain file, whose size is known before reading
  std::uint64_t Size = 0;
};

// Opens Path (in the system's encoding) for reading its bytes unchanged,
// without waiting for the writer of a named pipe, and not handed on to
// programs this one starts: a descriptor, or -1. A folder may open (POSIX) or
// fail with EISDIR (Windows).
int OpenForReading(const char* Path);
void Close(int Fd);
bool Stat(int Fd, FileInfo& Info);
// Up to Count bytes: the number read, 0 at the end, -1 on an error (EAGAIN
// from a pipe opened without waiting that has no data yet). An interrupted
// read is retried.
std::ptrdiff_t Read(int Fd, char* Into, std::size_t Count);
// Where reading stands, and moving there again: for reading a file twice.
bool Tell(int Fd, std::uint64_t& Offset);
bool SeekTo(int Fd, std::uint64_t Offset);
// Waits up to Milliseconds for data to read; false when none came.
bool WaitForData(int Fd, int Milliseconds);

}  // namespace vorantis::platform
