// Numbers the full calls of an index so that calls equal without regard to
// letter case share a number. The searches then answer "is this call
// already listed?" with an array look-up instead of a scan of their lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hands/CallIndex.h"

namespace vorantis {

class FullCallClasses {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  explicit FullCallClasses(const TCallIndex& Index);
  std::uint32_t Of(std::size_t Entry) const { return classOf_[Entry]; }
  std::size_t Count() const { return byText_.size(); }
  // The number of the full calls equal to Text without regard to case, or kNone.
  std::uint32_t Find(std::string_view Text) const;

 private:
  std::vector<std::uint32_t> classOf_;
  std::unordered_map<std::string, std::uint32_t> byText_;
};

}  // namespace vorantis
