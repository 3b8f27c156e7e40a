// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DistinctCalls.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis::internal {
namespace {

constexpr std::size_t kFirstTableSize = 1024;

}  // namespace

DistinctCalls::Key DistinctCalls::KeyOf(std::string_view call) {
  char head[kHeadBytes] = {};
  std::memcpy(head, call.data(), std::min(call.size(), kHeadBytes));
  Key key{};
  std::memcpy(&key.Head, head, sizeof head);
  key.Head = UpperCaseWord(key.Head);
  key.Length = static_cast<std::uint32_t>(
      std::min<std::size_t>(call.size(), std::numeric_limits<std::uint32_t>::max()));
  return key;
}

DistinctCalls::DistinctCalls() : seed_(HashSeed()) {}

std::size_t DistinctCalls::HashOf(std::string_view call) const {
  return TextHash(seed_).AddCaseless(call).Value();
}

void DistinctCalls::AddUnique(std::string_view Call) {
  // Linear probing stays short up to three quarters full.
  if ((lines_.size() + 1) * 4 > slots_.size() * 3) Grow();
  const Key key = KeyOf(Call);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = HashOf(Call) & mask;; at = (at + 1) & mask) {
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

// The slots are filed again from the list, in its order: the calls are read
// one after another, and only the slots are written at random.
void DistinctCalls::Grow() {
  const std::size_t size = slots_.empty() ? kFirstTableSize : slots_.size() * 2;
  slots_.assign(size, Slot{});
  const std::size_t mask = size - 1;
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    const Key key = KeyOf(lines_[line]);
    std::size_t at = HashOf(lines_[line]) & mask;
    while (slots_[at].Line != 0) at = (at + 1) & mask;
    slots_[at] = {key.Head, key.Length, static_cast<std::uint32_t>(line + 1)};
  }
}

std::vector<std::string> DistinctCalls::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  slots_.clear();
  return taken;
}

}  // namespace vorantis::internal
