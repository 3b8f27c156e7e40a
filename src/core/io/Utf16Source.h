// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 text (a log saved as "Unicode" by a Windows program) as UTF-8.
#pragma once

#include <array>
#include <cstdint>

#include "io/ByteSource.h"

namespace vorantis::internal {

// Transcodes the UTF-16 bytes of Inner (after their byte order mark) to
// UTF-8 as they arrive. ASCII stays one byte, so tags, lengths, line ends
// and Ctrl-Z read as in the same log saved as UTF-8; a lone surrogate or a
// last odd byte becomes U+FFFD.
class Utf16Source : public ByteSource {
 public:
  Utf16Source(ByteSource& Inner, bool BigEndian) : inner_(Inner), bigEndian_(BigEndian) {}

  std::ptrdiff_t Read(char* Into, std::size_t Count) override;
  std::string Reason() const override { return inner_.Reason(); }

 private:
  // Converts what the input holds into Into, as far as Room allows: the
  // bytes written.
  std::size_t Convert(char* into, std::size_t room);
  std::uint16_t UnitAt(std::size_t at) const;

  ByteSource& inner_;
  bool bigEndian_;
  bool innerEnded_ = false;
  std::array<char, 64 * 1024> input_{};
  std::size_t begin_ = 0;  // the first byte not converted yet
  std::size_t end_ = 0;    // just after the last byte read
};

}  // namespace vorantis::internal
