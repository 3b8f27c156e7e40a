// SPDX-License-Identifier: GPL-3.0-or-later
// The input list while an import fills it: the distinct base calls in the
// order of their first contact, each as first logged, with the look-up "is
// this call listed already, without regard to letter case?" in constant time.
//
// The table hashes the whole call (with the run's seed, text/TextHash.h), so
// that no set of calls, however alike, makes its look-ups long. Calls are
// short, so each slot of the open-addressing table also holds the first 8
// bytes of its call upper-cased: most look-ups touch one slot and nothing
// else, not the list of calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorantis::internal {

class DistinctCalls {
 public:
  // Appends Call unless an equal call (without regard to letter case) is
  // listed already.
  DistinctCalls();
  void AddUnique(std::string_view Call);
  std::size_t Count() const { return lines_.size(); }
  std::vector<std::string> TakeLines();

 private:
  static constexpr std::size_t kHeadBytes = 8;
  struct Key {
    std::uint64_t Head;  // the first 8 bytes, upper-cased, zero-padded
    std::uint32_t Length;
  };
  // Sixteen bytes, so that four share a cache line: the table is read at
  // random, and its size decides the cost of a look-up.
  struct Slot {
    std::uint64_t Head;
    std::uint32_t Length;
    std::uint32_t Line;  // 0: empty; otherwise 1 + the call's place in the list
  };
  static_assert(sizeof(Slot) == 16);
  static Key KeyOf(std::string_view call);
  std::size_t HashOf(std::string_view call) const;
  void Grow();

  std::uint64_t seed_;
  std::vector<Slot> slots_;
  std::vector<std::string> lines_;
};

}  // namespace vorantis::internal
