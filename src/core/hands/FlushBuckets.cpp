// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/FlushBuckets.h"

#include <algorithm>
#include <string>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

std::size_t LetterNumber(char c) {
  return static_cast<std::size_t>(c - 'A');
}

}  // namespace

FlushBuckets::FlushBuckets(const CallIndex& Index) : index_(Index), buckets_(kPatterns) {}

bool FlushBuckets::Work(std::size_t Budget) {
  // Budget is capped by the entries left before it is added, so even a huge one cannot overflow
  // the sum.
  const std::size_t last = sorted_ + std::min(Budget, index_.Count() - sorted_);
  for (std::size_t k = sorted_; k < last; ++k) {
    const std::string& suffix = index_.SuffixList[k];
    for (std::size_t i = 0; i + 1 < suffix.size(); ++i) {
      if (!IsCapitalChar(suffix[i]) || !IsCapitalChar(suffix[i + 1])) continue;
      // XYZ goes under XY, 23 * 26 + 24 = 622, and YZ, 649.
      auto& bucket = buckets_[LetterNumber(suffix[i]) * kLetters + LetterNumber(suffix[i + 1])];
      // Entries come in rising order, so looking at the last one suffices: AAA meets AA twice but
      // is filed once.
      if (bucket.empty() || bucket.back() != k) bucket.push_back(static_cast<std::uint32_t>(k));
    }
  }
  sorted_ = last;
  return sorted_ == index_.Count();
}

}  // namespace vorantis
