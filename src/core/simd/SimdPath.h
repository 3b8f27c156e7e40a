// SPDX-License-Identifier: GPL-3.0-or-later
// The vector instructions the byte scans run on, chosen once per run: AVX2
// where an x86-64 processor has it, SSE2 on the others, WebAssembly's
// SIMD128 in the browser, plain bytes where the build has none of them.
// VORANTIS_SIMD=scalar|sse2|avx2|simd128 in the environment asks for one of
// those the machine can run (the tests run every path so); a path it cannot
// run, or any other text, leaves the choice to the machine. Every path gives
// the same answers.
#pragma once

#include <string_view>
#include <vector>

namespace vorantis::internal {

enum class SimdPath { kScalar, kSse2, kAvx2, kSimd128 };

// The path of this run.
SimdPath ChosenSimdPath();

// The paths this build can run on this machine, the best last.
std::vector<SimdPath> RunnableSimdPaths();

// The name VORANTIS_SIMD gives Path.
std::string_view SimdPathName(SimdPath Path);

}  // namespace vorantis::internal
