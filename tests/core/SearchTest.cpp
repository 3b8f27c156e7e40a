// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "HandSearch.h"
#include "hands/CallIndex.h"
#include "support/CaseNames.h"
#include "support/RecordingProgress.h"
#include "support/SearchOutput.h"

namespace vorantis {
namespace {

using Lines = std::vector<std::string>;
using testing::ByCaseName;
using testing::RecordingProgress;

// Runs the hand searches over short lists of calls and compares the exact lines they write, where
// "------" closes a group. The calls first become an index, the search then walks that index while
// it reports to a progress sink, and its lines come back in an output object or go to a result
// sink. Table cases fix the rules and the order of each search. The tests after them cover the
// trace, repeated runs, the steps and questions of a long search, cancelling, and an output that
// fails midway.
CallIndex IndexOf(const Lines& calls) {
  CallIndex index;
  BuildCallIndex(calls, index);
  return index;
}

Lines SearchLines(HandSearch search, const Lines& calls) {
  NullProgress progress;
  return RunHandSearch(search, IndexOf(calls), calls.size(), progress).Lines;
}

// The name labels the case in the test's own name, so it must differ from the others in its suite.
// The expected lines are compared in order and include the separators.
struct SearchCase {
  const char* Name;
  HandSearch search;
  Lines calls;
  Lines expected;
};

class HandSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(HandSearchTest, WritesTheExpectedLines) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(SearchLines(c.search, c.calls), c.expected) << InfoOf(c.search).Name;
}

// A family shares prefix and suffix, with the digits left out of the comparison: Q7XZ, R7XY and
// QA7XY each differ from Q7XY in more than that. A group opens with the second member logged, then
// the first, then the rest in log order, so Q5XY, Q7XY, Q9XY gives Q7XY, Q5XY, Q9XY. Groups follow
// the order in which the families first appear. What comes after the suffix letters is dropped,
// which makes Q7XY2 a repeat of Q7XY.
INSTANTIATE_TEST_SUITE_P(
    Pairs, HandSearchTest,
    ::testing::Values(SearchCase{"no calls", HandSearch::Pairs, {}, {}},
                      SearchCase{"no two calls differ only in the digit",
                                 HandSearch::Pairs,
                                 {"Q7XY", "Q7XZ", "R7XY", "QA7XY"},
                                 {}},
                      SearchCase{"three calls of one family",
                                 HandSearch::Pairs,
                                 {"Q5XY", "Q7XY", "Q9XY"},
                                 {"Q7XY", "Q5XY", "Q9XY", "------"}},
                      SearchCase{"a repeated full call counts once",
                                 HandSearch::Pairs,
                                 {"Q7XY", "Q7XY2", "Q5XY"},
                                 {"Q5XY", "Q7XY", "------"}},
                      SearchCase{"two families",
                                 HandSearch::Pairs,
                                 {"Q5XY", "Q7XY", "R1AB", "R2AB"},
                                 {"Q7XY", "Q5XY", "------", "R2AB", "R1AB", "------"}},
                      // Empty suffixes pair like any other: the full calls are the prefixes.
                      SearchCase{"empty suffixes pair like any other",
                                 HandSearch::Pairs,
                                 {"Q7/", "Q5-"},
                                 {"Q5", "Q7", "------"}},
                      SearchCase{"a later member after the group of another family",
                                 HandSearch::Pairs,
                                 {"Q5XY", "R1AB", "Q7XY", "R2AB", "Q5XY2"},
                                 {"Q7XY", "Q5XY", "------", "R2AB", "R1AB", "------"}},
                      // Calls are written as logged, with every digit: S53MM and S57MM pair,
                      // and calls that differ in a later digit are not merged.
                      SearchCase{"calls keep every digit",
                                 HandSearch::Pairs,
                                 {"S53MM", "S57MM", "S5MM", "Q12XY", "Q13XY"},
                                 {"S57MM", "S53MM", "S5MM", "------", "Q13XY", "Q12XY", "------"}}),
    ByCaseName());

// These two searches write plain lines without separators. Calls are ordered by their letters
// first and by log order within equal letters: Q8BBB is logged first but comes after both AAA
// calls, and Q7AAA stays ahead of Q2AAA. The suffix must have exactly three letters. A straight
// runs upwards without a gap and does not wrap, so CBA, ABD and YZA are left out. Lower case
// counts as upper case, so q7aaa3 repeats Q7AAA, while Q77AAA is a call of its own.
INSTANTIATE_TEST_SUITE_P(ThreeLetterHands, HandSearchTest,
                         ::testing::Values(SearchCase{"three of a kind in pattern order",
                                                      HandSearch::ThreeOfAKind,
                                                      {"Q8BBB", "Q7AAA", "Q2AAA"},
                                                      {"Q7AAA", "Q2AAA", "Q8BBB"}},
                                           SearchCase{"no three equal letters",
                                                      HandSearch::ThreeOfAKind,
                                                      {"Q7AA", "Q7AAAA", "Q7ABC"},
                                                      {}},
                                           SearchCase{"three of a kind each call once",
                                                      HandSearch::ThreeOfAKind,
                                                      {"Q7AAA", "Q7AAA2", "q7aaa3"},
                                                      {"Q7AAA"}},
                                           SearchCase{"three of a kind with a longer digit run",
                                                      HandSearch::ThreeOfAKind,
                                                      {"Q7AAA", "Q77AAA"},
                                                      {"Q7AAA", "Q77AAA"}},
                                           SearchCase{"straights in pattern order",
                                                      HandSearch::Straights,
                                                      {"Q1XYZ", "Q2ABC", "Q3CBA", "Q4YZA", "Q5ABD",
                                                       "Q6ABC"},
                                                      {"Q2ABC", "Q6ABC", "Q1XYZ"}}),
                         ByCaseName());

// A pattern counts wherever it stands in the suffix: XAB holds AB at its end, BAX holds BA at its
// start. At least three different full calls must share it. A call is listed once in a group even
// when it holds the pattern twice, as Q1ABAB does with AB. Within a group the calls keep their log
// order.
INSTANTIATE_TEST_SUITE_P(
    Flushes, HandSearchTest,
    ::testing::Values(
        SearchCase{"no pattern held by three calls", HandSearch::Flushes, {"Q1A", "Q2B", "Q3"}, {}},
        SearchCase{"four calls share AB",
                   HandSearch::Flushes,
                   {"Q1XAB", "Q2AB", "Q3ZAB", "Q4AB"},
                   {"Q1XAB", "Q2AB", "Q3ZAB", "Q4AB", "------"}},
        // Two calls only: nothing. The same full call twice counts once.
        SearchCase{"two calls only one of them twice",
                   HandSearch::Flushes,
                   {"Q7ABC", "Q7ABC2", "Q8BC"},
                   {}},
        // A group belongs to one pattern: ABAB holds AB and BA, each its own group.
        SearchCase{"each pattern makes its own group",
                   HandSearch::Flushes,
                   {"Q1ABAB", "Q2BA", "Q3AB", "Q4BAX", "Q5XAB"},
                   {"Q1ABAB", "Q3AB", "Q5XAB", "------", "Q1ABAB", "Q2BA", "Q4BAX", "------"}}),
    ByCaseName());

// Calls taking part have four characters with letters in the first two places. They are grouped by
// digit and first letter, then lined up by second letter; the last character plays no role. A
// stretch needs three calls, not three different letters, so KA7X, KA7Y and KB7X are enough. From
// KB7X to KE7X the letters C and D are missing and the stretch still holds. KA12 is listed under 1
// and again under 2, which is why its group appears twice.
INSTANTIATE_TEST_SUITE_P(
    StraightFlushes, HandSearchTest,
    ::testing::Values(
        SearchCase{"neighbouring second letters",
                   HandSearch::StraightFlushes,
                   {"KA7X", "KB7X", "KD7X"},
                   {"KA7X", "KB7X", "KD7X", "------"}},
        SearchCase{"one missing letter between calls",
                   HandSearch::StraightFlushes,
                   {"KA7X", "KC7X", "KE7X"},
                   {"KA7X", "KC7X", "KE7X", "------"}},
        SearchCase{"two calls are too few", HandSearch::StraightFlushes, {"KA7X", "KB7X"}, {}},
        SearchCase{"two calls share a second letter",
                   HandSearch::StraightFlushes,
                   {"KA7X", "KA7Y", "KB7X"},
                   {"KA7X", "KA7Y", "KB7X", "------"}},
        SearchCase{"two missing letters do not cut the stretch",
                   HandSearch::StraightFlushes,
                   {"KA7X", "KB7X", "KE7X"},
                   {"KA7X", "KB7X", "KE7X", "------"}},
        // The stretch still open after Z is written too.
        SearchCase{"the stretch open after Z",
                   HandSearch::StraightFlushes,
                   {"KX7A", "KY7A", "KZ7A"},
                   {"KX7A", "KY7A", "KZ7A", "------"}},
        SearchCase{"all 26 second letters",
                   HandSearch::StraightFlushes,
                   {"KA7A", "KB7A", "KC7A", "KD7A", "KE7A", "KF7A", "KG7A", "KH7A", "KI7A",
                    "KJ7A", "KK7A", "KL7A", "KM7A", "KN7A", "KO7A", "KP7A", "KQ7A", "KR7A",
                    "KS7A", "KT7A", "KU7A", "KV7A", "KW7A", "KX7A", "KY7A", "KZ7A"},
                   {"KA7A", "KB7A", "KC7A", "KD7A", "KE7A", "KF7A", "KG7A", "KH7A", "KI7A",
                    "KJ7A", "KK7A", "KL7A", "KM7A", "KN7A", "KO7A", "KP7A", "KQ7A", "KR7A",
                    "KS7A", "KT7A", "KU7A", "KV7A", "KW7A", "KX7A", "KY7A", "KZ7A", "------"}},
        // Three- and five-character calls, and a digit in second place, never take part.
        SearchCase{"other lengths and a digit second take no part",
                   HandSearch::StraightFlushes,
                   {"KA7", "KB7XY", "K7AB", "KC7X"},
                   {}},
        // Groups by digit first, then lead letters A, K, N, W.
        SearchCase{"groups by digit then lead letter",
                   HandSearch::StraightFlushes,
                   {"WA7X", "WB7X", "WC7X", "NA2X", "NB2X", "NC2X", "AA7X", "AB7X", "AC7X"},
                   {"NA2X", "NB2X", "NC2X", "------", "AA7X", "AB7X", "AC7X", "------", "WA7X",
                    "WB7X", "WC7X", "------"}},
        // KA12 keeps its whole digit run: four characters holding 1 and 2.
        SearchCase{"four characters with two digits count for each",
                   HandSearch::StraightFlushes,
                   {"KA12", "KB12", "KC12"},
                   {"KA12", "KB12", "KC12", "------", "KA12", "KB12", "KC12", "------"}},
        SearchCase{"a five-character call with a digit run",
                   HandSearch::StraightFlushes,
                   {"KA123", "KB123", "KC123"},
                   {}}),
    ByCaseName());

// A call leads a group when others with the same first digit and the same first two suffix letters
// have a third letter one to four places later. XAB reaches XAD (two on) and XAF (four on), XAD
// then leads with XAF, and XAF finds nobody. XAG is five places from XAB and too far. The first
// digit counts even inside a prefix: 3Q7XAB goes with Q3XAC, not with Q7XAC. A partner's suffix
// may be longer than three letters, but Q7XA has no third letter to compare.
INSTANTIATE_TEST_SUITE_P(
    RoyalFlushes, HandSearchTest,
    ::testing::Values(SearchCase{"no calls", HandSearch::RoyalFlushes, {}, {}},
                      SearchCase{"each call with the calls one to four letters on",
                                 HandSearch::RoyalFlushes,
                                 {"Q7XAB", "Q7XAD", "Q7XAF"},
                                 {"Q7XAB", "Q7XAD", "Q7XAF", "------", "Q7XAD", "Q7XAF", "------"}},
                      SearchCase{"a call leads only when a partner follows its letter",
                                 HandSearch::RoyalFlushes,
                                 {"Q7XAC", "Q7XAB"},
                                 {"Q7XAB", "Q7XAC", "------"}},
                      SearchCase{"no partner within reach",
                                 HandSearch::RoyalFlushes,
                                 {"Q7XAB", "Q7XAG", "Q2XAC", "Q7YAC"},
                                 {}},
                      SearchCase{"partners share the first digit not the prefix",
                                 HandSearch::RoyalFlushes,
                                 {"3Q7XAB", "Q3XAC", "Q7XAC"},
                                 {"3Q7XAB", "Q3XAC", "------"}},
                      SearchCase{"a longer suffix is a partner",
                                 HandSearch::RoyalFlushes,
                                 {"Q7XAB", "Q7XACD", "Q7XA"},
                                 {"Q7XAB", "Q7XACD", "------"}},
                      SearchCase{"the last letters of the alphabet",
                                 HandSearch::RoyalFlushes,
                                 {"Q7XAY", "Q7XAZ"},
                                 {"Q7XAY", "Q7XAZ", "------"}},
                      // Partners in index order, not in the order of their third letters.
                      SearchCase{"partners in index order",
                                 HandSearch::RoyalFlushes,
                                 {"Q7XAE", "Q7XAC", "Q7XAB", "Q7XAD"},
                                 {"Q7XAC", "Q7XAE", "Q7XAD", "------", "Q7XAB", "Q7XAE", "Q7XAC",
                                  "Q7XAD", "------", "Q7XAD", "Q7XAE", "------"}}),
    ByCaseName());

// A trace line needs a suffix of exactly three letters starting with CA, so Q7CA and Q7CABD leave
// none. It does not need a partner: no call here has one. The number is the first digit of the
// call, 3 for 3Q5CAZ and 5 for S53CAB.
TEST(RoyalFlushes, LeavesATraceLineForEveryStemCa) {
  const CallIndex index = IndexOf({"Q7CAB", "Q7CA", "Q7CABD", "3Q5CAZ", "S53CAB"});
  NullProgress progress;
  const SearchOutput output = RunHandSearch(HandSearch::RoyalFlushes, index, 5, progress);
  EXPECT_EQ(output.Trace, (Lines{"Q7CAB 7 CA", "3Q5CAZ 3 CA", "S53CAB 5 CA"}));
}

// Each run builds its own index, so a difference would come from state kept outside it. The calls
// hold a pair, three equal letters, a straight, a straight flush and a royal flush, so those
// searches compare real lines and not two empty lists.
TEST(HandSearches, RunningTwiceGivesTheSameLines) {
  const Lines calls{"Q5XY", "Q7XY", "Q7AAA", "Q8ABC", "KA7X", "KB7X", "KC7X", "Q7XAB", "Q7XAC"};
  for (const HandSearchInfo& info : kHandSearches)
    EXPECT_EQ(SearchLines(info.Id, calls), SearchLines(info.Id, calls)) << info.Name;
}

// 26 families of two calls each, so every pass from the first writes a group.
Lines ManyPairs() {
  Lines calls;
  // The two calls of a family are logged next to each other, Q1XA, Q2XA, Q1XB and so on, so family
  // k holds entries 2k and 2k + 1. The cancel test counts its groups from this order.
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char digit : {'1', '2'}) calls.push_back(std::string("Q") + digit + "X" + a);
  return calls;
}

TEST(ProgressOfLongSearches, StepsEveryPassAndAsksEveryEleventh) {
  const Lines calls = ManyPairs();
  const CallIndex index = IndexOf(calls);
  // The total passed in is three more than the 52 calls, which tells the two numbers apart: the
  // phase shows the caller's 55, while the steps follow the 52 entries. 52 / 11 rounds down to 4
  // questions. The royal-flush search finds nothing in these two-letter suffixes and must still
  // report all its steps.
  for (HandSearch search : {HandSearch::Pairs, HandSearch::RoyalFlushes}) {
    RecordingProgress progress;
    RunHandSearch(search, index, calls.size() + 3, progress);
    ASSERT_EQ(progress.Phases.size(), 1u);
    EXPECT_EQ(progress.Phases[0].Total, calls.size() + 3);
    EXPECT_EQ(progress.Steps, calls.size());
    EXPECT_EQ(progress.Questions, calls.size() / 11);
    EXPECT_EQ(progress.MessageRuns, calls.size() / 11);
  }
  RecordingProgress progress;
  RunHandSearch(HandSearch::Pairs, index, calls.size(), progress);
  EXPECT_EQ(progress.Phases[0].Caption, "Finding pairs");
  // A fresh recorder makes Phases[0] the phase of the next run, not the one of the pairs search.
  progress = RecordingProgress();
  RunHandSearch(HandSearch::RoyalFlushes, index, calls.size(), progress);
  EXPECT_EQ(progress.Phases[0].Caption, "Finding royal flushes");
}

TEST(ProgressOfLongSearches, CancelStopsBeforeThePassAndKeepsWholeGroups) {
  const Lines calls = ManyPairs();
  RecordingProgress progress(2);  // answered at pass 22
  const SearchOutput output =
      RunHandSearch(HandSearch::Pairs, IndexOf(calls), calls.size(), progress);
  // A group is written whole at the pass of its first member. Entries 0, 2, up to 20 each open a
  // family, which makes eleven groups of two calls and a separator. The last one already contains
  // entry 21, although the pass of that entry never ran.
  EXPECT_TRUE(output.Cancelled);
  // Passes 1 to 21 ran: the families of entries 0 to 20, eleven groups.
  ASSERT_EQ(output.Lines.size(), 11u * 3);
  EXPECT_EQ(output.Lines.back(), "------");
  // Pass 22 is counted before its question is answered, so the step shows even though the pass did
  // no work.
  EXPECT_EQ(progress.Steps, 22u);
}

// A sink whose output fails after Room lines.
class FailingSink : public ResultSink {
 public:
  explicit FailingSink(std::size_t Room) : room_(Room) {}
  // Lines are still counted once the room is used up, so the count shows how far a search went on
  // after the failure. Trace lines are not counted.
  void AddCall(std::size_t) override { ++lines_; }
  void AddSeparator() override { ++lines_; }
  void AddTrace(std::string_view) override {}
  // Turns true with the line that fills the room, so a room of 10 reports the stop right after the
  // tenth line.
  bool Stopped() const override { return lines_ >= room_; }
  std::size_t Lines() const { return lines_; }

 private:
  std::size_t room_;
  std::size_t lines_ = 0;
};

// The searches that write many lines per call stop soon after the output
// failed: within the group they were writing.
TEST(HandSearches, FlushesAndRoyalFlushesEndSoonAfterTheirOutputFailed) {
  // A hundred prefixes with the suffixes XAB to XAE: each call a royal-flush
  // partner of many, every suffix in several flushes.
  Lines calls;
  // The two letters after Q come from the tens and units of i, so i = 37 gives QDH7XAB, and the
  // 400 calls all differ. They share the digit 7 and the letters XA, so each XAB call has the 300
  // calls in XAC, XAD and XAE as partners.
  for (char suffixEnd = 'B'; suffixEnd <= 'E'; ++suffixEnd)
    for (int i = 0; i < 100; ++i)
      calls.push_back(std::string{'Q', static_cast<char>('A' + i / 10),
                                  static_cast<char>('A' + i % 10), '7', 'X', 'A', suffixEnd});
  const CallIndex index = IndexOf(calls);
  for (HandSearch search : {HandSearch::Flushes, HandSearch::RoyalFlushes}) {
    NullProgress progress;
    // This run never fills its room and gives the full line count to measure the failing run
    // against.
    FailingSink unlimited(SIZE_MAX);
    RunHandSearch(search, index, calls.size(), progress, unlimited);
    FailingSink failing(10);
    // The run returns true here although its output stopped early.
    EXPECT_TRUE(RunHandSearch(search, index, calls.size(), progress, failing))
        << InfoOf(search).Name;
    // The search need not end exactly at line ten, but it must write less than a quarter of the
    // full output.
    EXPECT_LT(failing.Lines() * 4, unlimited.Lines()) << InfoOf(search).Name;
  }
}

}  // namespace
}  // namespace vorantis
