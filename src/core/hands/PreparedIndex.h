// SPDX-License-Identifier: GPL-3.0-or-later
// What the searches work out from the index alone before they write a line:
// the pairs' families, the classes of the full calls, and the buckets of the
// flushes, the three-letter hands, the straight flushes and the royal
// flushes. They are kept beside the index, so
// that a search of the same calls again starts at its writing, and a front
// end can work them out while it waits for the operator (Work); each is
// finished when a search first asks for it, from where Work left it. None of
// them changes what a search writes, only when its work is done.
//
// The index must not change while a PreparedIndex of it lives, or until
// Reset.
#pragma once

#include <cstddef>
#include <optional>

#include "hands/CallIndex.h"
#include "hands/FlushBuckets.h"
#include "hands/FullCallClasses.h"
#include "hands/PairFamilies.h"
#include "hands/RoyalFlushBuckets.h"
#include "hands/StraightFlushBuckets.h"
#include "hands/ThreeLetterBuckets.h"

namespace vorantis {

class PreparedIndex {
 public:
  explicit PreparedIndex(const CallIndex& Index) : index_(Index) {}
  PreparedIndex(const PreparedIndex&) = delete;
  PreparedIndex& operator=(const PreparedIndex&) = delete;

  const CallIndex& Index() const { return index_; }
  // Forgets everything worked out: the index has changed.
  void Reset();

  // Works out about Budget entries' worth more, in the order of the
  // searches' buttons (the classes, which pairs and flushes share, right
  // after the pairs' families); true once everything is (a call that does
  // the last of it may still say false: the next says true).
  bool Work(std::size_t Budget);

  const PairFamilies& Families() { return Finished(families_); }
  const FullCallClasses& Classes() { return Finished(classes_); }
  // Whether the classes are worked out already (a search that needs only a
  // few of them numbers those itself otherwise).
  bool HasClasses() const { return classes_ && classes_->Done(); }
  const FlushBuckets& Flushes() { return Finished(flushes_); }
  const ThreeLetterBuckets& ThreeLetters() { return Finished(threeLetters_); }
  const StraightFlushBuckets& StraightFlushes() { return Finished(straightFlushes_); }
  // Not const: the partners of a bucket are merged when first asked for.
  RoyalFlushBuckets& RoyalFlushes() { return Finished(royalFlushes_); }

 private:
  template <class Part>
  Part& Finished(std::optional<Part>& part) {
    if (!part) part.emplace(index_);
    part->Work(static_cast<std::size_t>(-1));
    return *part;
  }

  const CallIndex& index_;
  std::optional<PairFamilies> families_;
  std::optional<FullCallClasses> classes_;
  std::optional<FlushBuckets> flushes_;
  std::optional<ThreeLetterBuckets> threeLetters_;
  std::optional<StraightFlushBuckets> straightFlushes_;
  std::optional<RoyalFlushBuckets> royalFlushes_;
};

}  // namespace vorantis
