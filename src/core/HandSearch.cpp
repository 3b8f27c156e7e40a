// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandSearch.h"

#include <array>

namespace vorantis {

namespace {

// Checked at compile time because InfoOf uses the enumerator's value as the table position: an
// entry out of place would give one search the name and caption of another.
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

namespace {

// How a search is started: with a progress, which it may stop at, or alone.
struct SearchFunction {
  bool (*WithProgress)(PreparedIndex&, std::size_t, ProgressSink&, ResultSink&);
  void (*Alone)(PreparedIndex&, ResultSink&);
};

// The searches, in the order of HandSearch, are reached through this table
// rather than called where one is chosen, so that each stays a function of
// its own: the browser's build makes the code on the way to a pause of the
// progress able to pause, which slows it, and so makes only the two searches
// that take a progress so, not one function into which all six were merged.
constexpr std::array<SearchFunction, kHandSearches.size()> kSearchFunctions{{
    {FindPairs, nullptr},
    {nullptr, FindThreeOfAKind},
    {nullptr, FindStraights},
    {nullptr, FindFlushes},
    {nullptr, FindStraightFlushes},
    {FindRoyalFlushes, nullptr},
}};

}  // namespace

bool RunHandSearch(HandSearch Search, PreparedIndex& Prepared, std::size_t InputCount,
                   ProgressSink& Progress, ResultSink& Results) {
  const auto at = static_cast<std::size_t>(Search);
  if (at >= kSearchFunctions.size()) return true;
  const SearchFunction& search = kSearchFunctions[at];
  if (search.WithProgress != nullptr)
    return search.WithProgress(Prepared, InputCount, Progress, Results);
  search.Alone(Prepared, Results);
  return true;
}

bool RunHandSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                   ProgressSink& Progress, ResultSink& Results) {
  PreparedIndex prepared(Index);
  return RunHandSearch(Search, prepared, InputCount, Progress, Results);
}

}  // namespace vorantis
