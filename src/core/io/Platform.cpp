// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX file access for the reader (see Platform.h).
#include "io/Platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vorantis::platform {

// Gives the reader its file access through POSIX calls. Because a descriptor is opened with
// O_NONBLOCK, a pipe may have nothing to give yet, so WaitForData is the call to make before Read.
int OpenForReading(const char* Path) {
  return ::open(Path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

void Close(int Fd) {
  ::close(Fd);
}

bool Stat(int Fd, FileInfo& Info) {
  struct stat status {};
  if (::fstat(Fd, &status) != 0) return false;
  Info.IsDirectory = S_ISDIR(status.st_mode);
  Info.IsRegular = S_ISREG(status.st_mode);
  Info.Size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

std::ptrdiff_t Read(int Fd, char* Into, std::size_t Count) {
  for (;;) {
    const ssize_t got = ::read(Fd, Into, Count);
    // Only EINTR is retried; EAGAIN goes back to the caller, which waits again.
    if (got >= 0 || errno != EINTR) return got;
  }
}

bool Tell(int Fd, std::uint64_t& Offset) {
  const off_t at = ::lseek(Fd, 0, SEEK_CUR);
  if (at < 0) return false;
  Offset = static_cast<std::uint64_t>(at);
  return true;
}

bool SeekTo(int Fd, std::uint64_t Offset) {
  return ::lseek(Fd, static_cast<off_t>(Offset), SEEK_SET) == static_cast<off_t>(Offset);
}

bool WaitForData(int Fd, int Milliseconds) {
  pollfd ready{Fd, POLLIN, 0};
  // Zero means the time ran out. A hang-up or an error counts as ready, so that the next read
  // reports it.
  return ::poll(&ready, 1, Milliseconds) != 0;
}

}  // namespace vorantis::platform
