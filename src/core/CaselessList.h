// An ordered list of lines that answers "does it already hold this line,
// without regard to letter case?" in constant time: a hashed set of the
// upper-cased lines is kept beside the list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vorantis {

class CaselessList {
 public:
  bool Contains(std::string_view line) const;
  // Appends the line unless the list already holds it; true when appended.
  bool AddUnique(std::string_view line);
  // Appends the line in any case (it still joins the look-up set).
  void Append(std::string_view line);
  void Clear();

  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> TakeLines();

 private:
  std::vector<std::string> lines_;
  std::unordered_set<std::string> folded_;
};

}  // namespace vorantis
