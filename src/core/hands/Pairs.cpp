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
#include <algorithm>
#include <array>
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
        state_(index.Count(), kUnknown) {
    EntryTable families(index.Count());
    EntryTable calls(index.Count());
    // The last call of each family so far, to chain the next one to it.
    std::vector<std::uint32_t> lastCall(index.Count(), kNone);
    // The keys of the entries a few places on are hashed and their slots
    // fetched while an entry is looked up; the hashes wait in a small ring
    // instead of a list as long as the index.
    std::array<KeyHashes, kAhead> ahead{};
    const std::uint32_t count = static_cast<std::uint32_t>(index.Count());
    for (std::uint32_t k = 0; k < std::min(kAhead, count); ++k) ahead[k] = Hash(k);
    for (std::uint32_t k = 0; k < count; ++k) {
      const KeyHashes hashes = ahead[k % kAhead];
      if (k + kAhead < count) {
        ahead[k % kAhead] = Hash(k + kAhead);
        families.Prefetch(ahead[k % kAhead].Family);
        calls.Prefetch(ahead[k % kAhead].Call);
      }
      const std::uint32_t family = families.FindOrAdd(hashes.Family, k, [&](std::uint32_t other) {
        return index.PrefixLetterList[other] == index.PrefixLetterList[k] &&
               index.SuffixList[other] == index.SuffixList[k];
      });
      familyOf_[k] = family;
      // Within a family the suffix is fixed: the full calls differ exactly
      // when the prefixes do.
      const std::uint32_t call = calls.FindOrAdd(hashes.Call, k, [&](std::uint32_t other) {
        return familyOf_[other] == family && index.PrefixList[other] == index.PrefixList[k];
      });
      if (call != k) continue;
      if (lastCall[family] != kNone) nextCall_[lastCall[family]] = k;
      lastCall[family] = k;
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
  struct KeyHashes {
    std::uint64_t Family;  // prefix letters and suffix
    std::uint64_t Call;    // the same and the prefix
  };
  KeyHashes Hash(std::uint32_t k) const {
    TextHash key;
    key.Add(index_.PrefixLetterList[k]).Add(index_.SuffixList[k]);
    const std::uint64_t family = key.Value();
    return {family, key.Add(index_.PrefixList[k]).Value()};
  }

  const CallIndex& index_;
  std::vector<std::uint32_t> familyOf_;
  std::vector<std::uint32_t> nextCall_;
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
