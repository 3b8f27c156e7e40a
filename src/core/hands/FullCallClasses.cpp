#include "hands/FullCallClasses.h"

#include "text/StrFunct.h"

namespace vorantis {

FullCallClasses::FullCallClasses(const TCallIndex& Index) {
  const std::size_t n = Index.Count();
  classOf_.resize(n);
  byText_.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const auto next = static_cast<std::uint32_t>(byText_.size());
    classOf_[k] = byText_.try_emplace(UpperCaseStr(Index.FullCall(k)), next).first->second;
  }
}

std::uint32_t FullCallClasses::Find(std::string_view Text) const {
  const auto found = byText_.find(UpperCaseStr(Text));
  return found == byText_.end() ? kNone : found->second;
}

}  // namespace vorantis
