/*
 * Keeps the lines and the slot table in step: AddUnique probes for a line and, at an empty slot,
 * appends it and records its number there. Growing renumbers every line into a larger table. Clear
 * and TakeLines empty both, since a slot left behind would point at a line that is gone.
 */
#include "CaselessList.h"

#include "StrFunct.h"

namespace vorantis {
namespace {

constexpr std::size_t kFirstTableSize = 64;

// FNV-1a over the upper-cased bytes.
std::size_t CaselessHash(std::string_view line) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : line) {
    hash ^= static_cast<unsigned char>(UpperCaseChar(c));
    hash *= 1099511628211ULL;
  }
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace

std::size_t CaselessList::SlotOf(std::string_view line, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  // The mask needs a power-of-two size; the probe ends because at least half the slots stay empty.
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0 || SameTextIgnoringCase(lines_[entry - 1], line)) return slot;
  }
}

bool CaselessList::Contains(std::string_view line) const {
  if (slots_.empty()) return false;
  return slots_[SlotOf(line, CaselessHash(line))] != 0;
}

bool CaselessList::AddUnique(std::string_view line) {
  // Comes before SlotOf, which needs a table: 64 slots take 32 lines, then 33 * 2 > 64 doubles
  // them.
  if ((lines_.size() + 1) * 2 > slots_.size()) Grow();
  const std::size_t slot = SlotOf(line, CaselessHash(line));
  if (slots_[slot] != 0) return false;
  lines_.emplace_back(line);
  slots_[slot] = static_cast<std::uint32_t>(lines_.size());
  return true;
}

void CaselessList::Grow() {
  slots_.assign(slots_.empty() ? kFirstTableSize : slots_.size() * 2, 0);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    slots_[SlotOf(lines_[i], CaselessHash(lines_[i]))] = static_cast<std::uint32_t>(i + 1);
}

void CaselessList::Clear() {
  lines_.clear();
  slots_.clear();
}

std::vector<std::string> CaselessList::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  slots_.clear();
  return taken;
}

}  // namespace vorantis
