// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a hand search collected in memory, for the tests, the
// comparisons with the reference versions and the benchmarks: the product
// hands its lines to a ResultSink as they come instead.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "HandSearch.h"
#include "Progress.h"
#include "hands/CallIndex.h"

namespace vorantis {

struct SearchOutput {
  std::vector<std::string> Lines;
  std::vector<std::string> Trace;
  bool Cancelled = false;
};

// Runs Search as the front ends do, with every line it writes kept in the
// result.
SearchOutput RunHandSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                           ProgressSink& Progress);
// The same with what was worked out of the index before, as a session runs it.
SearchOutput RunHandSearch(HandSearch Search, PreparedIndex& Prepared, std::size_t InputCount,
                           ProgressSink& Progress);

}  // namespace vorantis
