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

SearchOutput RunHandSearch(HandSearch Search, const TCallIndex& Index, std::size_t InputCount,
                           ProgressSink& Progress) {
  switch (Search) {
    case HandSearch::Pairs:
      return FindPairs(Index, InputCount, Progress);
    case HandSearch::ThreeOfAKind:
      return FindThreeOfAKind(Index);
    case HandSearch::Straights:
      return FindStraights(Index);
    case HandSearch::Flushes:
      return FindFlushes(Index);
    case HandSearch::StraightFlushes:
      return FindStraightFlushes(Index);
    case HandSearch::RoyalFlushes:
      return FindRoyalFlushes(Index, InputCount, Progress);
  }
  return {};
}

}  // namespace vorantis
