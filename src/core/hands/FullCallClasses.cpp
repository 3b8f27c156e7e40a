// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/FullCallClasses.h"

#include <string>

#include "text/EntryTable.h"
#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis {

FullCallClasses::FullCallClasses(const CallIndex& Index) : classOf_(Index.Count()) {
  std::vector<std::string> calls(Index.Count());
  EntryTable firstOfClass(Index.Count());
  for (std::uint32_t k = 0; k < Index.Count(); ++k) {
    calls[k] = Index.FullCall(k);
    const std::uint32_t first = firstOfClass.FindOrAdd(
        CaselessHash(calls[k]), k,
        [&](std::uint32_t other) { return SameTextIgnoringCase(calls[other], calls[k]); });
    classOf_[k] = first == k ? static_cast<std::uint32_t>(count_++) : classOf_[first];
  }
}

}  // namespace vorantis
