// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedStream.h"

#include <cerrno>

#include "OutputBuffer.h"

namespace vorantis::cli {

// Keeps the first failure only: once error_ is set, later results cannot replace it.
void CheckedStream::Check(bool Ok) {
  if (Ok || Failed()) return;
  // A stream error without errno (a short write the C library did not
  // explain) is still a failure.
  error_ = errno != 0 ? errno : EIO;
}

void CheckedStream::Write(std::string_view Text) {
  if (Failed() || file_ == nullptr || Text.empty()) return;
  // The C library leaves errno alone on success, so an old value must be cleared or Check could
  // report it as the cause.
  errno = 0;
  Check(std::fwrite(Text.data(), 1, Text.size(), file_) == Text.size());
}

void CheckedStream::WriteLine(std::string_view Line) {
  Write(Line);
  if (Failed() || file_ == nullptr) return;
  errno = 0;
  Check(std::fputc('\n', file_) != EOF);
}

void CheckedStream::WriteLines(const std::vector<std::string>& Lines) {
  OutputBuffer blocks(*this);
  for (const std::string& line : Lines) {
    blocks.Append(line);
    blocks.Append("\n");
  }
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
  // Catches an error already marked on the stream, even if no call made here returned it.
  Check(!std::ferror(file_));
  errno = 0;
  Check(std::fclose(file_) == 0);
  // fclose ends the stream even when it fails, so the pointer is dropped either way and a second
  // Close does nothing.
  file_ = nullptr;
}

}  // namespace vorantis::cli
