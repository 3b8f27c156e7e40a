// The six hand searches over the call-sign index.
//
// Each returns the lines it writes to the results list, in order: full calls
// and, for the grouped searches, the separator "------" after each group.
// The royal-flush search also returns its trace lines. The pair and
// royal-flush searches drive a progress display (one step per entry, a look
// at Cancel on every 11th) and, when cancelled, return what they had written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Progress.h"
#include "hands/CallIndex.h"

namespace vorantis {

inline constexpr std::string_view kGroupSeparator = "------";

struct SearchOutput {
  std::vector<std::string> Lines;
  std::vector<std::string> Trace;
  bool Cancelled = false;
};

// Calls that differ only in their digits: same prefix letters, same suffix,
// different full calls (Q5XY, Q7XY; S53MM, S57MM). InputCount (the length of
// the input list) is the progress total.
SearchOutput FindPairs(const TCallIndex& Index, std::size_t InputCount, ProgressSink& Progress);

// Suffixes AAA, BBB, ..., ZZZ.
SearchOutput FindThreeOfAKind(const TCallIndex& Index);
// Suffixes ABC, BCD, ..., XYZ.
SearchOutput FindStraights(const TCallIndex& Index);

// For each two-letter pattern AA to ZZ, the calls whose suffix holds it, when
// there are more than two.
SearchOutput FindFlushes(const TCallIndex& Index);

// The letters a straight-flush call may begin with.
inline constexpr std::string_view LeadLetters = "AKNW";
// Four-character calls with one digit and one lead letter whose second
// letters lie close together in the alphabet.
SearchOutput FindStraightFlushes(const TCallIndex& Index);

// Calls with a three-letter suffix followed by the calls with the same first
// two suffix letters and first digit whose third letter is one to four
// letters further on. Trace lines note every suffix beginning with "CA".
SearchOutput FindRoyalFlushes(const TCallIndex& Index, std::size_t InputCount,
                              ProgressSink& Progress);
// The first digit of S, or NUL when it has none: what royal-flush partners
// share.
char FirstDigit(std::string_view S);

}  // namespace vorantis
