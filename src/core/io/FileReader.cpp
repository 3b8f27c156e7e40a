// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "io/Platform.h"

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
  if (!platform::WaitForData(Fd, kWaitSliceMs)) Progress.RunPendingEvents();
  return !Progress.Cancelled();
}

// Reads Fd to its end. Without Progress it reads as much as fits at a time.
// With it, a block at a time under a phase Caption of one step per block;
// a descriptor that does not wait (a pipe opened without waiting) answering
// EAGAIN is waited for a slice at a time, with Cancel taken meanwhile.
ReadStatus ReadFrom(int Fd, ByteBuffer& Bytes, std::string& Reason, ProgressSink* Progress,
                    const std::string& Caption) {
  Bytes = ByteBuffer();
  platform::FileInfo info;
  if (!platform::Stat(Fd, info)) return Failed(Reason);
  if (info.IsDirectory) {
    errno = EISDIR;
    return Failed(Reason);
  }
  if (info.IsRegular && info.Size > kLargestFile) {
    errno = EFBIG;
    return Failed(Reason);
  }
  // Sized once for a regular file; grows for pipes and for a file that grows
  // while it is read.
  const std::size_t expected = info.IsRegular ? static_cast<std::size_t>(info.Size) : 0;
  // A pipe's or a device's size is not known: its phase has no total.
  if (Progress != nullptr) Progress->Start(Caption, (expected + kBlockSize - 1) / kBlockSize, true);
  Bytes = ByteBuffer::WithCapacity(expected + kBlockSize);
  std::size_t filled = 0;
  for (;;) {
    if (Bytes.Capacity() - filled < kBlockSize) Bytes.Reserve(Bytes.Capacity() * 2);
    const std::size_t room = Bytes.Capacity() - filled;
    const std::ptrdiff_t got = platform::Read(
        Fd, Bytes.Data() + filled, Progress != nullptr ? std::min(room, kBlockSize) : room);
    if (got < 0) {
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
  if (fd_ >= 0) platform::Close(fd_);
}

int OpenForReading(const std::string& Path) {
  return platform::OpenForReading(Path.c_str());
}

bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason) {
  Bytes = ByteBuffer();
  FileDescriptor file(OpenForReading(Path));
  if (file.Get() < 0) return Fail(Reason);
  if (!platform::MakeReadsWait(file.Get())) return Fail(Reason);  // reads wait as usual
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
