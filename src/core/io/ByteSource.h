// SPDX-License-Identifier: GPL-3.0-or-later
// Where the import's bytes come from: a file, a pipe, or a decoder in front of
// one (gzip, UTF-16). Each source hands on the bytes of an ADI text in
// pieces, so that no stage ever holds the whole log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorantis::internal {

// What Read answers besides a count of bytes.
inline constexpr std::ptrdiff_t kReadFailed = -1;     // Reason() says why
inline constexpr std::ptrdiff_t kReadCancelled = -2;  // the operator pressed Cancel

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to Count bytes into Into (Count at least kSmallestRead): how many, 0
  // at the end, kReadFailed or kReadCancelled. Never 0 before the end.
  virtual std::ptrdiff_t Read(char* Into, std::size_t Count) = 0;
  // Why the last read failed, in words for the operator.
  virtual std::string Reason() const = 0;
};

// The longest text of a log that is read: far beyond any real log, and below
// what record positions can count. A device that never ends (/dev/zero) or a
// gzip bomb is refused at this size instead of filling memory or time.
inline constexpr std::uint64_t kLargestLog = (std::uint64_t{4} << 30) - 1;

// The least a reader asks for: room for the longest UTF-8 character.
inline constexpr std::size_t kSmallestRead = 4;

}  // namespace vorantis::internal
