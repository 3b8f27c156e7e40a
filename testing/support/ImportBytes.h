// SPDX-License-Identifier: GPL-3.0-or-later
// The import of a log held in memory, as the tests and benchmarks hand logs to
// it: the program itself reads files and pipes in blocks.
#pragma once

#include <cstdint>
#include <string_view>

#include "Import.h"
#include "support/ByteBuffer.h"

namespace vorantis {

// Imports the bytes of a log held in memory as the import reads a regular
// file under a display with totals, but without the reading phase: decoded
// first when they are gzip or UTF-16, their lines counted, then the two
// phases. FileName (without its folder) goes into the progress captions.
ImportResult ImportAdifBytes(ByteBuffer Bytes, std::uint8_t BandCode, std::string_view FileName,
                             ProgressSink& Progress);

}  // namespace vorantis
