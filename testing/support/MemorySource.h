// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes already in memory, as a byte source: the import of a log held in
// memory reads them as it reads a file.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "io/ByteSource.h"

namespace vorantis::testing {

class MemorySource : public internal::ByteSource {
 public:
  explicit MemorySource(std::string_view Bytes) : bytes_(Bytes) {}

  std::ptrdiff_t Read(char* Into, std::size_t Count) override {
    const std::size_t n = std::min(Count, bytes_.size());
    std::memcpy(Into, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }
  std::string Reason() const override { return {}; }

 private:
  std::string_view bytes_;
};

}  // namespace vorantis::testing
