// SPDX-License-Identifier: GPL-3.0-or-later
// The AVX2 instances of the byte scans, the one unit compiled for AVX2
// (see simd/ByteBlock.h): only what is called once the run has chosen the
// AVX2 path.
#include "adif/ByteMasks.h"
#include "adif/LineCounter.h"

namespace vorantis::internal {

void MakeByteMasksAvx2(const char* Text, std::size_t Blocks, ByteMasks* Masks) {
  MakeByteMasksOn<SimdPath::kAvx2>(Text, Blocks, Masks);
}

std::size_t CountLineEndsAvx2(const char* Text, std::size_t Count, bool CrBefore) {
  return CountLineEndsOn<SimdPath::kAvx2>(Text, Count, CrBefore);
}

}  // namespace vorantis::internal
