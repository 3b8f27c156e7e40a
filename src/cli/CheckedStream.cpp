// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedStream.h"

#include <cerrno>

namespace vorantis::cli {

void CheckedStream::Check(bool Ok) {
  if (Ok || Failed()) return;
  // A stream error without errno (a short write the C library did not
  // explain) is still a failure.
  error_ = errno != 0 ? errno : EIO;
}

void CheckedStream::Write(std::string_view Text) {
  if (Failed() || file_ == nullptr || Text.empty()) return;
  errno = 0;
  Check(std::fwrite(Text.data(), 1, Text.size(), file_) == Text.size());
}

void CheckedStream::WriteLine(std::string_view Line) {
  Write(Line);
  if (Failed() || file_ == nullptr) return;
  errno = 0;
  Check(std::fputc('\n', file_) != EOF);
}

// Joined into blocks first: one write per line would cost more than the
// lines of a long list themselves.
void CheckedStream::WriteLines(const std::vector<std::string>& Lines) {
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  std::string block;
  block.reserve(kBlock + 256);
  for (const std::string& line : Lines) {
    block.append(line).push_back('\n');
    if (block.size() >= kBlock) {
      Write(block);
      block.clear();
    }
  }
  Write(block);
}

void CheckedStream::Flush() {
  if (Failed() || file_ == nullptr) return;
  errno = 0;
  Check(std::fflush(file_) == 0);
}

void CheckedStream::Close() {
  if (file_ == nullptr) return;
  Flush();
  errno = 0;
  Check(!std::ferror(file_));
  errno = 0;
  Check(std::fclose(file_) == 0);
  file_ = nullptr;
}

}  // namespace vorantis::cli
