// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DistinctCalls.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "text/StrFunct.h"

namespace vorantis::internal {
namespace {

constexpr std::size_t kFirstTableSize = 1024;

// The eight bytes of Word with "a" to "z" made capitals, all at once: a byte
// is a small letter when its low seven bits reach "a" but not past "z" and
// its high bit is clear.
std::uint64_t UpperCase8(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low7 = word & kLow7;
  const std::uint64_t fromA = low7 + 0x1F1F1F1F1F1F1F1FULL;  // high bit: at least "a"
  const std::uint64_t pastZ = low7 + 0x0505050505050505ULL;  // high bit: beyond "z"
  const std::uint64_t small = fromA & ~pastZ & ~word & kHigh;
  return word - (small >> 2);  // 0x80 >> 2 is the 0x20 between "a" and "A"
}

}  // namespace

DistinctCalls::Key DistinctCalls::KeyOf(std::string_view call) {
  char head[kHeadBytes] = {};
  std::memcpy(head, call.data(), std::min(call.size(), kHeadBytes));
  Key key{};
  std::memcpy(&key.Head, head, sizeof head);
  key.Head = UpperCase8(key.Head);
  key.Length = static_cast<std::uint32_t>(
      std::min<std::size_t>(call.size(), std::numeric_limits<std::uint32_t>::max()));
  return key;
}

std::size_t DistinctCalls::HashOf(const Key& key) {
  // The finishing steps of MurmurHash3: every bit of the key reaches the
  // low bits that pick the slot.
  std::uint64_t hash = key.Head ^ (std::uint64_t{key.Length} << 59);
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ULL;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash);
}

void DistinctCalls::AddUnique(std::string_view Call) {
  // Linear probing stays short up to three quarters full.
  if ((lines_.size() + 1) * 4 > slots_.size() * 3) Grow();
  const Key key = KeyOf(Call);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = HashOf(key) & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.Line == 0) {
      lines_.emplace_back(Call);
      slot = {key.Head, key.Length, static_cast<std::uint32_t>(lines_.size())};
      return;
    }
    if (slot.Head == key.Head && slot.Length == key.Length &&
        (Call.size() <= kHeadBytes || SameTextIgnoringCase(lines_[slot.Line - 1], Call)))
      return;
  }
}

void DistinctCalls::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstTableSize : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.Line == 0) continue;
    std::size_t at = HashOf({slot.Head, slot.Length}) & mask;
    while (slots_[at].Line != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

std::vector<std::string> DistinctCalls::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  slots_.clear();
  return taken;
}

}  // namespace vorantis::internal
