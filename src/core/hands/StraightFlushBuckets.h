// SPDX-License-Identifier: GPL-3.0-or-later
// The straight flushes' buckets: for each digit 0 to 9, each lead letter and
// each second letter A to Z, the four-character full calls that hold the
// digit, begin with the lead letter and have that second letter, in index
// order and each once without regard to letter case (once per digit).
// Sorted a part at a time as Work goes, and told by ByDigit once Work has
// said it is done.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "hands/CallIndex.h"
#include "hands/FullCallClasses.h"

namespace vorantis {

// The letters a straight-flush call may begin with.
inline constexpr std::string_view LeadLetters = "AKNW";

class StraightFlushBuckets {
 public:
  static constexpr std::size_t kDigits = 10;
  static constexpr std::size_t kLetters = 26;
  // Only full calls of this length can be candidates.
  static constexpr std::size_t kCallLength = 4;
  using SecondLetterBuckets = std::array<std::vector<std::uint32_t>, kLetters>;
  using LeadBuckets = std::array<SecondLetterBuckets, LeadLetters.size()>;

  explicit StraightFlushBuckets(const CallIndex& Index) : index_(Index) {}

  // Sorts about Budget more entries; true once all are.
  bool Work(std::size_t Budget);
  bool Done() const { return done_; }

  const std::array<LeadBuckets, kDigits>& ByDigit() const { return buckets_; }

 private:
  void Sort(std::uint32_t entry);

  const CallIndex& index_;
  // The entries of four characters, found first; then told apart and sorted.
  std::vector<std::uint32_t> ofFour_;
  std::size_t scanned_ = 0;
  std::optional<FullCallClasses> classes_;
  std::array<std::vector<char>, kDigits> taken_;  // by class, per digit
  std::size_t sorted_ = 0;
  std::array<LeadBuckets, kDigits> buckets_;
  bool done_ = false;
};

}  // namespace vorantis
