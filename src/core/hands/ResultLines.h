// The results list of a search: full calls of the index and group
// separators, with the look-up "does it already hold this line, without
// regard to letter case?" that the searches ask before they append.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hands/CallIndex.h"
#include "text/CaselessList.h"

namespace vorantis {

class ResultLines {
 public:
  explicit ResultLines(const TCallIndex& Index) : index_(Index) {}
  // Appends the full call of Entry unless an equal line is already listed.
  void AddCallOnce(std::size_t Entry) { lines_.AddUnique(index_.FullCall(Entry)); }
  // Appends the full call of Entry.
  void AddCall(std::size_t Entry) { lines_.Append(index_.FullCall(Entry)); }
  // Appends the full calls of Entries, then the separator.
  void AddGroup(std::span<const std::uint32_t> Entries);
  // The flushes and straight flushes write a group only when it holds more
  // than two calls: then as AddGroup does, otherwise nothing.
  void AddGroupOfMoreThanTwo(std::span<const std::uint32_t> Entries);
  // Appends the separator unless it is the last line already.
  void CloseGroup();
  std::vector<std::string> Take() { return lines_.TakeLines(); }

 private:
  void AddSeparator();

  const TCallIndex& index_;
  CaselessList lines_;
};

}  // namespace vorantis
