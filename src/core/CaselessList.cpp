#include "CaselessList.h"

#include "StrFunct.h"

namespace vorantis {

bool CaselessList::Contains(std::string_view line) const {
  return folded_.count(UpperCaseStr(line)) != 0;
}

bool CaselessList::AddUnique(std::string_view line) {
  if (!folded_.insert(UpperCaseStr(line)).second) return false;
  lines_.emplace_back(line);
  return true;
}

void CaselessList::Append(std::string_view line) {
  folded_.insert(UpperCaseStr(line));
  lines_.emplace_back(line);
}

void CaselessList::Clear() {
  lines_.clear();
  folded_.clear();
}

std::vector<std::string> CaselessList::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  folded_.clear();
  return taken;
}

}  // namespace vorantis
