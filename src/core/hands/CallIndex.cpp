// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/CallIndex.h"

#include "text/StrFunct.h"

namespace vorantis {

void CallIndex::Clear() {
  PrefixList.clear();
  PrefixLetterList.clear();
  SuffixList.clear();
}

void BuildCallIndex(const std::vector<std::string>& InputList, CallIndex& Index) {
  Index.PrefixLetterList.reserve(Index.PrefixLetterList.size() + InputList.size());
  Index.PrefixList.reserve(Index.PrefixList.size() + InputList.size());
  Index.SuffixList.reserve(Index.SuffixList.size() + InputList.size());
  // The pieces are built in place in the lists: the index is built once for
  // every distinct call, hundreds of thousands of them in a large log, and
  // temporary strings would cost a copy each.
  std::string call;
  for (const std::string& item : InputList) {
    if (item.size() <= 2) continue;
    call.assign(item);
    for (char& c : call) c = UpperCaseChar(c);
    const std::size_t n = call.size();

    std::size_t p = 1;  // the first character is a prefix letter whatever it is
    while (p < n && !IsDigitChar(call[p])) ++p;
    const std::size_t lettersEnd = p;
    Index.PrefixLetterList.emplace_back(call.data(), lettersEnd);
    // The prefix keeps the whole digit run (S53MM: S53), so that prefix and
    // suffix together give back the call as logged. A call without a digit
    // gets a NUL in the digit's place.
    while (p < n && IsDigitChar(call[p])) ++p;
    const std::size_t suffixBegin = p;
    if (suffixBegin > lettersEnd) {
      Index.PrefixList.emplace_back(call.data(), suffixBegin);
    } else {
      Index.PrefixList.emplace_back(call.data(), lettersEnd).push_back('\0');
    }

    while (p < n && IsCapitalChar(call[p])) ++p;
    Index.SuffixList.emplace_back(call.data() + suffixBegin, p - suffixBegin);
  }
}

}  // namespace vorantis
