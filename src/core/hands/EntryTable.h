// Groups the entries of the index by a key taken from the entries
// themselves: an open-addressing table of entry numbers, sized once, so
// grouping tens of thousands of calls allocates nothing per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorantis {

class EntryTable {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  explicit EntryTable(std::size_t Entries) {
    std::size_t size = 16;
    while (size < Entries * 2) size *= 2;
    slots_.assign(size, kNone);
  }

  // The first entry added with the same key as Entry, or Entry itself when it
  // is the first. Hash is the key's hash; SameKey(Other) tells whether the
  // stored entry Other has the key of Entry.
  template <class SameKeyFn>
  std::uint32_t FindOrAdd(std::size_t Hash, std::uint32_t Entry, SameKeyFn SameKey) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash & mask;; slot = (slot + 1) & mask) {
      if (slots_[slot] == kNone) {
        slots_[slot] = Entry;
        return Entry;
      }
      if (SameKey(slots_[slot])) return slots_[slot];
    }
  }

  // The first entry with the key SameKey tests for, or kNone.
  template <class SameKeyFn>
  std::uint32_t Find(std::size_t Hash, SameKeyFn SameKey) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash & mask;; slot = (slot + 1) & mask) {
      if (slots_[slot] == kNone || SameKey(slots_[slot])) return slots_[slot];
    }
  }

 private:
  std::vector<std::uint32_t> slots_;
};

}  // namespace vorantis
