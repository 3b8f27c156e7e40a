// SPDX-License-Identifier: GPL-3.0-or-later
// The import's internal entry points over any byte source: for the checks
// that drive it with reads of every size (the fuzz target of the block
// reader) and for the import of a log held in memory that the tests use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Import.h"
#include "io/ByteSource.h"

namespace vorantis::internal {

// What the pass before the import found in a log's text.
struct CountedText {
  std::size_t Lines = 0;
  std::uint64_t Length = 0;  // of the text up to its first Ctrl-Z
};

class ReadingSteps;

// Reads the text of the log Source gives (decoded as a file is: gzip,
// UTF-16) and counts its lines, taking the Steps of every block but the last
// (none when null): a result that is not Done says why it was not counted.
ImportResult CountText(ByteSource& Source, CountedText& Counted, ReadingSteps* Steps = nullptr);

// Imports the log that Source gives, decoded as a file is. With Counted
// (from a first pass over the same bytes), the first phase has the lines
// for its total and no more than Counted->Length bytes of text are read;
// without, it is read once in blocks under a first phase without a total,
// as a pipe is.
ImportResult ImportFromSource(ByteSource& Source, std::uint8_t BandCode, std::string_view Name,
                              ProgressSink& Progress, const CountedText* Counted = nullptr);

}  // namespace vorantis::internal
