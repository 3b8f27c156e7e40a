// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/PairFamilies.h"

#include <algorithm>
#include <array>

#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis {
namespace {

// How many entries ahead the slots of a look-up are fetched.
constexpr std::size_t kAhead = 8;
// The keys of this many entries are hashed before they are filed: their
// hashes wait in a small buffer instead of a list as long as the index.
constexpr std::size_t kBatch = 1024;

struct KeyHashes {
  std::uint64_t Family;  // prefix letters and suffix
  std::uint64_t Call;    // the same and the prefix
};

KeyHashes HashesOf(const CallIndex& index, std::size_t k) {
  TextHash key;
  key.Add(index.PrefixLetterList[k]).Add(index.SuffixList[k]);
  const std::uint64_t family = key.Value();
  return {family, key.Add(index.PrefixList[k]).Value()};
}

}  // namespace

PairFamilies::PairFamilies(const CallIndex& Index)
    : index_(Index),
      familyOf_(Index.Count()),
      nextCall_(Index.Count(), kNone),
      hasGroup_(Index.Count()),
      families_(Index.Count()),
      calls_(Index.Count()),
      lastCall_(Index.Count(), kNone) {}

bool PairFamilies::Work(std::size_t Budget) {
  const std::size_t count = index_.Count();
  if (filed_ < count) {
    const std::size_t part = std::min(Budget, count - filed_);
    File(filed_, filed_ + part);
    filed_ += part;
    Budget -= part;
    if (filed_ < count) return false;
    families_ = EntryTable();
    calls_ = EntryTable();
    lastCall_ = std::vector<std::uint32_t>();
  }
  const std::size_t part = std::min(Budget, count - looked_);
  FindCandidates(looked_, looked_ + part);
  looked_ += part;
  return looked_ == count;
}

// The keys of the entries a few places on are hashed and their slots fetched
// while an entry is looked up.
void PairFamilies::File(std::size_t first, std::size_t last) {
  std::array<KeyHashes, kBatch> hashes;
  for (std::size_t batch = first; batch < last; batch += kBatch) {
    const std::size_t size = std::min(kBatch, last - batch);
    for (std::size_t i = 0; i < size; ++i) hashes[i] = HashesOf(index_, batch + i);
    for (std::size_t i = 0; i < size; ++i) {
      if (i + kAhead < size) {
        families_.Prefetch(hashes[i + kAhead].Family);
        calls_.Prefetch(hashes[i + kAhead].Call);
      }
      const auto k = static_cast<std::uint32_t>(batch + i);
      const std::uint32_t family =
          families_.FindOrAdd(hashes[i].Family, k, [&](std::uint32_t other) {
            return index_.PrefixLetterList[other] == index_.PrefixLetterList[k] &&
                   index_.SuffixList[other] == index_.SuffixList[k];
          });
      familyOf_[k] = family;
      const std::uint32_t call = calls_.FindOrAdd(hashes[i].Call, k, [&](std::uint32_t other) {
        return familyOf_[other] == family && index_.PrefixList[other] == index_.PrefixList[k];
      });
      if (call != k) continue;
      if (lastCall_[family] != kNone) nextCall_[lastCall_[family]] = k;
      lastCall_[family] = k;
    }
  }
}

// A family's first entry comes before its other members: its group is
// looked at there, once the whole index is filed.
void PairFamilies::FindCandidates(std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    const std::uint32_t family = familyOf_[k];
    if (family == k) hasGroup_[family] = GroupOf(family);
    if (hasGroup_[family]) candidates_.push_back(static_cast<std::uint32_t>(k));
  }
}

bool PairFamilies::GroupOf(std::uint32_t family) const {
  for (std::uint32_t call = nextCall_[family]; call != kNone; call = nextCall_[call])
    if (!SameTextIgnoringCase(index_.PrefixList[call], index_.PrefixList[family])) return true;
  return false;
}

}  // namespace vorantis
