// SPDX-License-Identifier: GPL-3.0-or-later
// The flushes' buckets: for each two-letter pattern AA, AB, ..., ZZ, the
// entries whose suffix holds it as neighbouring letters, in index order, each
// once. Every suffix is read once; sorted a part at a time as Work goes, and
// told by Entries once Work has said it is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "hands/CallIndex.h"

namespace vorantis {

class FlushBuckets {
 public:
  static constexpr std::size_t kLetters = 26;
  static constexpr std::size_t kPatterns = kLetters * kLetters;

  explicit FlushBuckets(const CallIndex& Index);

  // Sorts about Budget more entries; true once all are.
  bool Work(std::size_t Budget);
  bool Done() const { return sorted_ == index_.Count(); }

  // The entries of pattern Pattern: its first letter's number times
  // kLetters and its second's (0 for A).
  std::span<const std::uint32_t> Entries(std::size_t Pattern) const { return buckets_[Pattern]; }

 private:
  const CallIndex& index_;
  std::vector<std::vector<std::uint32_t>> buckets_;
  std::size_t sorted_ = 0;
};

}  // namespace vorantis
