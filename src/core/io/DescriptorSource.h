// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of an open file descriptor, as a byte source.
#pragma once

#include <cstdint>

#include "Progress.h"
#include "io/ByteSource.h"

namespace vorantis::internal {

// Reads a descriptor from where it stands. A pipe or a device (anything but
// a regular file) is waited for before every read, a slice at a time, with
// the user interface run and Cancel taken between slices: so a named pipe
// opened without waiting is read only once its writer has come and sent
// something (or gone), never taken for empty because no writer came yet.
class DescriptorSource : public ByteSource {
 public:
  DescriptorSource(int Fd, bool IsRegular, ProgressSink& Progress)
      : fd_(Fd), regular_(IsRegular), progress_(Progress) {}

  std::ptrdiff_t Read(char* Into, std::size_t Count) override;
  std::string Reason() const override;
  // The bytes read from the descriptor so far.
  std::uint64_t Consumed() const { return consumed_; }

 private:
  // Waits until Fd has data or its end; false when the operator cancelled.
  bool WaitForData();

  int fd_;
  bool regular_;
  ProgressSink& progress_;
  int error_ = 0;
  std::uint64_t consumed_ = 0;
};

}  // namespace vorantis::internal
