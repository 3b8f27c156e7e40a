#include "FileReader.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "PlatformFile.h"

namespace vorantis {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// Far beyond any real log, and below what the record positions can count: a
// device that never ends (/dev/zero) is refused instead of filling memory.
constexpr std::size_t kLargestFile = (std::size_t{4} << 30) - 1;

bool Fail(std::string& reason) {
  reason = std::strerror(errno);
  return false;
}

}  // namespace

bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason) {
  Bytes = ByteBuffer();
  platform::InputFile file(Path.c_str());
  if (!file.IsOpen()) return Fail(Reason);

  platform::FileInfo info;
  if (!file.Stat(info)) return Fail(Reason);
  if (info.IsDirectory) {
    errno = EISDIR;
    return Fail(Reason);
  }
  if (info.IsRegular && info.Size > kLargestFile) {
    errno = EFBIG;
    return Fail(Reason);
  }
  // Sized once for a regular file; grows for pipes and for a file that grows
  // while it is read.
  const std::size_t expected = info.IsRegular ? static_cast<std::size_t>(info.Size) : 0;
  Bytes = ByteBuffer::WithCapacity(expected + kBlockSize);
  std::size_t filled = 0;
  for (;;) {
    if (Bytes.Capacity() - filled < kBlockSize) Bytes.Reserve(Bytes.Capacity() * 2);
    const std::ptrdiff_t got = file.Read(Bytes.Data() + filled, Bytes.Capacity() - filled);
    if (got < 0) {
      const int error = errno;
      Bytes = ByteBuffer();
      errno = error;
      return Fail(Reason);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    Bytes.Resize(filled);
    if (filled > kLargestFile) {
      Bytes = ByteBuffer();
      errno = EFBIG;
      return Fail(Reason);
    }
  }
  return true;
}

bool ReadWholeFile(const std::string& Path, std::string& Bytes, std::string& Reason) {
  ByteBuffer buffer;
  const bool read = ReadWholeFile(Path, buffer, Reason);
  Bytes.assign(buffer.View());
  return read;
}

std::string CannotReadMessage(const std::string& Name, const std::string& Reason) {
  return "Cannot read \"" + Name + "\": " + Reason;
}

}  // namespace vorantis
