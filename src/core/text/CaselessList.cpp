#include "text/CaselessList.h"

#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr std::size_t kFirstTableSize = 64;

// FNV-1a over the upper-cased bytes, finished with a mix so that the low
// bits the table uses depend on every byte.
std::size_t CaselessHash(std::string_view line) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : line) {
    hash ^= static_cast<unsigned char>(UpperCaseChar(c));
    hash *= 1099511628211ULL;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash);
}

}  // namespace

std::size_t CaselessList::SlotOf(std::string_view line, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0 || SameTextIgnoringCase(lines_[entry - 1], line)) return slot;
  }
}

bool CaselessList::Contains(std::string_view line) const {
  CatchUp();
  if (slots_.empty()) return false;
  return slots_[SlotOf(line, CaselessHash(line))] != 0;
}

bool CaselessList::AddUnique(std::string_view line) {
  CatchUp();
  if ((lines_.size() + 1) * 2 > slots_.size()) Grow(lines_.size() + 1);
  const std::size_t slot = SlotOf(line, CaselessHash(line));
  if (slots_[slot] != 0) return false;
  lines_.emplace_back(line);
  slots_[slot] = static_cast<std::uint32_t>(lines_.size());
  indexed_ = lines_.size();
  return true;
}

void CaselessList::Append(std::string_view line) {
  lines_.emplace_back(line);
}

void CaselessList::CatchUp() const {
  if (indexed_ == lines_.size()) return;
  if (lines_.size() * 2 > slots_.size()) {
    Grow(lines_.size());
    return;
  }
  for (; indexed_ < lines_.size(); ++indexed_) Index(indexed_);
}

void CaselessList::Index(std::size_t line) const {
  std::uint32_t& slot = slots_[SlotOf(lines_[line], CaselessHash(lines_[line]))];
  if (slot == 0) slot = static_cast<std::uint32_t>(line + 1);  // the first of equal lines
}

void CaselessList::Grow(std::size_t lines) const {
  std::size_t size = slots_.empty() ? kFirstTableSize : slots_.size();
  while (size < lines * 2) size *= 2;
  slots_.assign(size, 0);
  for (indexed_ = 0; indexed_ < lines_.size(); ++indexed_) Index(indexed_);
}

void CaselessList::Clear() {
  lines_.clear();
  slots_.clear();
  indexed_ = 0;
}

std::vector<std::string> CaselessList::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  Clear();
  return taken;
}

}  // namespace vorantis
