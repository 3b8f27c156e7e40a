// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/RoyalFlushBuckets.h"

#include <algorithm>
#include <array>
#include <string>

#include "hands/Searches.h"

namespace vorantis {
namespace {

// Groups entries by a 32-bit key and tells, for an entry, which others lie in the next few
// buckets. Work fills in keys over as many calls as the budget takes; the call that keys the last
// entry also sorts them and cuts the order into runs. Partners reads those runs, so it needs Work
// finished first. It merges a run's partners on first request into one shared list and remembers
// where they begin and end.
constexpr int kReach = 4;

// The unsigned char casts keep a negative char from sign-extending over the higher bytes. Suffix
// ABC with digit 1 gives 0x41423143.
std::uint32_t BucketKey(char first, char second, char digit, unsigned third) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(first)) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(second)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(digit)) << 8 | third;
}

}  // namespace

RoyalFlushBuckets::RoyalFlushBuckets(const CallIndex& Index)
    : index_(Index), firstDigit_(Index.Count()), keys_(Index.Count()), runOf_(Index.Count(), 0) {}

bool RoyalFlushBuckets::Work(std::size_t Budget) {
  if (done_) return true;
  const std::size_t last = keyed_ + std::min(Budget, index_.Count() - keyed_);
  for (std::size_t d = keyed_; d < last; ++d) {
    firstDigit_[d] = FirstDigit(index_.PrefixList[d]);
    const std::string& suffix = index_.SuffixList[d];
    // Shorter suffixes join no run, yet their runOf_ stays 0, a valid run number, so Partners must
    // not be asked about them.
    if (suffix.size() < 3) continue;
    keys_[d] =
        BucketKey(suffix[0], suffix[1], firstDigit_[d], static_cast<unsigned char>(suffix[2]));
    sorted_.push_back(static_cast<std::uint32_t>(d));
    if (suffix.size() == 3) threeLetters_.push_back(static_cast<std::uint32_t>(d));
  }
  keyed_ = last;
  if (keyed_ < index_.Count()) return false;
  SortByKey();
  for (std::size_t at = 0; at < sorted_.size(); ++at) {
    if (at == 0 || keys_[sorted_[at]] != runs_.back().Key)
      runs_.push_back({keys_[sorted_[at]], at, at});
    ++runs_.back().End;
    runOf_[sorted_[at]] = static_cast<std::uint32_t>(runs_.size() - 1);
  }
  keys_ = std::vector<std::uint32_t>();
  partnersBegin_.assign(runs_.size(), kNotMerged);
  partnersEnd_.assign(runs_.size(), 0);
  done_ = true;
  return true;
}

std::span<const std::uint32_t> RoyalFlushBuckets::Partners(std::size_t J) {
  const std::uint32_t run = runOf_[J];
  if (partnersBegin_[run] == kNotMerged) {
    partnersBegin_[run] = partners_.size();
    MergeRunsAfter(run);
    partnersEnd_[run] = partners_.size();
  }
  // The span points into partners_, which a merge for another bucket may reallocate: use it up
  // before asking for the next.
  return {partners_.data() + partnersBegin_[run], partnersEnd_[run] - partnersBegin_[run]};
}

void RoyalFlushBuckets::SortByKey() {
  std::vector<std::uint32_t> buffer(sorted_.size());
  for (int shift = 0; shift < 32; shift += 8) {
    std::array<std::size_t, 257> start{};
    // Counting one slot higher makes the running sums starting positions: two entries with byte 0
    // and one with byte 1 give start[1] = 2 and start[2] = 3.
    for (std::uint32_t d : sorted_) ++start[((keys_[d] >> shift) & 0xff) + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    for (std::uint32_t d : sorted_) buffer[start[(keys_[d] >> shift) & 0xff]++] = d;
    sorted_.swap(buffer);
  }
}

// Appends, in index order, the entries of the runs with the same stem and
// digit as Run and a third letter one to four codes after its own.
void RoyalFlushBuckets::MergeRunsAfter(std::uint32_t run) {
  const std::uint32_t key = runs_[run].Key;
  std::array<std::size_t, kReach> at{};
  std::array<std::size_t, kReach> end{};
  int lists = 0;
  for (std::size_t next = run + 1; next < runs_.size() && lists < kReach; ++next) {
    const std::uint32_t other = runs_[next].Key;
    // Keys ascend, so the first run out of range ends the scan: from third letter C, runs D to G
    // qualify and H stops it.
    if ((other >> 8) != (key >> 8) || (other & 0xff) > (key & 0xff) + kReach) break;
    at[lists] = runs_[next].Begin;
    end[lists] = runs_[next].End;
    ++lists;
  }
  for (;;) {  // merge of at most four runs, each in index order
    int from = -1;
    for (int i = 0; i < lists; ++i)
      if (at[i] < end[i] && (from < 0 || sorted_[at[i]] < sorted_[at[from]])) from = i;
    if (from < 0) return;
    partners_.push_back(sorted_[at[from]++]);
  }
}

}  // namespace vorantis
