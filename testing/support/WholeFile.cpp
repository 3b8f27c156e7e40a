// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WholeFile.h"

#ifndef _WIN32
#include <fcntl.h>
#endif

#include <cerrno>
#include <cstring>

#include "io/FileReader.h"
#include "io/Platform.h"

namespace vorantis::testing {
namespace {

// Reads a file to its end into one growing buffer, asking for at least this much (1 MiB) per read.
// The overload for a std::string reads through the same buffer and then copies it.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// Opened so that reads wait for data, unlike the import's own opening, which
// must not hang on a named pipe without a writer.
int OpenWaiting(const std::string& path) {
#ifdef _WIN32
  return OpenForReading(path);  // reads always wait there
#else
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

bool Fail(std::string& reason) {
  reason = std::strerror(errno);
  return false;
}

}  // namespace

bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason) {
  Bytes = ByteBuffer();
  FileDescriptor file(OpenWaiting(Path));
  if (file.Get() < 0) return Fail(Reason);
  platform::FileInfo info;
  if (!platform::Stat(file.Get(), info)) return Fail(Reason);
  if (info.IsDirectory) {
    // The Stat call succeeded, so errno is set by hand for Fail to describe.
    errno = EISDIR;
    return Fail(Reason);
  }
  // The spare block leaves room for the read that finds the end: a 3 MiB file gets 4 MiB and need
  // not grow. A pipe, whose size says nothing, grows by doubling below.
  Bytes = ByteBuffer::WithCapacity(static_cast<std::size_t>(info.Size) + kBlockSize);
  std::size_t filled = 0;
  for (;;) {
    if (Bytes.Capacity() - filled < kBlockSize) Bytes.Reserve(Bytes.Capacity() * 2);
    const std::ptrdiff_t got =
        platform::Read(file.Get(), Bytes.Data() + filled, Bytes.Capacity() - filled);
    if (got < 0) {
      Bytes = ByteBuffer();
      return Fail(Reason);
    }
    if (got == 0) return true;
    filled += static_cast<std::size_t>(got);
    Bytes.Resize(filled);
  }
}

bool ReadWholeFile(const std::string& Path, std::string& Bytes, std::string& Reason) {
  ByteBuffer buffer;
  // A failed read leaves the buffer empty, so Bytes is emptied too.
  const bool read = ReadWholeFile(Path, buffer, Reason);
  Bytes.assign(buffer.View());
  return read;
}

}  // namespace vorantis::testing
