// SPDX-License-Identifier: GPL-3.0-or-later
#include "simd/SimdPath.h"

#include <algorithm>
#include <cstdlib>

namespace vorantis::internal {

// Builds the list of usable paths, then picks one and keeps it for the run. The list starts with
// kScalar and grows in order of preference, so its last entry is the default. ChoosePath lets
// VORANTIS_SIMD name another entry, but only one already in the list.
std::vector<SimdPath> RunnableSimdPaths() {
  std::vector<SimdPath> paths{SimdPath::kScalar};
#if defined(__SSE2__)
  paths.push_back(SimdPath::kSse2);
#endif
#if defined(VORANTIS_AVX2_SCANS)
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
      __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
    paths.push_back(SimdPath::kAvx2);
#endif
#if defined(__wasm_simd128__)
  paths.push_back(SimdPath::kSimd128);
#endif
  return paths;
}

std::string_view SimdPathName(SimdPath Path) {
  switch (Path) {
    case SimdPath::kScalar:
      return "scalar";
    case SimdPath::kSse2:
      return "sse2";
    case SimdPath::kAvx2:
      return "avx2";
    case SimdPath::kSimd128:
      return "simd128";
  }
  return "scalar";
}

namespace {

SimdPath ChoosePath() {
  const std::vector<SimdPath> paths = RunnableSimdPaths();
  if (const char* asked = std::getenv("VORANTIS_SIMD")) {
    const auto named = std::find_if(paths.begin(), paths.end(),
                                    [&](SimdPath path) { return SimdPathName(path) == asked; });
    if (named != paths.end()) return *named;
  }
  // Never empty, since kScalar is put in unconditionally.
  return paths.back();
}

}  // namespace

SimdPath ChosenSimdPath() {
  // Initialised on the first call only, so changing the variable later has no effect.
  static const SimdPath path = ChoosePath();
  return path;
}

}  // namespace vorantis::internal
