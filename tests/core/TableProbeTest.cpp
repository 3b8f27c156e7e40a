// SPDX-License-Identifier: GPL-3.0-or-later
// The work of the look-up tables, counted in slots rather than timed: a clock
// cannot tell a table whose look-ups run down long chains on a fast machine
// (a hash cut to 32 bits homes every call in slot 0, and the import grows
// with the square of the distinct calls) from a good one on a slow machine.
// Over 200,000 distinct calls of each shape, a look-up reads on average at
// most kMeanBound slots and never more than kWorstBound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "hands/CallIndex.h"
#include "support/Random.h"
#include "text/DistinctCalls.h"
#include "text/EntryTable.h"
#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis {
namespace {

constexpr std::size_t kCalls = 200'000;
// 200,000 calls fill the input list's table (which doubles at three
// quarters full) and the searches' tables (made at most half full) to 0.38
// of their slots, where linear probing with a sound hash reads 1.31 slots
// for a call listed and 1.81 for a new one on average, and a chain of more
// than kWorstBound slots has a vanishing chance. (Just before it doubles,
// the input list reads 2.5 and 8.5.)
constexpr double kMeanBound = 1.5;
constexpr double kMeanNewBound = 2.0;
constexpr std::size_t kWorstBound = 64;

struct ProbeCounts {
  std::size_t LookUps = 0;
  std::size_t Slots = 0;
  std::size_t Worst = 0;

  void Add(std::size_t slots) {
    ++LookUps;
    Slots += slots;
    Worst = std::max(Worst, slots);
  }
  double Mean() const { return static_cast<double>(Slots) / static_cast<double>(LookUps); }
};

// The table is looked at as it fills, so that one whose look-ups run long
// fails at the first stage instead of taking hours to reach the last. Each
// stage fills the tables to the same fraction of their size as the last
// (0.38); the means are held to their bounds at the last, where 200,000
// look-ups average out chance, the earlier ones to the worst only.
constexpr std::size_t kStages[] = {1'560, 12'480, kCalls};

void ExpectShort(const ProbeCounts& counts, std::size_t stage, double meanBound, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_GT(counts.LookUps, 0u);
  if (stage == kCalls) {
    EXPECT_LE(counts.Mean(), meanBound) << counts.Slots << " slots for " << counts.LookUps;
  }
  EXPECT_LE(counts.Worst, kWorstBound);
}

// ----- Call shapes -------------------------------------------------------------

std::string LowerCase(std::string text) {
  for (char& c : text)
    if (IsCapitalChar(c)) c = static_cast<char>(c | 0x20);
  return text;
}

std::string Letters(std::size_t number, std::size_t count) {
  std::string letters(count, 'A');
  for (std::size_t i = count; i-- > 0; number /= 26)
    letters[i] = static_cast<char>('A' + number % 26);
  return letters;
}

// Calls as logs hold them: one or two prefix letters (or a digit and a
// letter), an area digit or two, one to four suffix letters, in either case.
std::vector<std::string> LoggedShapes(std::size_t count, std::uint32_t stream) {
  testing::Random random(stream);
  std::vector<std::string> calls;
  std::unordered_set<std::string> seen;
  while (calls.size() < count) {
    std::string call;
    if (random.Chance(10)) call.push_back(random.Letter('1', '9'));
    call.push_back(random.Letter('A', 'Z'));
    if (random.Chance(60)) call.push_back(random.Letter('A', 'Z'));
    call.push_back(random.Letter('0', '9'));
    if (random.Chance(5)) call.push_back(random.Letter('0', '9'));
    for (std::size_t n = 1 + random.Below(4); n > 0; --n) call.push_back(random.Letter('A', 'Z'));
    if (random.Chance(20)) call = LowerCase(call);
    if (seen.insert(UpperCaseStr(call)).second) calls.push_back(call);
  }
  return calls;
}

// Calls alike in all but a few bytes, as hostile logs write them: one head
// (the first eight bytes, which the input list's slots hold), one length,
// and the difference in the last four letters, after Filler letters.
std::vector<std::string> SameHeadShapes(std::size_t count, std::size_t filler) {
  std::vector<std::string> calls;
  for (std::size_t n = 0; n < count; ++n)
    calls.push_back("Q7" + std::string(filler, 'X') + Letters(n, 4));
  return calls;
}

// Calls of the hostile long-call shape: a long run of letters, the same in
// each, after prefixes that differ in their area digits only.
std::vector<std::string> AreaDigitShapes(std::size_t count) {
  std::vector<std::string> calls;
  for (std::size_t n = 0; n < count; ++n) {
    std::string call(1, 'Q');
    call.append(std::to_string(n)).append(40, 'Z');
    calls.push_back(call);
  }
  return calls;
}

struct Shape {
  const char* Name;
  std::vector<std::string> Calls;
};

std::vector<Shape> Shapes() {
  return {
      {"logged shapes", LoggedShapes(kCalls, 26)},
      {"same head, twelve bytes", SameHeadShapes(kCalls, 6)},
      {"same head, thirty bytes", SameHeadShapes(kCalls, 24)},
      {"area digits only", AreaDigitShapes(kCalls)},
  };
}

// Calls none of which the shape holds, of the same form.
std::vector<std::string> Absent(const std::vector<std::string>& calls) {
  std::vector<std::string> absent;
  for (std::size_t n = 0; n < calls.size(); n += 4) absent.push_back(calls[n] + "Q");
  return absent;
}

}  // namespace

namespace internal {

// Walks the input list's slots as its look-up does: from the call's home
// slot to the slot that holds it, or to an empty one.
struct TableProbes {
  static ProbeCounts Listed(DistinctCalls& table) {
    table.SettleWaiting();
    ProbeCounts counts;
    for (std::size_t line = 0; line < table.ends_.size(); ++line)
      counts.Add(Walk(table, table.Line(line), line + 1));
    return counts;
  }

  static ProbeCounts New(DistinctCalls& table, const std::vector<std::string>& calls) {
    table.SettleWaiting();
    ProbeCounts counts;
    for (const std::string& call : calls) counts.Add(Walk(table, call, 0));
    return counts;
  }

 private:
  // The slots read up to the one whose Line is Line (0: the first empty
  // one). The walk stops past kWorstBound slots, so that a table gone bad
  // fails the test in good time, and past the table when Line is not found.
  static std::size_t Walk(const DistinctCalls& table, std::string_view call, std::uint32_t line) {
    const std::size_t mask = table.slots_.size() - 1;
    std::size_t at = table.Home(table.HashOf(call));
    for (std::size_t read = 1; read <= kWorstBound; ++read, at = (at + 1) & mask) {
      const std::uint32_t held = table.slots_[at].Line;
      if (held == line) return read;
      if (held == 0) return table.slots_.size() + 1;
    }
    return kWorstBound + 1;
  }
};

}  // namespace internal

namespace {

TEST(TableProbes, InputListLookUpsReadFewSlots) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.Name);
    internal::DistinctCalls table;
    std::size_t added = 0;
    for (const std::size_t stage : kStages) {
      SCOPED_TRACE(stage);
      const std::vector<std::string> calls(shape.Calls.begin(), shape.Calls.begin() + stage);
      for (; added < stage; ++added) table.AddUnique(shape.Calls[added]);
      // Every call again in another letter case: nothing is added.
      for (const std::string& call : calls) table.AddUnique(LowerCase(call));
      ExpectShort(internal::TableProbes::Listed(table), stage, kMeanBound, "calls listed");
      ExpectShort(internal::TableProbes::New(table, Absent(calls)), stage, kMeanNewBound,
                  "new calls");
      if (HasFailure()) return;
    }
    EXPECT_EQ(table.TakeLines().size(), shape.Calls.size());
  }
}

// The searches file the index's entries by their full calls and by their
// families (prefix letters and suffix), each in a table of their own; the
// table's comparisons plus the empty slot that ends a new key's look-up are
// the slots it reads.
TEST(TableProbes, SearchTableLookUpsReadFewSlots) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.Name);
    CallIndex index;
    std::vector<std::string> upper;
    for (const std::string& call : shape.Calls) upper.push_back(UpperCaseStr(call));
    BuildCallIndex(upper, index);
    const auto fullCallHash = [&](std::uint32_t k) { return CaselessHash(index.FullCall(k)); };
    const auto familyHash = [&](std::uint32_t k) {
      return TextHash().Add(index.PrefixLetterList[k]).Add(index.SuffixList[k]).Value();
    };
    const auto sameFullCall = [&](std::uint32_t a, std::uint32_t b) {
      return index.FullCall(a) == index.FullCall(b);
    };
    const auto sameFamily = [&](std::uint32_t a, std::uint32_t b) {
      return index.PrefixLetterList[a] == index.PrefixLetterList[b] &&
             index.SuffixList[a] == index.SuffixList[b];
    };
    const auto file = [&](std::uint32_t count, std::size_t stage, auto hash, auto same,
                          const char* what) {
      EntryTable table(count);
      ProbeCounts first;
      for (std::uint32_t k = 0; k < count; ++k) {
        std::size_t compared = 0;
        const std::uint32_t found = table.FindOrAdd(hash(k), k, [&](std::uint32_t other) {
          ++compared;
          return same(other, k);
        });
        first.Add(compared + (found == k ? 1 : 0));
      }
      ExpectShort(first, stage, kMeanNewBound, what);
      ProbeCounts again;
      for (std::uint32_t k = 0; k < count; ++k) {
        std::size_t compared = 0;
        table.FindOrAdd(hash(k), k, [&](std::uint32_t other) {
          ++compared;
          return same(other, k);
        });
        again.Add(compared);
      }
      ExpectShort(again, stage, kMeanBound, what);
    };
    for (const std::size_t stage : kStages) {
      SCOPED_TRACE(stage);
      const auto entries = static_cast<std::uint32_t>(std::min(stage, index.Count()));
      file(entries, stage, fullCallHash, sameFullCall, "full calls");
      file(entries, stage, familyHash, sameFamily, "families");
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace vorantis
