// SPDX-License-Identifier: GPL-3.0-or-later
// The import's read loop over any byte source, for the checks that drive it
// with reads of every size (the fuzz target of the block reader).
#pragma once

#include <cstdint>
#include <string_view>

#include "Import.h"
#include "io/ByteSource.h"

namespace vorantis::internal {

// Imports the log that Source gives (decoded as a file is: gzip, UTF-16),
// read once in blocks under a first phase without a total, as a pipe is.
ImportResult ImportFromSource(ByteSource& Source, std::uint8_t BandCode, std::string_view Name,
                              ProgressSink& Progress);

}  // namespace vorantis::internal
