// POSIX file access and memory for the reader (see PlatformFile.h).
#include "PlatformFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace vorantis::platform {

InputFile::InputFile(const char* Path) {
  // Opened without waiting, so a named pipe without a writer cannot hang the
  // program in open(); reads then wait as usual.
  fd_ = ::open(Path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return;
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    errno = error;
  }
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Stat(FileInfo& Info) const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) return false;
  Info.IsDirectory = S_ISDIR(status.st_mode);
  Info.IsRegular = S_ISREG(status.st_mode);
  Info.Size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

std::ptrdiff_t InputFile::Read(char* Into, std::size_t Count) {
  for (;;) {
    const ssize_t got = ::read(fd_, Into, Count);
    if (got >= 0 || errno != EINTR) return got;
  }
}

char* AllocateLarge(std::size_t Size) {
  void* memory = ::mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  ::madvise(memory, Size, MADV_HUGEPAGE);  // a hint: without it, ordinary pages
#endif
  return static_cast<char*>(memory);
}

void FreeLarge(char* Memory, std::size_t Size) {
  ::munmap(Memory, Size);
}

}  // namespace vorantis::platform
