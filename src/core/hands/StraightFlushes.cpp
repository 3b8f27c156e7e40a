// SPDX-License-Identifier: GPL-3.0-or-later
// Straight flushes, per digit 0 to 9 and per lead letter A, K, N, W: the
// four-character full calls holding the digit (each once without regard to
// letter case) are walked by their second letter from A to Z. Every third
// letter that no call has cuts the walk; the calls of a stretch are written,
// followed by the separator, when there are more than two. The stretch still
// open after Z is tested the same way.
#include <array>
#include <cstdint>
#include <vector>

#include "hands/FullCallClasses.h"
#include "hands/ResultLines.h"
#include "hands/Searches.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr std::size_t kDigits = 10;
constexpr std::size_t kLetters = 26;
constexpr std::size_t kCallLength = 4;
constexpr int kMissesPerCut = 3;

using SecondLetterBuckets = std::array<std::vector<std::uint32_t>, kLetters>;
using LeadBuckets = std::array<SecondLetterBuckets, LeadLetters.size()>;

std::size_t LeadIndex(char c) {
  const std::size_t at = LeadLetters.find(c);
  return at == std::string_view::npos ? LeadLetters.size() : at;
}

// Candidates of every digit, sorted by lead and second letter in their
// candidate order.
std::array<LeadBuckets, kDigits> CandidateBuckets(const CallIndex& index,
                                                  const FullCallClasses& classes) {
  std::array<LeadBuckets, kDigits> buckets;
  std::array<std::vector<char>, kDigits> taken;
  for (auto& t : taken) t.assign(classes.Count(), 0);
  for (std::size_t k = 0; k < index.Count(); ++k) {
    if (index.PrefixList[k].size() + index.SuffixList[k].size() != kCallLength) continue;
    const std::string call = index.FullCall(k);
    // The digits the call holds, a bit each: one look at its four
    // characters instead of a search for each digit.
    unsigned digits = 0;
    for (const char c : call)
      if (IsDigitChar(c)) digits |= 1u << (c - '0');
    for (std::size_t digit = 0; digit < kDigits; ++digit) {
      if ((digits >> digit & 1u) == 0) continue;
      char& isTaken = taken[digit][classes.Of(k)];
      if (isTaken) continue;
      isTaken = 1;
      const std::size_t lead = LeadIndex(call[0]);
      if (lead < LeadLetters.size() && IsCapitalChar(call[1]))
        buckets[digit][lead][static_cast<std::size_t>(call[1] - 'A')].push_back(
            static_cast<std::uint32_t>(k));
    }
  }
  return buckets;
}

void WalkSecondLetters(const SecondLetterBuckets& bySecond, ResultLines& results) {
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

void FindStraightFlushes(const CallIndex& Index, ResultSink& Results) {
  // Only full calls of four characters can be candidates: only theirs are
  // told apart.
  std::vector<std::uint32_t> ofFour;
  for (std::uint32_t k = 0; k < Index.Count(); ++k)
    if (Index.PrefixList[k].size() + Index.SuffixList[k].size() == kCallLength) ofFour.push_back(k);
  const FullCallClasses classes(Index, ofFour);
  ResultLines results(Index, Results);
  const auto buckets = CandidateBuckets(Index, classes);
  for (const LeadBuckets& byLead : buckets)
    for (const SecondLetterBuckets& bySecond : byLead) WalkSecondLetters(bySecond, results);
}

}  // namespace vorantis
