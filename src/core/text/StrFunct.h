// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-string helpers shared by the whole program. A "letter" here is one of
// the ASCII letters: every other byte passes through unchanged, so log text is
// never decoded or converted.
#pragma once

#include <cstddef>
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

// Whole-string comparison without regard to letter case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vorantis
