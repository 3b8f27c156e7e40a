// SPDX-License-Identifier: GPL-3.0-or-later
// Call signs taken apart into the pieces the hand searches compare.
//
// For each call sign (upper-cased, longer than two characters) the index holds
// its prefix letters (the first character and everything up to the first
// digit after it), its prefix (the prefix letters and the whole run of digits
// that follows them, or a NUL character when there is no digit) and its suffix
// (the run of capital letters after the digits). Q7XYZ gives Q, Q7, XYZ;
// S53MM gives S, S53, MM; 2Q0ABC gives 2Q, 2Q0, ABC. The full call of an entry
// is its prefix followed by its suffix: the call itself, up to the end of the
// suffix (Q7XY2Z gives Q7XY).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vorantis {

struct CallIndex {
  std::vector<std::string> PrefixLetterList;
  std::vector<std::string> PrefixList;
  std::vector<std::string> SuffixList;

  std::size_t Count() const { return PrefixLetterList.size(); }
  std::string FullCall(std::size_t K) const { return PrefixList[K] + SuffixList[K]; }
  void Clear();
};

// Appends one entry for every item of InputList longer than two characters,
// in list order. The lists are not cleared first.
void BuildCallIndex(const std::vector<std::string>& InputList, CallIndex& Index);

}  // namespace vorantis
