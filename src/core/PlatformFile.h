// The few file and memory operations the reader needs, in the form each
// system offers them. PlatformFile.cpp holds the POSIX versions,
// PlatformFileWindows.cpp the Windows ones; the build takes one of the two.
// Failures set errno, so the caller words every reason the same way.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorantis::platform {

// What separates folders in a path; the file's own name follows the last of
// them. Windows also takes "\" and the ":" after a drive letter.
#ifdef _WIN32
inline constexpr const char* kPathSeparators = "/\\:";
#else
inline constexpr const char* kPathSeparators = "/";
#endif

struct FileInfo {
  bool IsDirectory = false;
  bool IsRegular = false;  // a plain file, whose size is known before reading
  std::uint64_t Size = 0;
};

// A file opened for reading its bytes unchanged. The handle is not handed on
// to programs this one starts.
class InputFile {
 public:
  // Opens Path (in the system's encoding). Opening does not wait for the
  // writer of a named pipe. A folder fails with EISDIR.
  explicit InputFile(const char* Path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  bool Stat(FileInfo& Info) const;
  // Reads up to Count bytes: the number read, 0 at the end, -1 on an error.
  // An interrupted read is retried.
  std::ptrdiff_t Read(char* Into, std::size_t Count);

 private:
  int fd_ = -1;
};

// Memory for a large buffer, straight from the system and zero-filled, with
// huge pages where they are offered. Throws std::bad_alloc.
char* AllocateLarge(std::size_t Size);
void FreeLarge(char* Memory, std::size_t Size);

}  // namespace vorantis::platform
