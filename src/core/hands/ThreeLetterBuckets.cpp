// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/ThreeLetterBuckets.h"

#include <algorithm>
#include <string_view>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

// Sorts index entries by suffix into two hands, one for repeated letters and one for consecutive
// letters. Work advances through the index in steps of at most Budget entries and files each match
// under its first letter; the step that reaches the end joins the buckets into one list per hand.
// Until then the joined lists stay empty.
constexpr int kNoPattern = -1;

// The pattern number (its first letter, 0 for A) of a suffix, or kNoPattern.
int ThreeOfAKindPattern(std::string_view suffix) {
  if (suffix.size() != 3 || !IsCapitalChar(suffix[0])) return kNoPattern;
  if (suffix[1] != suffix[0] || suffix[2] != suffix[0]) return kNoPattern;
  return suffix[0] - 'A';
}

int StraightPattern(std::string_view suffix) {
  // X is the last letter with two after it: ABC gives 0 and XYZ gives 23.
  if (suffix.size() != 3 || suffix[0] < 'A' || suffix[0] > 'X') return kNoPattern;
  if (suffix[1] != suffix[0] + 1 || suffix[2] != suffix[0] + 2) return kNoPattern;
  return suffix[0] - 'A';
}

}  // namespace

bool ThreeLetterBuckets::Work(std::size_t Budget) {
  const std::size_t count = index_.Count();
  if (sorted_ == count) return true;
  // Taking the smaller value keeps last within the index, even for a huge Budget.
  const std::size_t last = sorted_ + std::min(Budget, count - sorted_);
  for (std::size_t k = sorted_; k < last; ++k) {
    const std::string_view suffix = index_.SuffixList[k];
    if (suffix.size() != 3) continue;
    const auto entry = static_cast<std::uint32_t>(k);
    if (const int pattern = ThreeOfAKindPattern(suffix); pattern != kNoPattern)
      threeOfAKind_.ByPattern[static_cast<std::size_t>(pattern)].push_back(entry);
    if (const int pattern = StraightPattern(suffix); pattern != kNoPattern)
      straights_.ByPattern[static_cast<std::size_t>(pattern)].push_back(entry);
  }
  sorted_ = last;
  if (sorted_ < count) return false;
  threeOfAKind_.Join();
  straights_.Join();
  return true;
}

void ThreeLetterBuckets::Hand::Join() {
  for (auto& bucket : ByPattern) {
    Entries.insert(Entries.end(), bucket.begin(), bucket.end());
    // Assigning a new vector frees the bucket's memory, which clear() would keep.
    bucket = std::vector<std::uint32_t>();
  }
}

}  // namespace vorantis
