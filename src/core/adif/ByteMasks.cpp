// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/ByteMasks.h"

#include <cstring>

namespace vorantis::internal {
namespace {

using MaskMaker = void (*)(const char*, std::size_t, ByteMasks*);

MaskMaker MakerOf(SimdPath path) {
  switch (path) {
#if defined(VORANTIS_AVX2_SCANS)
    case SimdPath::kAvx2:
      return MakeByteMasksAvx2;
#endif
#if defined(__SSE2__)
    case SimdPath::kSse2:
      return MakeByteMasksOn<SimdPath::kSse2>;
#endif
#if defined(__wasm_simd128__)
    case SimdPath::kSimd128:
      return MakeByteMasksOn<SimdPath::kSimd128>;
#endif
    // Also taken for a path whose maker this build leaves out.
    default:
      return MakeByteMasksOn<SimdPath::kScalar>;
  }
}

}  // namespace

void MakeByteMasks(const char* Text, std::size_t Blocks, ByteMasks* Masks) {
  // Chosen at the first call; later calls reuse it.
  static const MaskMaker maker = MakerOf(ChosenSimdPath());
  maker(Text, Blocks, Masks);
}

ByteMasks MasksOfFew(const char* Text, std::size_t Count, std::size_t Readable) {
  char padded[kBlockBytes + 1] = {};
  // Bytes past Readable stay zero; one byte beyond the block is copied too when it is readable.
  std::memcpy(padded, Text, Readable < sizeof padded ? Readable : sizeof padded);
  ByteMasks masks;
  MakeByteMasks(padded, 1, &masks);
  // Bits for bytes from Count on are dropped: Count 3 gives 7, which keeps bits 0 to 2. A full
  // block needs no cut, and a shift by 64 would be undefined.
  if (Count < kBlockBytes) {
    const std::uint64_t kept = (std::uint64_t{1} << Count) - 1;
    masks.Open &= kept;
    masks.Cr &= kept;
    masks.Lf &= kept;
  }
  return masks;
}

}  // namespace vorantis::internal
