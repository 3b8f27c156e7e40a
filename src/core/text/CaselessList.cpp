/*
 * Keeps the lines in a vector and files their numbers in a hash table, which finds a line by
 * comparing the text behind each number. Append touches only the vector; look-ups call CatchUp
 * first, which files the lines from filed_ on.
 */
#include "text/CaselessList.h"

#include <algorithm>

#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis {
namespace {

constexpr std::size_t kFirstCapacity = 32;

}  // namespace

auto CaselessList::SameAs(std::string_view text) const {
  return [this, text](std::uint32_t other) { return SameTextIgnoringCase(lines_[other], text); };
}

bool CaselessList::Contains(std::string_view line) const {
  CatchUp();
  return table_.Find(CaselessHash(line), SameAs(line)) != EntryTable::kNone;
}

bool CaselessList::AddUnique(std::string_view line) {
  CatchUp();
  if (lines_.size() + 1 > table_.Capacity()) Grow(lines_.size() + 1);
  const auto next = static_cast<std::uint32_t>(lines_.size());
  // Any number but the next one belongs to an equal line filed earlier.
  if (table_.FindOrAdd(CaselessHash(line), next, SameAs(line)) != next) return false;
  lines_.emplace_back(line);
  filed_ = lines_.size();
  return true;
}

void CaselessList::Append(std::string_view line) {
  lines_.emplace_back(line);
}

void CaselessList::CatchUp() const {
  if (filed_ == lines_.size()) return;
  if (lines_.size() > table_.Capacity()) {
    Grow(lines_.size());
    // Grow has filed every line anew, the waiting ones included.
    return;
  }
  for (; filed_ < lines_.size(); ++filed_) File(filed_);
}

void CaselessList::File(std::size_t line) const {
  const std::string& text = lines_[line];
  // For an equal line the earlier number stays, so duplicates take no entry.
  table_.FindOrAdd(CaselessHash(text), static_cast<std::uint32_t>(line), SameAs(text));
}

void CaselessList::Grow(std::size_t lines) const {
  std::size_t capacity = std::max(kFirstCapacity, table_.Capacity());
  while (capacity < lines) capacity *= 2;
  table_ = EntryTable(capacity);
  for (filed_ = 0; filed_ < lines_.size(); ++filed_) File(filed_);
}

void CaselessList::Clear() {
  lines_.clear();
  table_ = EntryTable();
  filed_ = 0;
}

std::vector<std::string> CaselessList::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  // The table's numbers would otherwise point into the emptied vector.
  Clear();
  return taken;
}

}  // namespace vorantis
