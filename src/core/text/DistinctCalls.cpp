// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DistinctCalls.h"

#include <algorithm>
#include <cstring>

#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis::internal {
namespace {

constexpr int kFirstTableBits = 10;
constexpr std::size_t kSlotsPerLine = 4;

}  // namespace

DistinctCalls::DistinctCalls() : seed_(HashSeed()) {}

std::uint64_t DistinctCalls::HashOf(std::string_view call) const {
  return TextHash(seed_).AddCaseless(call).Value();
}

DistinctCalls::Slot DistinctCalls::SlotOf(std::string_view call, std::uint64_t hash,
                                          std::size_t line) {
  const std::uint64_t head = LoadWord(call.data(), std::min(call.size(), kHeadBytes));
  const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(call.size(), 255));
  const auto hashTop = static_cast<std::uint32_t>(hash >> (64 - kTagHashBits));
  return {UpperCaseWord(head), hashTop << 8 | length, static_cast<std::uint32_t>(line + 1)};
}

std::string_view DistinctCalls::Line(std::size_t line) const {
  const std::size_t begin = line == 0 ? 0 : ends_[line - 1];
  return std::string_view(bytes_).substr(begin, ends_[line] - begin);
}

void DistinctCalls::AddUnique(std::string_view Call) {
  if (waitingCount_ == kWaiting) {
    const Waiting& first = waiting_[firstWaiting_];
    Settle(first.Call, first.Hash);
    firstWaiting_ = (firstWaiting_ + 1) % kWaiting;
    --waitingCount_;
  }
  Waiting& next = waiting_[(firstWaiting_ + waitingCount_) % kWaiting];
  ++waitingCount_;
  next.Hash = HashOf(Call);
  next.Call.assign(Call);
  // A look-up runs on from its home slot for a few slots: into the next
  // cache line too, often enough to fetch that as well.
  if (!slots_.empty()) {
    const std::size_t home = Home(next.Hash);
    __builtin_prefetch(&slots_[home]);
    __builtin_prefetch(&slots_[(home + kSlotsPerLine) & (slots_.size() - 1)]);
  }
}

void DistinctCalls::Settle(std::string_view Call, std::uint64_t hash) {
  // Linear probing stays short up to three quarters full.
  if ((ends_.size() + 1) * 4 > slots_.size() * 3) Grow();
  const Slot key = SlotOf(Call, hash, ends_.size());
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Home(hash);; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.Line == 0) {
      bytes_.append(Call);
      ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
      slot = key;
      return;
    }
    // Head, length and hash settle a call of up to eight bytes; a longer one
    // is compared whole.
    if (slot.Head == key.Head && slot.Tag == key.Tag &&
        (Call.size() <= kHeadBytes || SameTextIgnoringCase(Line(slot.Line - 1), Call)))
      return;
  }
}

// Filed again in the order of the old slots: with homes taken from the top
// bits of the hash, the new table fills from front to back.
void DistinctCalls::Grow() {
  std::vector<Slot> old = std::move(slots_);
  const int bits = old.empty() ? kFirstTableBits : 64 - shift_ + 1;
  slots_.assign(std::size_t{1} << bits, Slot{});
  shift_ = 64 - bits;
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.Line == 0) continue;
    std::size_t at = bits <= kTagHashBits
                         ? static_cast<std::size_t>(slot.Tag >> 8) >> (kTagHashBits - bits)
                         : Home(HashOf(Line(slot.Line - 1)));
    while (slots_[at].Line != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void DistinctCalls::SettleWaiting() {
  for (; waitingCount_ > 0; --waitingCount_) {
    const Waiting& first = waiting_[firstWaiting_];
    Settle(first.Call, first.Hash);
    firstWaiting_ = (firstWaiting_ + 1) % kWaiting;
  }
}

std::vector<std::string> DistinctCalls::TakeLines() {
  SettleWaiting();
  std::vector<std::string> taken;
  taken.reserve(ends_.size());
  for (std::size_t line = 0; line < ends_.size(); ++line) taken.emplace_back(Line(line));
  // Freed, not just emptied: the import goes on to build the call index.
  std::string().swap(bytes_);
  std::vector<std::uint32_t>().swap(ends_);
  std::vector<Slot>().swap(slots_);
  shift_ = 64;
  return taken;
}

}  // namespace vorantis::internal
