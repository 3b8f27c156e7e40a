// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/Utf16Source.h"

#include <cstring>

namespace vorantis::internal {
namespace {

// Turns UTF-16 into UTF-8 through one fixed input buffer. Read lets Convert use up what the buffer
// holds and refills it from the inner source only when nothing came out. Bytes of a character cut
// off by a read stay in the buffer until the rest arrives or the inner source ends.
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::size_t PutUtf8(char32_t c, char* into) {
  if (c < 0x80) {
    into[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    into[0] = static_cast<char>(0xC0 | (c >> 6));
    into[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    into[0] = static_cast<char>(0xE0 | (c >> 12));
    into[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    into[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  into[0] = static_cast<char>(0xF0 | (c >> 18));
  into[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  into[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  into[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

}  // namespace

std::uint16_t Utf16Source::UnitAt(std::size_t at) const {
  const auto first = static_cast<unsigned char>(input_[at]);
  const auto second = static_cast<unsigned char>(input_[at + 1]);
  return static_cast<std::uint16_t>(bigEndian_ ? (first << 8) | second : (second << 8) | first);
}

std::size_t Utf16Source::Convert(char* into, std::size_t room) {
  std::size_t written = 0;
  // Four bytes are the longest character, so none is ever split between two reads.
  while (room - written >= kSmallestRead && end_ - begin_ >= 2) {
    char32_t c = UnitAt(begin_);
    std::size_t used = 2;
    if (IsHighSurrogate(c)) {
      // Its partner may not have arrived yet.
      if (end_ - begin_ < 4 && !innerEnded_) break;
      // At the end of the input 0 stands in for the missing partner; it is no low surrogate, so
      // the lone one is replaced.
      const char32_t low = end_ - begin_ >= 4 ? UnitAt(begin_ + 2) : 0;
      if (IsLowSurrogate(low)) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        used = 4;
      } else {
        // Only two bytes are used up, so the unit after the lone surrogate is still converted by
        // itself.
        c = kReplacement;
      }
    } else if (IsLowSurrogate(c)) {
      c = kReplacement;
    }
    begin_ += used;
    written += PutUtf8(c, into + written);
  }
  if (innerEnded_ && end_ - begin_ == 1 && room - written >= kSmallestRead) {
    begin_ = end_;
    written += PutUtf8(kReplacement, into + written);
  }
  return written;
}

std::ptrdiff_t Utf16Source::Read(char* Into, std::size_t Count) {
  for (;;) {
    const std::size_t written = Convert(Into, Count);
    if (written > 0) return static_cast<std::ptrdiff_t>(written);
    // Tested after Convert, so that bytes left over when the end was found get one more pass.
    if (innerEnded_) return 0;
    // Keep the few bytes of an unfinished character, then read on.
    const std::size_t left = end_ - begin_;
    std::memmove(input_.data(), input_.data() + begin_, left);
    begin_ = 0;
    end_ = left;
    const std::ptrdiff_t got = inner_.Read(input_.data() + end_, input_.size() - end_);
    if (got < 0) return got;
    if (got == 0) innerEnded_ = true;
    end_ += static_cast<std::size_t>(got);
  }
}

}  // namespace vorantis::internal
