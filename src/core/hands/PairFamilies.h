// SPDX-License-Identifier: GPL-3.0-or-later
// The families of the pair search: entries with the same prefix letters and
// the same suffix. A family is known by its first entry; its different full
// calls (within a family they differ exactly when the prefixes do) are
// chained from it in index order, each by its first entry. Filed a part at a
// time as Work goes, so that a front end can file them while it waits for
// the operator; the accessors tell them once Work has said it is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "hands/CallIndex.h"
#include "text/EntryTable.h"

namespace vorantis {

class PairFamilies {
 public:
  static constexpr std::uint32_t kNone = EntryTable::kNone;

  explicit PairFamilies(const CallIndex& Index);

  // Files about Budget more entries; true once all are filed and the
  // candidates known.
  bool Work(std::size_t Budget);
  bool Done() const { return looked_ == index_.Count(); }

  std::uint32_t FamilyOf(std::size_t Entry) const { return familyOf_[Entry]; }
  // The family's different full calls, each by its first entry, in index
  // order: Family itself, then the chain (kNone ends it).
  std::uint32_t NextCall(std::uint32_t Call) const { return nextCall_[Call]; }
  // Whether the family's group has at least two lines: two calls that
  // differ even without regard to letter case.
  bool HasGroup(std::uint32_t Family) const { return hasGroup_[Family]; }
  // The members of the families with a group, in index order: the only
  // entries the search can write.
  std::span<const std::uint32_t> Candidates() const { return candidates_; }

 private:
  void File(std::size_t first, std::size_t last);
  void FindCandidates(std::size_t first, std::size_t last);
  bool GroupOf(std::uint32_t family) const;

  const CallIndex& index_;
  std::vector<std::uint32_t> familyOf_;
  std::vector<std::uint32_t> nextCall_;
  std::vector<bool> hasGroup_;  // by family
  std::vector<std::uint32_t> candidates_;
  // While filing: the families and the different calls so far, and the
  // last call of each family, to chain the next one to it.
  EntryTable families_;
  EntryTable calls_;
  std::vector<std::uint32_t> lastCall_;
  std::size_t filed_ = 0;
  std::size_t looked_ = 0;  // entries whose family was looked at for a group
};

}  // namespace vorantis
