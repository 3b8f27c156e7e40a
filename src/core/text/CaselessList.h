// An ordered list of lines that answers "does it already hold this line,
// without regard to letter case?" in constant time: beside the list it keeps
// an EntryTable of line numbers, hashed without regard to case. Lines
// appended without a look-up join the table only when the next look-up
// comes, so a list that is never asked costs nothing extra.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/EntryTable.h"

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
  // Files the lines appended since the last look-up, in a larger table when
  // they do not fit.
  void CatchUp() const;
  // Files line Line unless an equal one is filed already.
  void File(std::size_t line) const;
  // A new table with room for Lines lines, holding every line of the list.
  void Grow(std::size_t lines) const;
  // The test "is line Other equal to Text without regard to case?".
  auto SameAs(std::string_view text) const;

  std::vector<std::string> lines_;
  mutable EntryTable table_;
  mutable std::size_t filed_ = 0;  // lines_ before this are in table_
};

}  // namespace vorantis
