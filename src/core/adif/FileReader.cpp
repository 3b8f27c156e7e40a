#include "adif/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace vorantis {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// Far beyond any real log, and below what the record positions can count: a
// device that never ends (/dev/zero) is refused instead of filling memory.
constexpr std::size_t kLargestFile = (std::size_t{4} << 30) - 1;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool Fail(std::string& reason) {
  reason = std::strerror(errno);
  return false;
}

}  // namespace

bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason) {
  Bytes = ByteBuffer();
  // Opened without waiting, so a named pipe without a writer cannot hang the
  // program in open(); reads then wait as usual.
  FileDescriptor file(::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return Fail(Reason);
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(Reason);

  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return Fail(Reason);
  if (S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return Fail(Reason);
  }
  if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > kLargestFile) {
    errno = EFBIG;
    return Fail(Reason);
  }
  // Sized once for a regular file; grows for pipes and for a file that grows
  // while it is read.
  const std::size_t expected = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  Bytes = ByteBuffer::WithCapacity(expected + kBlockSize);
  std::size_t filled = 0;
  for (;;) {
    if (Bytes.Capacity() - filled < kBlockSize) Bytes.Reserve(Bytes.Capacity() * 2);
    const ssize_t got = ::read(file.get(), Bytes.Data() + filled, Bytes.Capacity() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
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
