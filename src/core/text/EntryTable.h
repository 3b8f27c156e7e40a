// SPDX-License-Identifier: GPL-3.0-or-later
// The searches' look-up table: numbered entries (entries of the index) filed
// by a key taken from the entries themselves, in open addressing. It holds
// only the numbers, so filing tens of thousands of calls allocates nothing
// per entry. Keys are hashed with TextHash; an entry is homed by the hash's
// low bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorantis {

class EntryTable {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // A table without room: it finds nothing.
  EntryTable() = default;
  // A table with room for Entries entries, at most half full so that look-ups
  // stay short.
  explicit EntryTable(std::size_t Entries) {
    std::size_t size = 16;
    while (size < Entries * 2) size *= 2;
    slots_.assign(size, kNone);
  }

  // Asks the processor to fetch the slot where a look-up of Hash begins: a
  // loop over many entries hashes a few ahead and asks for their slots, so
  // that it does not wait for memory one entry at a time.
  void Prefetch(std::uint64_t Hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[Home(Hash)]);
  }

  // The first entry added with the same key as Entry, or Entry itself when it
  // is the first. Hash is the key's hash; SameKey(Other) tells whether the
  // stored entry Other has the key of Entry. There must be room for Entry.
  template <class SameKeyFn>
  std::uint32_t FindOrAdd(std::uint64_t Hash, std::uint32_t Entry, SameKeyFn SameKey) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Home(Hash);; slot = (slot + 1) & mask) {
      if (slots_[slot] == kNone) {
        slots_[slot] = Entry;
        return Entry;
      }
      if (SameKey(slots_[slot])) return slots_[slot];
    }
  }

 private:
  std::size_t Home(std::uint64_t hash) const {
    return static_cast<std::size_t>(hash & (slots_.size() - 1));
  }

  std::vector<std::uint32_t> slots_;
};

}  // namespace vorantis
