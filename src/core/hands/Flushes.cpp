// SPDX-License-Identifier: GPL-3.0-or-later
// Flushes: for each two-letter pattern AA, AB, ..., ZZ in turn, the full calls
// whose suffix holds the pattern as neighbouring letters, each call once
// without regard to letter case; a group of more than two calls is written,
// followed by the separator (ResultLines::AddGroupOfMoreThanTwo). The
// entries of each pattern are FlushBuckets'.
#include <cstdint>
#include <vector>

#include "hands/ResultLines.h"
#include "hands/Searches.h"

namespace vorantis {

void FindFlushes(PreparedIndex& Prepared, ResultSink& Results) {
  const FullCallClasses& classes = Prepared.Classes();
  const FlushBuckets& buckets = Prepared.Flushes();
  ResultLines results(Prepared.Index(), Results);
  std::vector<std::uint32_t> inGroup(classes.Count(), UINT32_MAX);  // pattern that took the call
  std::vector<std::uint32_t> group;
  for (std::uint32_t pattern = 0; pattern < FlushBuckets::kPatterns && !results.Stopped();
       ++pattern) {
    group.clear();
    for (std::uint32_t k : buckets.Entries(pattern)) {
      if (inGroup[classes.Of(k)] == pattern) continue;
      inGroup[classes.Of(k)] = pattern;
      group.push_back(k);
    }
    results.AddGroupOfMoreThanTwo(group);
  }
}

}  // namespace vorantis
