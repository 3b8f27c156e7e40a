// SPDX-License-Identifier: GPL-3.0-or-later
// The six hand searches as the front ends offer them: by the name the
// command line takes and the caption the window shows, whether their lines
// come in groups, and started by that choice. The searches themselves are in
// hands/.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Progress.h"
#include "hands/CallIndex.h"
#include "hands/PreparedIndex.h"
#include "hands/ResultSink.h"
#include "hands/Searches.h"

namespace vorantis {

enum class HandSearch { Pairs, ThreeOfAKind, Straights, Flushes, StraightFlushes, RoyalFlushes };

struct HandSearchInfo {
  HandSearch Id;
  std::string_view Name;     // as the command line names it
  std::string_view Caption;  // shown above the results
  // Whether the lines come in groups, each ended by a separator line; three
  // of a kind and straights list calls alone.
  bool WritesGroups;
};

inline constexpr std::array<HandSearchInfo, 6> kHandSearches{{
    {HandSearch::Pairs, "pairs", "Results for Pairs", true},
    {HandSearch::ThreeOfAKind, "three-of-a-kind", "Results for 3 of a Kind", false},
    {HandSearch::Straights, "straights", "Results for Straight", false},
    {HandSearch::Flushes, "flushes", "Results for Flushes", true},
    {HandSearch::StraightFlushes, "straight-flushes", "Results for Straight Flushes", true},
    {HandSearch::RoyalFlushes, "royal-flushes", "Results for Royal Flushes", true},
}};

const HandSearchInfo& InfoOf(HandSearch Search);

// Runs Search, handing its lines to Results; false when cancelled.
bool RunHandSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                   ProgressSink& Progress, ResultSink& Results);
// The same, with (and keeping) what was worked out of the index before.
bool RunHandSearch(HandSearch Search, PreparedIndex& Prepared, std::size_t InputCount,
                   ProgressSink& Progress, ResultSink& Results);

}  // namespace vorantis
