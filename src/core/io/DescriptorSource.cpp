// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/DescriptorSource.h"

#include <cerrno>
#include <cstring>

#include "io/Platform.h"

namespace vorantis::internal {
namespace {

// How long a wait for a silent pipe lasts before the user interface may run.
constexpr int kWaitSliceMs = 50;

}  // namespace

bool DescriptorSource::WaitForData() {
  while (!platform::WaitForData(fd_, kWaitSliceMs)) {
    progress_.Waiting();
    if (progress_.Cancelled()) return false;
  }
  return true;
}

std::ptrdiff_t DescriptorSource::Read(char* Into, std::size_t Count) {
  for (;;) {
    if (!regular_ && !WaitForData()) return kReadCancelled;
    const std::ptrdiff_t got = platform::Read(fd_, Into, Count);
    // A descriptor opened without waiting may still answer that it has
    // nothing yet: wait again.
    if (got < 0 && errno == EAGAIN && !regular_) continue;
    if (got < 0) {
      error_ = errno;
      return kReadFailed;
    }
    consumed_ += static_cast<std::uint64_t>(got);
    return got;
  }
}

std::string DescriptorSource::Reason() const {
  return std::strerror(error_);
}

}  // namespace vorantis::internal
