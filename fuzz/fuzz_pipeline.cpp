// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as an ADIF log, through the import for
// every band and the six hand searches on each resulting index.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "properties/PipelineChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);
  const auto failures = vorantis::properties::CheckPipeline(bytes);
  if (failures.empty()) return 0;
  for (const auto& failure : failures) std::fprintf(stderr, "fuzz_pipeline: %s\n", failure.c_str());
  std::abort();  // libFuzzer keeps the input as a crash
}
