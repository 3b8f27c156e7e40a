// SPDX-License-Identifier: GPL-3.0-or-later
// Properties that hold for the import and the six hand searches whatever bytes
// a log file holds. The fuzz targets call these on every generated input and
// the hostile-log tests replay the inputs that once broke them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorantis::properties {

// Imports Bytes for each of the three bands, runs the six searches on every
// resulting index (for some inputs again with Cancel pressed at a question
// chosen from the bytes) and returns one line for every property that does
// not hold; empty when all is well. Small inputs are also compared with the
// straightforward versions of testing/reference, line for line and progress
// call for progress call.
std::vector<std::string> CheckPipeline(std::string_view Bytes);

}  // namespace vorantis::properties
