// SPDX-License-Identifier: GPL-3.0-or-later
// The entries whose suffix is exactly one of the three-letter patterns of a
// hand: AAA to ZZZ (three of a kind) and ABC to XYZ (straights), pattern by
// pattern in alphabetical order, in index order within a pattern. Every
// suffix is read once for both hands; sorted a part at a time as Work goes,
// and told once Work has said it is done.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "hands/CallIndex.h"

namespace vorantis {

class ThreeLetterBuckets {
 public:
  explicit ThreeLetterBuckets(const CallIndex& Index) : index_(Index) {}

  // Sorts about Budget more entries; true once all are.
  bool Work(std::size_t Budget);
  bool Done() const { return sorted_ == index_.Count(); }

  std::span<const std::uint32_t> ThreeOfAKind() const { return threeOfAKind_.Entries; }
  std::span<const std::uint32_t> Straights() const { return straights_.Entries; }

 private:
  struct Hand {
    // While sorting, each pattern's entries; then all of them in pattern order.
    std::array<std::vector<std::uint32_t>, 26> ByPattern;
    std::vector<std::uint32_t> Entries;
    void Join();
  };

  const CallIndex& index_;
  Hand threeOfAKind_;
  Hand straights_;
  std::size_t sorted_ = 0;
};

}  // namespace vorantis
