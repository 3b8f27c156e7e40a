// The rule of the flush searches: a group is written only when it holds more
// than two full calls, and then closed by the separator.
#pragma once

#include <cstdint>
#include <vector>

#include "HandSearch.h"

namespace vorantis {

inline void WriteGroupIfLarge(const std::vector<std::uint32_t>& Group, ResultSink& Results) {
  if (Group.size() <= 2) return;
  for (std::uint32_t k : Group) Results.AddCall(k);
  Results.AddSeparator();
}

}  // namespace vorantis
