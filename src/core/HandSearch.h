// The six hand searches over the call-sign index.
//
// Each returns the lines it writes to the results list, in order: full calls
// and, for the grouped searches, the separator "------" after each group.
// The royal-flush search also returns its trace lines. The pair and
// royal-flush searches drive a progress display (one step per entry, a look
// at Cancel on every 11th) and, when cancelled, return what they had written.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CallIndex.h"
#include "Progress.h"

namespace vorantis {

inline constexpr std::string_view kGroupSeparator = "------";
inline constexpr std::string_view LeadLetters = "AKNW";

// Receives the lines of a search as the search finds them, so that even an
// output of millions of lines is never held whole.
class ResultSink {
 public:
  virtual ~ResultSink() = default;
  // A line holding the full call of index entry Entry.
  virtual void AddCall(std::size_t Entry) = 0;
  // The line "------" that closes a group.
  virtual void AddSeparator() = 0;
  // A trace line of the royal-flush search.
  virtual void AddTrace(std::string_view Line) = 0;
};

// Each search hands its lines to Results; the two long ones return false
// when they stopped because the operator cancelled.

// Calls that differ only in their digits: same prefix letters, same suffix,
// different full calls (Q5XY, Q7XY; S53MM, S57MM).
bool FindPairs(const TCallIndex& Index, std::size_t InputCount, ProgressSink& Progress,
               ResultSink& Results);
// Suffixes AAA, BBB, ..., ZZZ.
void FindThreeOfAKind(const TCallIndex& Index, ResultSink& Results);
// Suffixes ABC, BCD, ..., XYZ.
void FindStraights(const TCallIndex& Index, ResultSink& Results);
// For each two-letter pattern AA to ZZ, the calls whose suffix holds it, when
// there are more than two.
void FindFlushes(const TCallIndex& Index, ResultSink& Results);
// Four-character calls with one digit and one lead letter (A, K, N, W) whose
// second letters lie close together in the alphabet.
void FindStraightFlushes(const TCallIndex& Index, ResultSink& Results);
// Calls with a three-letter suffix followed by the calls with the same first
// two suffix letters and first digit whose third letter is one to four
// letters further on. Trace lines note every suffix beginning with "CA".
bool FindRoyalFlushes(const TCallIndex& Index, std::size_t InputCount, ProgressSink& Progress,
                      ResultSink& Results);

// The first digit of S, or NUL when it has none.
char FirstDigit(std::string_view S);

enum class HandSearch { Pairs, ThreeOfAKind, Straights, Flushes, StraightFlushes, RoyalFlushes };

struct HandSearchInfo {
  HandSearch Id;
  std::string_view Name;     // as the command line names it
  std::string_view Caption;  // shown above the results
};

inline constexpr std::array<HandSearchInfo, 6> kHandSearches{{
    {HandSearch::Pairs, "pairs", "Results for Pairs"},
    {HandSearch::ThreeOfAKind, "three-of-a-kind", "Results for 3 of a Kind"},
    {HandSearch::Straights, "straights", "Results for Straight"},
    {HandSearch::Flushes, "flushes", "Results for Flushes"},
    {HandSearch::StraightFlushes, "straight-flushes", "Results for Straight Flushes"},
    {HandSearch::RoyalFlushes, "royal-flushes", "Results for Royal Flushes"},
}};

const HandSearchInfo& InfoOf(HandSearch Search);

// Runs Search, handing its lines to Results; false when cancelled.
bool RunHandSearch(HandSearch Search, const TCallIndex& Index, std::size_t InputCount,
                   ProgressSink& Progress, ResultSink& Results);

// The lines of a search, collected: for tests and small outputs.
struct SearchOutput {
  std::vector<std::string> Lines;
  std::vector<std::string> Trace;
  bool Cancelled = false;
};
SearchOutput RunHandSearch(HandSearch Search, const TCallIndex& Index, std::size_t InputCount,
                           ProgressSink& Progress);

}  // namespace vorantis
