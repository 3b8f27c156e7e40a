// SPDX-License-Identifier: GPL-3.0-or-later
// The royal flushes' buckets: the entries with a suffix of three or more
// letters ordered by their bucket key (first two suffix letters, first digit
// of the prefix, third letter), by a stable radix sort, so index order is
// kept within a bucket: each bucket is a run of the order. Buckets of one
// stem and digit then follow one another by third letter, and the buckets
// one to four letters after an entry's own are the next few runs. Sorted as
// Work goes (the keys a part at a time, then the order at once); Partners and
// FirstDigitOf tell them once Work has said it is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "hands/CallIndex.h"

namespace vorantis {

class RoyalFlushBuckets {
 public:
  explicit RoyalFlushBuckets(const CallIndex& Index);

  // Keys about Budget more entries (then sorts them all); true once sorted.
  bool Work(std::size_t Budget);
  bool Done() const { return done_; }

  char FirstDigitOf(std::size_t Entry) const { return firstDigit_[Entry]; }
  // The entries whose suffix has exactly three letters, in index order: the
  // search's own.
  std::span<const std::uint32_t> ThreeLetterEntries() const { return threeLetters_; }

  // The partners of entry J (a three-letter suffix), in index order. They
  // depend only on J's bucket, so each bucket's are merged the first time
  // they are asked for and kept.
  std::span<const std::uint32_t> Partners(std::size_t J);

 private:
  static constexpr std::size_t kNotMerged = SIZE_MAX;

  struct Run {
    std::uint32_t Key;
    std::size_t Begin;  // in sorted_
    std::size_t End;
  };

  void SortByKey();
  void MergeRunsAfter(std::uint32_t run);

  const CallIndex& index_;
  std::vector<char> firstDigit_;
  std::vector<std::uint32_t> keys_;    // by entry, while sorting
  std::vector<std::uint32_t> sorted_;  // entries with three or more suffix letters
  std::vector<std::uint32_t> threeLetters_;
  std::size_t keyed_ = 0;
  bool done_ = false;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> runOf_;
  std::vector<std::size_t> partnersBegin_;  // by run
  std::vector<std::size_t> partnersEnd_;
  std::vector<std::uint32_t> partners_;
};

}  // namespace vorantis
