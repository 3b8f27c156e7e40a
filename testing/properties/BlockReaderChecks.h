// SPDX-License-Identifier: GPL-3.0-or-later
// The import's block reader against the import from memory, whatever sizes
// the reads come back in. The fuzz target of the block reader calls this on
// every input, and the hostile-log tests replay what it found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorantis::properties {

// The first 8 bytes of Input choose the sizes of the reads (one byte up to
// all that is asked for, as a pipe may answer); the rest is a log, imported
// for each band that way, in whole reads as a file gives them, and from
// memory. One line for each difference (status, input
// list, index, counts); empty when they agree.
std::vector<std::string> CheckBlockReader(std::string_view Input);

}  // namespace vorantis::properties
