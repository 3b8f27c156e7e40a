// An ordered list of lines that answers "does it already hold this line,
// without regard to letter case?" in constant time: beside the list it keeps
// an open-addressing table of line numbers, hashed on the upper-cased bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorantis {

class CaselessList {
 public:
  bool Contains(std::string_view line) const;
  // Appends the line unless the list already holds it; true when appended.
  bool AddUnique(std::string_view line);
  void Clear();

  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> TakeLines();

 private:
  // The slot holding an equal line, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view line, std::size_t hash) const;
  void Grow();

  std::vector<std::string> lines_;
  std::vector<std::uint32_t> slots_;  // 1 + line number; 0 for an empty slot
};

}  // namespace vorantis
