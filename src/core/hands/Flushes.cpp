// SPDX-License-Identifier: GPL-3.0-or-later
// Flushes: for each two-letter pattern AA, AB, ..., ZZ in turn, the full calls
// whose suffix holds the pattern as neighbouring letters, each call once
// without regard to letter case; a group of more than two calls is written,
// followed by the separator (ResultLines::AddGroupOfMoreThanTwo). Every
// suffix is read once to sort its entry into the buckets of the patterns it
// holds.
#include <cstdint>
#include <vector>

#include "hands/FullCallClasses.h"
#include "hands/ResultLines.h"
#include "hands/Searches.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr std::size_t kLetters = 26;
constexpr std::size_t kPatterns = kLetters * kLetters;

std::size_t LetterNumber(char c) {
  return static_cast<std::size_t>(c - 'A');
}

std::vector<std::vector<std::uint32_t>> EntriesByPattern(const CallIndex& index) {
  std::vector<std::vector<std::uint32_t>> buckets(kPatterns);
  for (std::size_t k = 0; k < index.Count(); ++k) {
    const std::string& suffix = index.SuffixList[k];
    for (std::size_t i = 0; i + 1 < suffix.size(); ++i) {
      if (!IsCapitalChar(suffix[i]) || !IsCapitalChar(suffix[i + 1])) continue;
      auto& bucket = buckets[LetterNumber(suffix[i]) * kLetters + LetterNumber(suffix[i + 1])];
      if (bucket.empty() || bucket.back() != k) bucket.push_back(static_cast<std::uint32_t>(k));
    }
  }
  return buckets;
}

}  // namespace

void FindFlushes(const CallIndex& Index, ResultSink& Results) {
  const FullCallClasses classes(Index);
  ResultLines results(Index, Results);
  std::vector<std::uint32_t> inGroup(classes.Count(), UINT32_MAX);  // pattern that took the call
  std::vector<std::uint32_t> group;
  const auto buckets = EntriesByPattern(Index);
  for (std::uint32_t pattern = 0; pattern < kPatterns && !results.Stopped(); ++pattern) {
    group.clear();
    for (std::uint32_t k : buckets[pattern]) {
      if (inGroup[classes.Of(k)] == pattern) continue;
      inGroup[classes.Of(k)] = pattern;
      group.push_back(k);
    }
    results.AddGroupOfMoreThanTwo(group);
  }
}

}  // namespace vorantis
