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
#include "text/EntryTable.h"

namespace vorantis {

class FullCallClasses {
 public:
  // The classes of every entry of Index, numbered a part at a time as Work
  // goes (in index order, so that the numbers do not depend on the parts):
  // Of() and Count() tell them once Work has said it is done.
  explicit FullCallClasses(const CallIndex& Index);
  // Only among Entries (a search that can write no others), all at once:
  // Of() tells only theirs, and Work has nothing to do.
  FullCallClasses(const CallIndex& Index, std::span<const std::uint32_t> Entries);

  // Numbers about Budget more entries of the index; true once all are.
  bool Work(std::size_t Budget);
  bool Done() const { return numbered_ == index_->Count(); }

  std::uint32_t Of(std::size_t Entry) const { return classOf_[Entry]; }
  std::size_t Count() const { return count_; }

 private:
  void Number(std::span<const std::uint32_t> entries);

  const CallIndex* index_;
  std::vector<std::uint32_t> classOf_;
  std::size_t count_ = 0;
  // While Work numbers the index: the first entry of each class so far, and
  // how many entries are numbered.
  EntryTable firstOfClass_;
  std::size_t numbered_ = 0;
};

}  // namespace vorantis
