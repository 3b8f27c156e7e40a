// SPDX-License-Identifier: GPL-3.0-or-later
// Windows file access for the reader (see Platform.h).
#include "io/Platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace vorantis::platform {

int OpenForReading(const char* Path) {
  // Binary keeps CR LF and Ctrl-Z bytes as they are; the handle is not
  // inherited by child processes. Windows has no FIFOs to wait on.
  const int fd = ::_open(Path, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd >= 0) return fd;
  // Windows refuses to open a folder with "Permission denied"; say what it
  // is, as POSIX systems do. (The attributes, unlike _stat64, also take a
  // path that ends in a separator.)
  const int error = errno;
  const DWORD attributes = ::GetFileAttributesA(Path);
  errno = error == EACCES && attributes != INVALID_FILE_ATTRIBUTES &&
                  (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
              ? EISDIR
              : error;
  return -1;
}

void Close(int Fd) {
  ::_close(Fd);
}

bool Stat(int Fd, FileInfo& Info) {
  struct _stat64 status {};
  if (::_fstat64(Fd, &status) != 0) return false;
  Info.IsDirectory = (status.st_mode & _S_IFDIR) != 0;
  Info.IsRegular = (status.st_mode & _S_IFREG) != 0;
  Info.Size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

std::ptrdiff_t Read(int Fd, char* Into, std::size_t Count) {
  // _read counts in unsigned int and answers in int.
  const auto chunk = static_cast<unsigned>(std::min<std::size_t>(Count, INT_MAX));
  return ::_read(Fd, Into, chunk);
}

bool Tell(int Fd, std::uint64_t& Offset) {
  const __int64 at = ::_telli64(Fd);
  if (at < 0) return false;
  Offset = static_cast<std::uint64_t>(at);
  return true;
}

bool SeekTo(int Fd, std::uint64_t Offset) {
  return ::_lseeki64(Fd, static_cast<__int64>(Offset), SEEK_SET) == static_cast<__int64>(Offset);
}

// Reads always wait on Windows: there is nothing to wait for first.
bool WaitForData(int /*Fd*/, int /*Milliseconds*/) {
  return true;
}

}  // namespace vorantis::platform
