// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the field reader against a model of the tag grammar.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "properties/AdifFieldChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view input(reinterpret_cast<const char*>(Data), Size);
  const auto failures = vorantis::properties::CheckAdifField(input);
  if (failures.empty()) return 0;
  for (const auto& failure : failures)
    std::fprintf(stderr, "fuzz_adif_field: %s\n", failure.c_str());
  std::abort();  // libFuzzer keeps the input as a crash
}
