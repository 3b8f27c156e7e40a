// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/PreparedIndex.h"

namespace vorantis {

void PreparedIndex::Reset() {
  families_.reset();
  classes_.reset();
  flushes_.reset();
  threeLetters_.reset();
  straightFlushes_.reset();
  royalFlushes_.reset();
}

namespace {

// Works on Part when it is not done yet: false then, as the parts after it
// wait for the next call.
template <class Part>
bool Done(std::optional<Part>& part, const CallIndex& index, std::size_t budget) {
  if (!part) part.emplace(index);
  if (part->Done()) return true;
  part->Work(budget);
  return false;
}

}  // namespace

// One part a call, so that each call's work stays within the budget.
bool PreparedIndex::Work(std::size_t Budget) {
  return Done(families_, index_, Budget) && Done(classes_, index_, Budget) &&
         Done(threeLetters_, index_, Budget) && Done(flushes_, index_, Budget) &&
         Done(straightFlushes_, index_, Budget) && Done(royalFlushes_, index_, Budget);
}

}  // namespace vorantis
