// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers the full calls of an index so that calls equal without regard to
// letter case share a number. The searches then answer "is this call
// already listed?" with an array look-up instead of a scan of their lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "hands/CallIndex.h"

namespace vorantis {

class FullCallClasses {
 public:
  explicit FullCallClasses(const CallIndex& Index);
  // Only among Entries (a search that can write no others): Of() tells only
  // theirs.
  FullCallClasses(const CallIndex& Index, std::span<const std::uint32_t> Entries);
  std::uint32_t Of(std::size_t Entry) const { return classOf_[Entry]; }
  std::size_t Count() const { return count_; }

 private:
  void Number(const CallIndex& index, std::span<const std::uint32_t> entries);
  std::vector<std::uint32_t> classOf_;
  std::size_t count_ = 0;
};

}  // namespace vorantis
