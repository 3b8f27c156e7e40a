// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/CallIndex.h"

#include "text/StrFunct.h"

namespace vorantis {

void CallIndex::Clear() {
  PrefixList.clear();
  PrefixLetterList.clear();
  SuffixList.clear();
}

void CallIndex::Add(std::string PrefixLetters, std::string Prefix, std::string Suffix) {
  PrefixLetterList.push_back(std::move(PrefixLetters));
  PrefixList.push_back(std::move(Prefix));
  SuffixList.push_back(std::move(Suffix));
}

void BuildCallIndex(const std::vector<std::string>& InputList, CallIndex& Index) {
  Index.PrefixLetterList.reserve(Index.PrefixLetterList.size() + InputList.size());
  Index.PrefixList.reserve(Index.PrefixList.size() + InputList.size());
  Index.SuffixList.reserve(Index.SuffixList.size() + InputList.size());
  for (const std::string& item : InputList) {
    if (item.size() <= 2) continue;
    const std::string call = UpperCaseStr(item);
    const std::size_t n = call.size();

    std::size_t p = 1;  // the first character is a prefix letter whatever it is
    while (p < n && !IsDigitChar(call[p])) ++p;
    std::string prefixLetters = call.substr(0, p);
    // The prefix keeps the whole digit run (S53MM: S53), so that prefix and
    // suffix together give back the call as logged. A call without a digit
    // gets a NUL in the digit's place.
    const std::size_t digitsBegin = p;
    while (p < n && IsDigitChar(call[p])) ++p;
    std::string prefix = p > digitsBegin ? call.substr(0, p) : prefixLetters + std::string(1, '\0');

    const std::size_t suffixBegin = p;
    while (p < n && IsCapitalChar(call[p])) ++p;
    Index.Add(std::move(prefixLetters), std::move(prefix),
              call.substr(suffixBegin, p - suffixBegin));
  }
}

}  // namespace vorantis
