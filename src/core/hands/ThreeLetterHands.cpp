// SPDX-License-Identifier: GPL-3.0-or-later
// Three of a kind (AAA to ZZZ) and straights (ABC to XYZ): the calls whose
// suffix is exactly one of the patterns, pattern by pattern in alphabetical
// order, each call once (ThreeLetterBuckets sorts them).
#include <cstdint>
#include <span>

#include "hands/ResultLines.h"
#include "hands/Searches.h"

namespace vorantis {
namespace {

void WriteEachOnce(const CallIndex& index, std::span<const std::uint32_t> entries,
                   ResultSink& sink) {
  const FullCallClasses classes(index, entries);
  ResultLines results(index, sink, classes, entries);
  for (std::uint32_t k : entries) results.AddCallOnce(k);
}

}  // namespace

void FindThreeOfAKind(PreparedIndex& Prepared, ResultSink& Results) {
  WriteEachOnce(Prepared.Index(), Prepared.ThreeLetters().ThreeOfAKind(), Results);
}

void FindStraights(PreparedIndex& Prepared, ResultSink& Results) {
  WriteEachOnce(Prepared.Index(), Prepared.ThreeLetters().Straights(), Results);
}

}  // namespace vorantis
