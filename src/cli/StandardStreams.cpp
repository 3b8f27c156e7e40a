// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "ExitStatus.h"

namespace vorantis::cli {
namespace {

bool IsFailure(const CheckedStream& Stream) {
  return Stream.Failed() && Stream.Error() != EPIPE;
}

}  // namespace

#ifdef _WIN32

// Windows hands a program no closed standard descriptor to take over.
void ReserveStandardDescriptors() {}

#else

void ReserveStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free number, which is fd.
    const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != fd) ::close(held);
  }
}

#endif

int FinishStandardStreams(int Status, CheckedStream& Out, CheckedStream& Err) {
  Out.Close();
  if (IsFailure(Out))
    Err.Write("vorantis-cli: cannot write " + Out.Name() + ": " + std::strerror(Out.Error()) +
              "\n");
  Err.Close();
  if (Status != kSuccess) return Status;
  return IsFailure(Out) || IsFailure(Err) ? kCannotWrite : kSuccess;
}

}  // namespace vorantis::cli
