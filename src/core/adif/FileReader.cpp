#include "adif/FileReader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace vorantis {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// Far beyond any real log, and below what the record positions can count: a
// device that never ends (/dev/zero) is refused instead of filling memory.
constexpr std::size_t kLargestFile = (std::size_t{4} << 30) - 1;
// How long a read from a silent pipe waits before the user interface may run.
constexpr int kWaitSliceMs = 50;

bool Fail(std::string& reason) {
  reason = std::strerror(errno);
  return false;
}

ReadStatus Failed(std::string& reason) {
  Fail(reason);
  return ReadStatus::Failed;
}

// Waits a slice of time for Fd to have data, then lets the user interface
// run. False when the operator cancelled meanwhile.
bool WaitForData(int Fd, ProgressSink& Progress) {
  pollfd ready{Fd, POLLIN, 0};
  if (::poll(&ready, 1, kWaitSliceMs) == 0) Progress.RunPendingEvents();
  return !Progress.Cancelled();
}

// Reads Fd to its end. Without Progress it reads as much as fits at a time.
// With it, a block at a time under a phase Caption of one step per block;
// a descriptor that does not wait (a pipe opened without waiting) answering
// EAGAIN is waited for a slice at a time, with Cancel taken meanwhile.
ReadStatus ReadFrom(int Fd, ByteBuffer& Bytes, std::string& Reason, ProgressSink* Progress,
                    const std::string& Caption) {
  Bytes = ByteBuffer();
  struct stat info {};
  if (::fstat(Fd, &info) != 0) return Failed(Reason);
  if (S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return Failed(Reason);
  }
  if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > kLargestFile) {
    errno = EFBIG;
    return Failed(Reason);
  }
  // Sized once for a regular file; grows for pipes and for a file that grows
  // while it is read.
  const std::size_t expected = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  // A pipe's or a device's size is not known: its phase has no total.
  if (Progress != nullptr) Progress->Start(Caption, (expected + kBlockSize - 1) / kBlockSize, true);
  Bytes = ByteBuffer::WithCapacity(expected + kBlockSize);
  std::size_t filled = 0;
  for (;;) {
    if (Bytes.Capacity() - filled < kBlockSize) Bytes.Reserve(Bytes.Capacity() * 2);
    const std::size_t room = Bytes.Capacity() - filled;
    const ssize_t got =
        ::read(Fd, Bytes.Data() + filled, Progress != nullptr ? std::min(room, kBlockSize) : room);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN && Progress != nullptr) {
        if (WaitForData(Fd, *Progress)) continue;
        Bytes = ByteBuffer();
        return ReadStatus::Cancelled;
      }
      const int error = errno;
      Bytes = ByteBuffer();
      errno = error;
      return Failed(Reason);
    }
    if (got == 0) return ReadStatus::Read;
    filled += static_cast<std::size_t>(got);
    Bytes.Resize(filled);
    if (filled > kLargestFile) {
      Bytes = ByteBuffer();
      errno = EFBIG;
      return Failed(Reason);
    }
    if (Progress != nullptr) {
      Progress->StepIt();
      if (Progress->Cancelled()) {
        Bytes = ByteBuffer();
        return ReadStatus::Cancelled;
      }
    }
  }
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int OpenForReading(const std::string& Path) {
  return ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason) {
  Bytes = ByteBuffer();
  FileDescriptor file(OpenForReading(Path));
  if (file.Get() < 0) return Fail(Reason);
  // Reads wait as usual.
  const int flags = ::fcntl(file.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(Reason);
  return ReadToEnd(file.Get(), Bytes, Reason);
}

bool ReadToEnd(int Fd, ByteBuffer& Bytes, std::string& Reason) {
  return ReadFrom(Fd, Bytes, Reason, nullptr, {}) == ReadStatus::Read;
}

bool ReadWholeFile(const std::string& Path, std::string& Bytes, std::string& Reason) {
  ByteBuffer buffer;
  const bool read = ReadWholeFile(Path, buffer, Reason);
  Bytes.assign(buffer.View());
  return read;
}

ReadStatus ReadToEnd(int Fd, ByteBuffer& Bytes, std::string& Reason, ProgressSink& Progress,
                     const std::string& Caption) {
  return ReadFrom(Fd, Bytes, Reason, &Progress, Caption);
}

std::string CannotReadMessage(const std::string& Name, const std::string& Reason) {
  return "Cannot read \"" + Name + "\": " + Reason;
}

}  // namespace vorantis
