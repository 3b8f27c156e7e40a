// SPDX-License-Identifier: GPL-3.0-or-later
// The counts an import keeps of a log's records (contacts/ContactCollector.h
// keeps them).
#pragma once

#include <cstddef>
#include <string>

namespace vorantis {

// What became of a log's records.
struct ImportStats {
  std::size_t Records = 0;
  std::size_t InvalidCall = 0;
  std::size_t InvalidBand = 0;
  std::size_t InvalidMode = 0;
  // Valid but for a mode outside the code table (FT8, FT4, ...): not faults.
  std::size_t OtherModes = 0;
  std::size_t OtherBandOrMode = 0;
  std::size_t Kept = 0;
  std::size_t DistinctCalls = 0;
};
std::string FormatImportStats(const ImportStats& Stats);

}  // namespace vorantis
