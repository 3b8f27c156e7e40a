#include "HandSearch.h"

namespace vorantis {

const HandSearchInfo& InfoOf(HandSearch Search) {
  for (const HandSearchInfo& info : kHandSearches)
    if (info.Id == Search) return info;
  return kHandSearches.front();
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
