// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-string helpers shared by the whole program. A "letter" here is one of
// the ASCII letters: every other byte passes through unchanged, so log text is
// never decoded or converted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vorantis {

// A copy of S with "a" to "z" replaced by their capitals; length unchanged.
std::string UpperCaseStr(std::string_view S);

// The first N characters of S, or all of S when it is shorter.
std::string LeftChars(std::string_view S, std::size_t N);

inline char UpperCaseChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
inline bool IsDigitChar(char c) {
  return c >= '0' && c <= '9';
}
inline bool IsCapitalChar(char c) {
  return c >= 'A' && c <= 'Z';
}

// The eight bytes of Word with "a" to "z" made capitals, all at once: a byte
// is a small letter when its low seven bits reach "a" but not past "z" and
// its high bit is clear.
inline std::uint64_t UpperCaseWord(std::uint64_t Word) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low7 = Word & kLow7;
  const std::uint64_t fromA = low7 + 0x1F1F1F1F1F1F1F1FULL;  // high bit: at least "a"
  const std::uint64_t pastZ = low7 + 0x0505050505050505ULL;  // high bit: beyond "z"
  const std::uint64_t small = fromA & ~pastZ & ~Word & kHigh;
  return Word - (small >> 2);  // 0x80 >> 2 is the 0x20 between "a" and "A"
}

// The Count (at most 8) bytes at Bytes as one number, byte I in bits 8I to
// 8I+7, zero-padded: two overlapping loads instead of a copy of a variable
// length, for the short texts of calls.
inline std::uint64_t LoadWord(const char* Bytes, std::size_t Count) {
  const auto byte = [Bytes](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(Bytes[i])} << (8 * i);
  };
  if (Count >= 4) {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::memcpy(&low, Bytes, 4);
    std::memcpy(&high, Bytes + Count - 4, 4);
    return std::uint64_t{low} | std::uint64_t{high} << (8 * (Count - 4));
  }
  if (Count == 0) return 0;
  return byte(0) | byte(Count / 2) | byte(Count - 1);
}

// Whole-string comparison without regard to letter case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vorantis
