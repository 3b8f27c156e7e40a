// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/StrFunct.h"

#include <algorithm>

namespace vorantis {

std::string UpperCaseStr(std::string_view S) {
  std::string result(S);
  std::transform(result.begin(), result.end(), result.begin(), UpperCaseChar);
  return result;
}

std::string LeftChars(std::string_view S, std::size_t N) {
  return std::string(S.substr(0, N));
}

// The sizes are compared first, because std::equal reads b for as long as a runs. "dl1abc" equals
// "DL1ABC", while bytes outside the letters must match exactly.
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperCaseChar(x) == UpperCaseChar(y);
         });
}

}  // namespace vorantis
