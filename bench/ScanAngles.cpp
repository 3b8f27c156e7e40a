// SPDX-License-Identifier: GPL-3.0-or-later
// scan-angles FILE: counts the "<" of a file with memchr, reading it in
// 256 KiB blocks as the import does. No ADIF reader can do less than find
// every "<", so this is the floor the import's speed is measured against.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: scan-angles FILE\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::vector<char> block(std::size_t{256} << 10);
  unsigned long long angles = 0;
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got < 0) {
      std::perror(argv[1]);
      return 1;
    }
    if (got == 0) break;
    const char* at = block.data();
    const char* const end = at + got;
    while ((at = static_cast<const char*>(
                std::memchr(at, '<', static_cast<std::size_t>(end - at)))) != nullptr) {
      ++angles;
      ++at;
    }
  }
  ::close(fd);
  std::printf("%llu\n", angles);
  return 0;
}
