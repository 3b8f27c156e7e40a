// SPDX-License-Identifier: GPL-3.0-or-later
// Straight flushes, per digit 0 to 9 and per lead letter A, K, N, W: the
// four-character full calls holding the digit (each once without regard to
// letter case) are walked by their second letter from A to Z. Every third
// letter that no call has cuts the walk; the calls of a stretch are written,
// followed by the separator, when there are more than two. The stretch still
// open after Z is tested the same way. The calls of each digit, lead and
// second letter are StraightFlushBuckets'.
#include <cstdint>
#include <vector>

#include "hands/ResultLines.h"
#include "hands/Searches.h"

namespace vorantis {
namespace {

constexpr int kMissesPerCut = 3;

void WalkSecondLetters(const StraightFlushBuckets::SecondLetterBuckets& bySecond,
                       ResultLines& results) {
  std::vector<std::uint32_t> group;
  int misses = 0;
  for (const auto& matches : bySecond) {
    if (matches.empty())
      ++misses;
    else
      group.insert(group.end(), matches.begin(), matches.end());
    if (misses >= kMissesPerCut) {
      results.AddGroupOfMoreThanTwo(group);
      misses = 0;
      group.clear();
    }
  }
  results.AddGroupOfMoreThanTwo(group);
}

}  // namespace

void FindStraightFlushes(PreparedIndex& Prepared, ResultSink& Results) {
  ResultLines results(Prepared.Index(), Results);
  for (const auto& byLead : Prepared.StraightFlushes().ByDigit())
    for (const auto& bySecond : byLead) WalkSecondLetters(bySecond, results);
}

}  // namespace vorantis
