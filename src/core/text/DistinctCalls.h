// SPDX-License-Identifier: GPL-3.0-or-later
// The input list while an import fills it: the distinct base calls in the
// order of their first contact, each as first logged, with the look-up "is
// this call listed already, without regard to letter case?" in constant time.
//
// The table hashes the whole call (with the run's seed, text/TextHash.h), so
// that no set of calls, however alike, makes its look-ups long. It runs for
// every kept contact, and most of a large log's calls were met before: each
// slot of the open-addressing table holds the first 8 bytes of its call
// upper-cased, its length and part of its hash, so that most look-ups touch
// one slot and nothing else. A table of a few hundred thousand calls is
// larger than the processor's caches, so each call waits for its look-up
// while the next few are hashed and their slots fetched: the waits for
// memory overlap. The calls themselves lie end to end in one block of bytes
// until the import takes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorantis::internal {

struct TableProbes;

class DistinctCalls {
 public:
  DistinctCalls();
  // Appends Call unless an equal call (without regard to letter case) is
  // listed already.
  void AddUnique(std::string_view Call);
  // The list, in the order of the calls' first addition.
  std::vector<std::string> TakeLines();

 private:
  static constexpr std::size_t kHeadBytes = 8;
  static constexpr int kTagHashBits = 24;
  // Sixteen bytes, so that four share a cache line: the table is read at
  // random, and its size decides the cost of a look-up.
  struct Slot {
    std::uint64_t Head;  // the first 8 bytes, upper-cased, zero-padded
    // The top kTagHashBits bits of the hash, then the length (255: 255 or more).
    std::uint32_t Tag;
    std::uint32_t Line;  // 0: empty; otherwise 1 + the call's place in the list
  };
  static_assert(sizeof(Slot) == 16);

  static Slot SlotOf(std::string_view call, std::uint64_t hash, std::size_t line);
  std::uint64_t HashOf(std::string_view call) const;
  std::string_view Line(std::size_t line) const;
  // The slot where a call with this hash begins its search: the hash's top
  // bits, so that a table twice the size keeps the order of the slots.
  std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> shift_); }
  void Grow();
  // Looks Call up (its slot fetched meanwhile) and lists it if it is new.
  void Settle(std::string_view call, std::uint64_t hash);
  // Settles every call still waiting.
  void SettleWaiting();

  // A call added but not yet looked up: a copy, since the text it came from
  // may be gone when its turn comes.
  struct Waiting {
    std::uint64_t Hash = 0;
    std::string Call;
  };
  static constexpr std::size_t kWaiting = 8;
  std::array<Waiting, kWaiting> waiting_;
  std::size_t firstWaiting_ = 0;
  std::size_t waitingCount_ = 0;

  std::uint64_t seed_;
  std::vector<Slot> slots_;
  int shift_ = 64;     // 64 less the table's size in bits
  std::string bytes_;  // the calls, end to end
  // Where each call ends in bytes_: four bytes are enough, as the calls are
  // pieces of a log of less than 4 GiB, each listed once.
  std::vector<std::uint32_t> ends_;

  // The test of the table's look-ups walks its slots as Settle does.
  friend struct TableProbes;
};

}  // namespace vorantis::internal
