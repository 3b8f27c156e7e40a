#include "hands/ResultLines.h"

#include "hands/Searches.h"

namespace vorantis {

void ResultLines::AddGroup(std::span<const std::uint32_t> Entries) {
  for (std::uint32_t entry : Entries) AddCall(entry);
  AddSeparator();
}

void ResultLines::AddGroupOfMoreThanTwo(std::span<const std::uint32_t> Entries) {
  if (Entries.size() > 2) AddGroup(Entries);
}

void ResultLines::CloseGroup() {
  if (lines_.Empty() || lines_[lines_.Count() - 1] != kGroupSeparator) AddSeparator();
}

void ResultLines::AddSeparator() {
  lines_.Append(kGroupSeparator);
}

}  // namespace vorantis
