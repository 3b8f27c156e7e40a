// SPDX-License-Identifier: GPL-3.0-or-later
// The run takes the path of vector instructions that VORANTIS_SIMD asks for
// when the machine can run it, so that the tests that run again on each
// path (tests/CMakeLists.txt) do test that path, and the machine's best one
// otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "simd/SimdPath.h"

namespace vorantis::internal {
namespace {

TEST(SimdPath, TheRunTakesThePathAskedForOrTheBest) {
  const std::vector<SimdPath> paths = RunnableSimdPaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front(), SimdPath::kScalar);
  const char* asked = std::getenv("VORANTIS_SIMD");
  const bool runnable =
      asked != nullptr &&
      std::any_of(paths.begin(), paths.end(), [&](SimdPath p) { return SimdPathName(p) == asked; });
  if (runnable) {
    EXPECT_EQ(SimdPathName(ChosenSimdPath()), asked);
  } else {
    EXPECT_EQ(ChosenSimdPath(), paths.back());
  }
}

}  // namespace
}  // namespace vorantis::internal
