// Windows file access and memory for the reader (see PlatformFile.h).
#include "PlatformFile.h"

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
#include <new>

namespace vorantis::platform {

InputFile::InputFile(const char* Path) {
  // Binary keeps CR LF and Ctrl-Z bytes as they are; the handle is not
  // inherited by child processes. Windows has no FIFOs to wait on.
  fd_ = ::_open(Path, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd_ >= 0) return;
  // Windows refuses to open a folder with "Permission denied"; say what it
  // is, as POSIX systems do. (The attributes, unlike _stat64, also take a
  // path that ends in a separator.)
  const int error = errno;
  const DWORD attributes = ::GetFileAttributesA(Path);
  errno = error == EACCES && attributes != INVALID_FILE_ATTRIBUTES &&
                  (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
              ? EISDIR
              : error;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::_close(fd_);
}

bool InputFile::Stat(FileInfo& Info) const {
  struct _stat64 status {};
  if (::_fstat64(fd_, &status) != 0) return false;
  Info.IsDirectory = (status.st_mode & _S_IFDIR) != 0;
  Info.IsRegular = (status.st_mode & _S_IFREG) != 0;
  Info.Size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

std::ptrdiff_t InputFile::Read(char* Into, std::size_t Count) {
  // _read counts in unsigned int and answers in int.
  const auto chunk = static_cast<unsigned>(std::min<std::size_t>(Count, INT_MAX));
  return ::_read(fd_, Into, chunk);
}

// No huge pages: Windows grants them only with a privilege that programs of
// ordinary users lack.
char* AllocateLarge(std::size_t Size) {
  void* memory = ::VirtualAlloc(nullptr, Size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory == nullptr) throw std::bad_alloc();
  return static_cast<char*>(memory);
}

void FreeLarge(char* Memory, std::size_t /*Size*/) {
  ::VirtualFree(Memory, 0, MEM_RELEASE);
}

}  // namespace vorantis::platform
