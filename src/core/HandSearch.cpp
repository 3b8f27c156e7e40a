// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandSearch.h"

namespace vorantis {

namespace {

constexpr bool ListedInTheirOrder() {
  for (std::size_t i = 0; i < kHandSearches.size(); ++i)
    if (static_cast<std::size_t>(kHandSearches[i].Id) != i) return false;
  return true;
}
static_assert(ListedInTheirOrder(), "kHandSearches lists the searches in the order of HandSearch");

}  // namespace

// A value outside the enumeration throws std::out_of_range instead of
// passing for another search.
const HandSearchInfo& InfoOf(HandSearch Search) {
  return kHandSearches.at(static_cast<std::size_t>(Search));
}

bool RunHandSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                   ProgressSink& Progress, ResultSink& Results) {
  switch (Search) {
    case HandSearch::Pairs:
      return FindPairs(Index, InputCount, Progress, Results);
    case HandSearch::ThreeOfAKind:
      FindThreeOfAKind(Index, Results);
      return true;
    case HandSearch::Straights:
      FindStraights(Index, Results);
      return true;
    case HandSearch::Flushes:
      FindFlushes(Index, Results);
      return true;
    case HandSearch::StraightFlushes:
      FindStraightFlushes(Index, Results);
      return true;
    case HandSearch::RoyalFlushes:
      return FindRoyalFlushes(Index, InputCount, Progress, Results);
  }
  return true;
}

}  // namespace vorantis
