// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the import's block reader itself, reads of every size,
// against the import from memory (see properties/BlockReaderChecks.h). This
// build reads in small blocks (fuzz/CMakeLists.txt), so that inputs run past
// several of them and records and characters straddle their edges.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "properties/BlockReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view input(reinterpret_cast<const char*>(Data), Size);
  const auto failures = vorantis::properties::CheckBlockReader(input);
  if (failures.empty()) return 0;
  for (const auto& failure : failures)
    std::fprintf(stderr, "fuzz_block_reader: %s\n", failure.c_str());
  std::abort();  // libFuzzer keeps the input as a crash
}
