// SPDX-License-Identifier: GPL-3.0-or-later
// Three of a kind (AAA to ZZZ) and straights (ABC to XYZ): the calls whose
// suffix is exactly one of the patterns, pattern by pattern in alphabetical
// order, each call once. Entries are sorted into their pattern's bucket in one
// pass, then written bucket by bucket.
#include <array>
#include <cstdint>
#include <vector>

#include "hands/ResultLines.h"
#include "hands/Searches.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr int kNoPattern = -1;

// The pattern number (its first letter, 0 for A) of a suffix, or kNoPattern.
int ThreeOfAKindPattern(std::string_view suffix) {
  if (suffix.size() != 3 || !IsCapitalChar(suffix[0])) return kNoPattern;
  if (suffix[1] != suffix[0] || suffix[2] != suffix[0]) return kNoPattern;
  return suffix[0] - 'A';
}

int StraightPattern(std::string_view suffix) {
  if (suffix.size() != 3 || suffix[0] < 'A' || suffix[0] > 'X') return kNoPattern;
  if (suffix[1] != suffix[0] + 1 || suffix[2] != suffix[0] + 2) return kNoPattern;
  return suffix[0] - 'A';
}

// The pattern's test is a template argument: made part of the loop over
// every entry of the index, not called for each.
template <int (*PatternOf)(std::string_view)>
void FindByPattern(const CallIndex& index, ResultSink& sink) {
  std::array<std::vector<std::uint32_t>, 26> buckets;
  for (std::size_t k = 0; k < index.Count(); ++k) {
    const int pattern = PatternOf(index.SuffixList[k]);
    if (pattern != kNoPattern)
      buckets[static_cast<std::size_t>(pattern)].push_back(static_cast<std::uint32_t>(k));
  }
  std::vector<std::uint32_t> candidates;
  for (const auto& bucket : buckets)
    candidates.insert(candidates.end(), bucket.begin(), bucket.end());
  ResultLines results(index, sink, candidates);
  for (const auto& bucket : buckets)
    for (std::uint32_t k : bucket) results.AddCallOnce(k);
}

}  // namespace

void FindThreeOfAKind(const CallIndex& Index, ResultSink& Results) {
  FindByPattern<ThreeOfAKindPattern>(Index, Results);
}

void FindStraights(const CallIndex& Index, ResultSink& Results) {
  FindByPattern<StraightPattern>(Index, Results);
}

}  // namespace vorantis
