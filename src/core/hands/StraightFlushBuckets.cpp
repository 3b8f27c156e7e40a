// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/StraightFlushBuckets.h"

#include <algorithm>
#include <string>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

std::size_t LeadIndex(char c) {
  const std::size_t at = LeadLetters.find(c);
  return at == std::string_view::npos ? LeadLetters.size() : at;
}

}  // namespace

// The index is scanned for the calls of four characters a part at a time;
// those are told apart all at once (they are few beside the index), then
// sorted a part at a time.
bool StraightFlushBuckets::Work(std::size_t Budget) {
  if (done_) return true;
  const std::size_t count = index_.Count();
  if (scanned_ < count) {
    const std::size_t last = scanned_ + std::min(Budget, count - scanned_);
    for (std::size_t k = scanned_; k < last; ++k)
      if (index_.PrefixList[k].size() + index_.SuffixList[k].size() == kCallLength)
        ofFour_.push_back(static_cast<std::uint32_t>(k));
    Budget -= last - scanned_;
    scanned_ = last;
    if (scanned_ < count) return false;
  }
  if (!classes_) {
    classes_.emplace(index_, ofFour_);
    for (auto& taken : taken_) taken.assign(classes_->Count(), 0);
  }
  const std::size_t last = sorted_ + std::min(Budget, ofFour_.size() - sorted_);
  for (; sorted_ < last; ++sorted_) Sort(ofFour_[sorted_]);
  if (sorted_ < ofFour_.size()) return false;
  // What the sorting needed is needed no more.
  ofFour_ = std::vector<std::uint32_t>();
  classes_.reset();
  taken_ = {};
  done_ = true;
  return true;
}

// The digits the call holds, a bit each: one look at its four characters
// instead of a search for each digit.
void StraightFlushBuckets::Sort(std::uint32_t entry) {
  const std::string call = index_.FullCall(entry);
  unsigned digits = 0;
  for (const char c : call)
    if (IsDigitChar(c)) digits |= 1u << (c - '0');
  for (std::size_t digit = 0; digit < kDigits; ++digit) {
    if ((digits >> digit & 1u) == 0) continue;
    char& isTaken = taken_[digit][classes_->Of(entry)];
    if (isTaken) continue;
    isTaken = 1;
    const std::size_t lead = LeadIndex(call[0]);
    if (lead < LeadLetters.size() && IsCapitalChar(call[1]))
      buckets_[digit][lead][static_cast<std::size_t>(call[1] - 'A')].push_back(entry);
  }
}

}  // namespace vorantis
