// SPDX-License-Identifier: GPL-3.0-or-later
// The fast searches of the core against the straightforward ones, on random
// indexes built to collide, on indexes filled by hand, and with Cancel
// answered at random passes. Every difference in the lines, the trace lines,
// the cancel flag or the sequence of progress calls fails.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Differential.h"
#include "Generators.h"
#include "HandSearch.h"
#include "hands/CallIndex.h"
#include "reference/Reference.h"
#include "support/CaseNames.h"
#include "support/RecordingProgress.h"

namespace vorantis::testing {
namespace {

// Reads the three lists at the same position for each entry, so it relies on them having equal
// length. The number at the start of each row is the entry's position in the index, counted from
// 0.
std::string Describe(const CallIndex& Index) {
  std::ostringstream Out;
  Out << "index of " << Index.Count() << " entries (prefix letters | prefix | suffix):\n";
  for (std::size_t K = 0; K < Index.Count(); ++K) {
    Out << "    " << K << ": " << Visible(Index.PrefixLetterList[K]) << " | "
        << Visible(Index.PrefixList[K]) << " | " << Visible(Index.SuffixList[K]) << "\n";
  }
  return Out.str();
}

::testing::AssertionResult SameSearch(HandSearch Search, const CallIndex& Index,
                                      std::size_t InputCount, std::size_t CancelAt = 0) {
  // Each run needs a recorder of its own, because the two event lists are compared afterwards.
  // Both get the same CancelAt, so the core and the reference are told to stop at the same
  // question.
  RecordingProgress CoreLog(CancelAt);
  RecordingProgress OracleLog(CancelAt);
  const SearchOutput Core = vorantis::RunHandSearch(Search, Index, InputCount, CoreLog);
  const SearchOutput Expected = reference::RunHandSearch(Search, Index, InputCount, OracleLog);
  // Output is compared before progress calls, and the first difference is returned at once. A
  // result marked "(progress calls)" therefore means that the output already agreed.
  if (auto R = SameOutput(Expected, Core); !R) return R;
  if (auto R = SameLines(OracleLog.Events, CoreLog.Events); !R) return R << "(progress calls)";
  return ::testing::AssertionSuccess();
}

// Drops entries one at a time while the difference remains, so that a failure
// shows a small index.
CallIndex Shrink(CallIndex Index, const std::function<bool(const CallIndex&)>& StillFails) {
  // Passes repeat until a whole pass drops nothing, since losing one entry can make another, kept
  // earlier, unnecessary. At the end no single entry can go without losing the difference, though
  // dropping several together might still work. The index handed in must itself satisfy
  // StillFails, as that is not tested here.
  bool Smaller = true;
  while (Smaller) {
    Smaller = false;
    // The test comes before the decrement, so the unsigned K runs from Count() - 1 down to 0 and
    // an empty index skips the loop. Going backwards also means that erasing entry K leaves the
    // positions still to be tried unchanged.
    for (std::size_t K = Index.Count(); K-- > 0;) {
      // The trial is a copy, so an entry that turns out to be needed stays in Index. All three
      // lists lose the same position, which keeps the remaining entries lined up.
      CallIndex Trial = Index;
      Trial.PrefixLetterList.erase(Trial.PrefixLetterList.begin() + static_cast<long>(K));
      Trial.PrefixList.erase(Trial.PrefixList.begin() + static_cast<long>(K));
      Trial.SuffixList.erase(Trial.SuffixList.begin() + static_cast<long>(K));
      if (StillFails(Trial)) {
        Index = std::move(Trial);
        Smaller = true;
      }
    }
  }
  return Index;
}

// Compares one search on one index; on a difference, reports it on the
// smallest index that still shows it and returns false.
bool CheckSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                 std::size_t CancelAt, const std::string& Where) {
  if (SameSearch(Search, Index, InputCount, CancelAt)) return true;
  // InputCount and CancelAt stay as they were while the index shrinks, so the input count can end
  // up well above the number of entries left. The condition accepts any difference, so the one
  // reported at the end may not be the one first found.
  const CallIndex Small = Shrink(Index, [&](const CallIndex& Trial) {
    return !SameSearch(Search, Trial, InputCount, CancelAt);
  });
  // The comparison runs again on the small index to get a message that fits the entries printed
  // below it. ADD_FAILURE does not leave the function, so the caller needs the false result to
  // know when to stop.
  ADD_FAILURE() << InfoOf(Search).Name << ", " << Where << ", input count " << InputCount
                << ", cancel at question " << CancelAt << "\n"
                << SameSearch(Search, Small, InputCount, CancelAt).message() << "\n"
                << Describe(Small);
  return false;
}

TEST(OracleCallIndex, CoreBuildsTheSameIndexFromCollidingCalls) {
  Random R(4001);
  for (int Case = 0; Case < 400; ++Case) {
    const std::vector<std::string> Calls = RandomCalls(R, R.Below(60));
    CallIndex Core;
    CallIndex Expected;
    vorantis::BuildCallIndex(Calls, Core);
    reference::BuildCallIndex(Calls, Expected);
    ASSERT_TRUE(SameIndex(Expected, Core)) << "case " << Case;
  }
}

TEST(OracleCallIndex, CoreAppendsToAnIndexThatIsNotEmpty) {
  Random R(4002);
  // Both indexes live outside the loop, so each round after the first builds onto what the earlier
  // rounds left. Declaring them inside would turn this into five separate builds from empty.
  CallIndex Core;
  CallIndex Expected;
  for (int Round = 0; Round < 5; ++Round) {
    const std::vector<std::string> Calls = RandomCalls(R, 20);
    vorantis::BuildCallIndex(Calls, Core);
    reference::BuildCallIndex(Calls, Expected);
  }
  EXPECT_TRUE(SameIndex(Expected, Core));
}

class EverySearch : public ::testing::TestWithParam<HandSearchInfo> {};

TEST_P(EverySearch, CollidingCallListsGiveTheSameLines) {
  // Adding the search's id to the seed gives searches with different ids different seeds.
  Random R(4100 + static_cast<unsigned>(GetParam().Id));
  for (int Case = 0; Case < 300; ++Case) {
    // Cases 49, 99, 149, 199, 249 and 299 use 600 calls; the others stay below 150.
    const std::size_t Count = Case % 50 == 49 ? 600 : R.Below(150);
    const std::vector<std::string> Calls = RandomCalls(R, Count);
    CallIndex Index;
    vorantis::BuildCallIndex(Calls, Index);
    // Stops at the first difference, so each search reports at most one shrunken index here.
    if (!CheckSearch(GetParam().Id, Index, Calls.size(), 0, "case " + std::to_string(Case))) return;
  }
}

TEST_P(EverySearch, HandMadeIndexesGiveTheSameLines) {
  Random R(4200 + static_cast<unsigned>(GetParam().Id));
  for (int Case = 0; Case < 300; ++Case) {
    const CallIndex Index = RandomHandMadeIndex(R, R.Below(120));
    // The input count is passed separately from the index, and here it exceeds the number of
    // entries by 0 to 4.
    const std::size_t InputCount = Index.Count() + R.Below(5);
    if (!CheckSearch(GetParam().Id, Index, InputCount, 0, "case " + std::to_string(Case))) return;
  }
}

TEST_P(EverySearch, RunTwiceGivesTheSameLinesAsOnce) {
  Random R(4300 + static_cast<unsigned>(GetParam().Id));
  const std::vector<std::string> Calls = RandomCalls(R, 300);
  CallIndex Index;
  vorantis::BuildCallIndex(Calls, Index);
  NullProgress Quiet;
  const SearchOutput First = vorantis::RunHandSearch(GetParam().Id, Index, Calls.size(), Quiet);
  const SearchOutput Second = vorantis::RunHandSearch(GetParam().Id, Index, Calls.size(), Quiet);
  // Equal runs alone would also pass if both were wrong in the same way, so the second run is
  // checked against the reference as well.
  EXPECT_TRUE(SameOutput(First, Second));
  EXPECT_TRUE(
      SameOutput(reference::RunHandSearch(GetParam().Id, Index, Calls.size(), Quiet), Second));
}

INSTANTIATE_TEST_SUITE_P(Oracle, EverySearch, ::testing::ValuesIn(kHandSearches), ByCaseName());

// A session keeps what its searches work out of the index, worked out in
// parts while the front end idles: the six searches, in any order, on an
// index worked out in parts of any size or not at all, write what they
// write on an index of their own.
TEST(OraclePreparedIndex, SearchesAfterAnyPartWasWorkedOutGiveTheSameLines) {
  Random R(4350);
  for (int Case = 0; Case < 200; ++Case) {
    CallIndex Index;
    if (R.Chance(70)) {
      vorantis::BuildCallIndex(RandomCalls(R, R.Below(300)), Index);
    } else {
      Index = RandomHandMadeIndex(R, R.Below(200));
    }
    // One prepared index serves all the searches of a case, so later ones meet whatever earlier
    // ones left in it. Index must stay unchanged from here on, because the reference searches it
    // directly.
    PreparedIndex Prepared(Index);
    // About half the cases use budgets of 1 to 8, the rest 1 to 400. The added 1 keeps the budget
    // from being zero.
    const std::size_t Budget = 1 + R.Below(R.Chance(50) ? 8 : 400);
    const std::size_t Calls = R.Below(12);
    // The work happens in the condition, so the body is empty. Calls is an upper limit: the loop
    // ends early once Work returns true, and with Calls at 0 Work is not called, leaving the first
    // search an index with nothing worked out ahead.
    for (std::size_t I = 0; I < Calls && !Prepared.Work(Budget); ++I) {
    }
    std::vector<HandSearch> Order;
    for (const HandSearchInfo& Info : kHandSearches) Order.push_back(Info.Id);
    // Shuffles from the back: slot I - 1 is swapped with one of the slots 0 to I - 1, itself
    // included, so any order can come up.
    for (std::size_t I = Order.size(); I > 1; --I) std::swap(Order[I - 1], Order[R.Below(I)]);
    for (const HandSearch Search : Order) {
      NullProgress Quiet;
      const SearchOutput Core = vorantis::RunHandSearch(Search, Prepared, Index.Count(), Quiet);
      const SearchOutput Expected = reference::RunHandSearch(Search, Index, Index.Count(), Quiet);
      ASSERT_TRUE(SameOutput(Expected, Core)) << InfoOf(Search).Name << ", case " << Case << ", "
                                              << Calls << " parts of " << Budget << "\n"
                                              << Describe(Index);
    }
  }
}

class CancellableSearch : public ::testing::TestWithParam<HandSearchInfo> {};

TEST_P(CancellableSearch, CancelAtARandomPassStopsAtTheSamePlace) {
  Random R(4400 + static_cast<unsigned>(GetParam().Id));
  for (int Case = 0; Case < 300; ++Case) {
    CallIndex Index;
    if (R.Chance(70)) {
      vorantis::BuildCallIndex(RandomCalls(R, R.Below(300)), Index);
    } else {
      Index = RandomHandMadeIndex(R, R.Below(200));
    }
    const std::size_t InputCount = Index.Count() + R.Below(3);
    // Questions come on passes 11, 22, ...; one more than there are means
    // "never", so both ways out are covered.
    const std::size_t CancelAt = 1 + R.Below(Index.Count() / 11 + 1);
    if (!CheckSearch(GetParam().Id, Index, InputCount, CancelAt, "case " + std::to_string(Case))) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Oracle, CancellableSearch,
                         ::testing::Values(InfoOf(HandSearch::Pairs),
                                           InfoOf(HandSearch::RoyalFlushes)),
                         ByCaseName());

// The straightforward searches themselves, on small cases worked out by
// hand, so that a fault shared by both versions cannot hide.
struct KnownCase {
  HandSearch Search;
  std::vector<std::string> Calls;
  std::vector<std::string> Lines;
  std::vector<std::string> Trace;
};

TEST(OracleKnownAnswers, SmallIndexesGiveTheLinesWorkedOutByHand) {
  // Calls stand in input order and Lines in output order: the first case expects Q7XY ahead of
  // Q5XY, though it was entered second. The dashes are an expected line like any other, and the
  // cases for three of a kind and straights have none. An empty Lines checks that nothing is
  // written, and the last case pairs that with one trace line.
  const std::vector<KnownCase> Cases = {
      {HandSearch::Pairs, {"Q5XY", "Q7XY", "Q9XY"}, {"Q7XY", "Q5XY", "Q9XY", "------"}, {}},
      {HandSearch::Pairs, {"Q7XY", "Q7XY2", "Q5XY"}, {"Q5XY", "Q7XY", "------"}, {}},
      {HandSearch::Pairs,
       {"Q5XY", "Q7XY", "R1AB", "R2AB"},
       {"Q7XY", "Q5XY", "------", "R2AB", "R1AB", "------"},
       {}},
      {HandSearch::Pairs, {"Q7XY", "Q7XZ", "R7XY", "QA7XY"}, {}, {}},
      {HandSearch::Pairs, {"q7xyz", "q5abc"}, {}, {}},
      {HandSearch::Pairs, {"Q7", "Q1", "Q7A", "q1a"}, {"Q1A", "Q7A", "------"}, {}},
      {HandSearch::ThreeOfAKind,
       {"Q8BBB", "Q7AAA", "Q2AAA", "Q7AAA2", "q7aaa", "Q1AA", "Q1AAAA"},
       {"Q7AAA", "Q2AAA", "Q8BBB"},
       {}},
      {HandSearch::Straights,
       {"Q1XYZ", "Q1CBA", "Q1YZA", "Q1ABD", "Q2ABC"},
       {"Q2ABC", "Q1XYZ"},
       {}},
      {HandSearch::Flushes,
       {"Q1XAB", "Q2XAB", "Q3ABAB"},
       {"Q1XAB", "Q2XAB", "Q3ABAB", "------"},
       {}},
      {HandSearch::Flushes, {"Q1ABC", "Q1ABC2", "Q2ABC"}, {}, {}},
      {HandSearch::StraightFlushes,
       {"KA7X", "KB7X", "KD7X"},
       {"KA7X", "KB7X", "KD7X", "------"},
       {}},
      {HandSearch::StraightFlushes,
       {"KA7X", "KC7X", "KE7X"},
       {"KA7X", "KC7X", "KE7X", "------"},
       {}},
      {HandSearch::StraightFlushes, {"KA7X", "KB7X"}, {}, {}},
      {HandSearch::StraightFlushes,
       {"KA7X", "KA7Y", "KB7X"},
       {"KA7X", "KA7Y", "KB7X", "------"},
       {}},
      // The stretch still open after Z is tested like a cut.
      {HandSearch::StraightFlushes,
       {"KX7A", "KY7A", "KZ7A"},
       {"KX7A", "KY7A", "KZ7A", "------"},
       {}},
      {HandSearch::StraightFlushes,
       {"KW2A", "KA7X", "KB7X", "KD7X", "KU2A", "KV2A"},
       {"KU2A", "KV2A", "KW2A", "------", "KA7X", "KB7X", "KD7X", "------"},
       {}},
      {HandSearch::StraightFlushes, {"KAB7X", "K7AB", "KA7", "KA7XY"}, {}, {}},
      {HandSearch::RoyalFlushes,
       {"Q7XAB", "Q7XAD", "Q7XAF"},
       {"Q7XAB", "Q7XAD", "Q7XAF", "------", "Q7XAD", "Q7XAF", "------"},
       {}},
      {HandSearch::RoyalFlushes, {"Q7XAC", "Q7XAB"}, {"Q7XAB", "Q7XAC", "------"}, {}},
      {HandSearch::RoyalFlushes, {"Q7XAB", "Q7XAG", "Q2XAC", "Q7YAC"}, {}, {}},
      {HandSearch::RoyalFlushes, {"3Q7XAB", "Q3XAC", "Q7XAC"}, {"3Q7XAB", "Q3XAC", "------"}, {}},
      {HandSearch::RoyalFlushes, {"Q7XAB", "Q7XACD", "Q7XA"}, {"Q7XAB", "Q7XACD", "------"}, {}},
      {HandSearch::RoyalFlushes, {"Q7CAB", "Q7CA", "Q7CABD", "QCAB"}, {}, {"Q7CAB 7 CA"}},
  };
  for (const KnownCase& Case : Cases) {
    CallIndex Index;
    // Index and search both come from the reference, so the core plays no part in this test.
    reference::BuildCallIndex(Case.Calls, Index);
    NullProgress Quiet;
    const SearchOutput Out = reference::RunHandSearch(Case.Search, Index, Case.Calls.size(), Quiet);
    // EXPECT lets the trace check and the remaining cases run after a mismatch.
    EXPECT_TRUE(SameLines(Case.Lines, Out.Lines))
        << InfoOf(Case.Search).Name << " on " << ::testing::PrintToString(Case.Calls);
    EXPECT_TRUE(SameLines(Case.Trace, Out.Trace))
        << InfoOf(Case.Search).Name << " on " << ::testing::PrintToString(Case.Calls);
  }
}

}  // namespace
}  // namespace vorantis::testing
