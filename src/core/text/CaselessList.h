// An ordered list of lines that answers "does it already hold this line,
// without regard to letter case?" in constant time: beside the list it keeps
// an open-addressing table of line numbers, hashed on the upper-cased bytes.
// Lines appended without a look-up join the table only when the next look-up
// comes, so a list that is never asked costs nothing extra.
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
  // Appends the line whether or not the list holds it already.
  void Append(std::string_view line);
  void Clear();

  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> TakeLines();

 private:
  // The slot holding an equal line, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view line, std::size_t hash) const;
  void CatchUp() const;
  void Index(std::size_t line) const;
  void Grow(std::size_t lines) const;

  std::vector<std::string> lines_;
  mutable std::vector<std::uint32_t> slots_;  // 1 + line number; 0 for an empty slot
  mutable std::size_t indexed_ = 0;           // lines_ before this are in slots_
};

}  // namespace vorantis
