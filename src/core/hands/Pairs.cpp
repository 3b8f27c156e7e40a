// SPDX-License-Identifier: GPL-3.0-or-later
// Pairs: entries with the same prefix letters and the same suffix (a family)
// whose full calls differ are partners. The whole family is written once, at
// the pass of its first member with a partner: the first partner found, that
// member, then the family's other calls in index order, each unless the
// results hold it already. Later passes of the family add only a separator
// if the last line is not one already.
//
// Families and their different calls are found once, up front, so each pass
// costs the size of its own family instead of a scan of the whole index.
#include <cstdint>
#include <string_view>
#include <vector>

#include "hands/ResultLines.h"
#include "hands/SearchPasses.h"
#include "hands/Searches.h"
#include "text/EntryTable.h"
#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis {
namespace {

constexpr std::uint32_t kNone = EntryTable::kNone;
// How many entries ahead the slots of a look-up are fetched.
constexpr std::uint32_t kAhead = 8;

class Families {
 public:
  explicit Families(const CallIndex& index)
      : index_(index),
        familyOf_(index.Count()),
        nextCall_(index.Count(), kNone),
        lastCall_(index.Count(), kNone),
        state_(index.Count(), kUnknown) {
    EntryTable families(index.Count());
    EntryTable calls(index.Count());
    // The keys are hashed first, in one pass over the index, so that the
    // slots of the entries a few places on can be fetched meanwhile.
    std::vector<std::size_t> familyHash(index.Count());
    std::vector<std::size_t> callHash(index.Count());
    for (std::uint32_t k = 0; k < index.Count(); ++k) {
      TextHash key;
      key.Add(index.PrefixLetterList[k]).Add(index.SuffixList[k]);
      familyHash[k] = key.Value();
      callHash[k] = key.Add(index.PrefixList[k]).Value();
    }
    for (std::uint32_t k = 0; k < index.Count(); ++k) {
      if (k + kAhead < index.Count()) {
        families.Prefetch(familyHash[k + kAhead]);
        calls.Prefetch(callHash[k + kAhead]);
      }
      const std::uint32_t family = families.FindOrAdd(familyHash[k], k, [&](std::uint32_t other) {
        return index.PrefixLetterList[other] == index.PrefixLetterList[k] &&
               index.SuffixList[other] == index.SuffixList[k];
      });
      familyOf_[k] = family;
      // Within a family the suffix is fixed: the full calls differ exactly
      // when the prefixes do.
      const std::uint32_t call = calls.FindOrAdd(callHash[k], k, [&](std::uint32_t other) {
        return familyOf_[other] == family && index.PrefixList[other] == index.PrefixList[k];
      });
      if (call != k) continue;
      if (lastCall_[family] != kNone) nextCall_[lastCall_[family]] = k;
      lastCall_[family] = k;
    }
  }

  std::uint32_t FamilyOf(std::size_t entry) const { return familyOf_[entry]; }
  // The family's different full calls, each by its first entry, in index
  // order: Family itself, then the chain.
  std::uint32_t NextCall(std::uint32_t call) const { return nextCall_[call]; }

  // Whether the family's group has at least two lines: two calls that differ
  // even without regard to letter case.
  bool HasGroup(std::uint32_t family) {
    if (state_[family] == kUnknown) {
      state_[family] = kNoGroup;
      for (std::uint32_t call = nextCall_[family]; call != kNone; call = nextCall_[call])
        if (!SameTextIgnoringCase(index_.PrefixList[call], index_.PrefixList[family]))
          state_[family] = kGroup;
    }
    return state_[family] != kNoGroup;
  }
  bool Written(std::uint32_t family) const { return state_[family] == kWritten; }
  void MarkWritten(std::uint32_t family) { state_[family] = kWritten; }

 private:
  enum State : std::uint8_t { kUnknown, kNoGroup, kGroup, kWritten };
  const CallIndex& index_;
  std::vector<std::uint32_t> familyOf_;
  std::vector<std::uint32_t> nextCall_;
  std::vector<std::uint32_t> lastCall_;
  std::vector<State> state_;
};

void WriteFamily(const CallIndex& index, const Families& families, std::uint32_t family,
                 std::size_t member, ResultLines& results) {
  const std::string& ownPrefix = index.PrefixList[member];
  const std::uint32_t firstPartner =
      index.PrefixList[family] != ownPrefix ? family : families.NextCall(family);
  results.AddCallOnce(firstPartner);
  results.AddCallOnce(member);
  for (std::uint32_t call = family; call != kNone; call = families.NextCall(call))
    if (index.PrefixList[call] != ownPrefix) results.AddCallOnce(call);
}

}  // namespace

bool FindPairs(const CallIndex& Index, std::size_t InputCount, ProgressSink& Progress,
               ResultSink& Results) {
  SearchPasses passes(Progress, "Finding pairs", InputCount);
  Families families(Index);
  // Only the members of families with a group are ever written.
  std::vector<std::uint32_t> candidates;
  for (std::uint32_t k = 0; k < Index.Count(); ++k) {
    const std::uint32_t family = families.FamilyOf(k);
    if (families.NextCall(family) != kNone && families.HasGroup(family)) candidates.push_back(k);
  }
  ResultLines results(Index, Results, candidates);

  for (std::size_t j = 0; j < Index.Count(); ++j) {
    if (!passes.Begin()) return false;
    if (results.Stopped()) return true;
    const std::uint32_t family = families.FamilyOf(j);
    // One different call: no partner. Calls different only in letter case:
    // the group would hold a single line, which is not written.
    if (families.NextCall(family) == kNone || !families.HasGroup(family)) continue;
    if (!families.Written(family)) {
      WriteFamily(Index, families, family, j, results);
      families.MarkWritten(family);
    }
    results.CloseGroup();
  }
  return true;
}

}  // namespace vorantis
