// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/LineCounter.h"

namespace vorantis {
namespace {

using internal::SimdPath;
using LineEndCount = std::size_t (*)(const char*, std::size_t, bool);

// A path with no case compiled in gets the scalar loop, which counts the same.
LineEndCount CountOf(SimdPath path) {
  switch (path) {
#if defined(VORANTIS_AVX2_SCANS)
    case SimdPath::kAvx2:
      return internal::CountLineEndsAvx2;
#endif
#if defined(__SSE2__)
    case SimdPath::kSse2:
      return internal::CountLineEndsOn<SimdPath::kSse2>;
#endif
#if defined(__wasm_simd128__)
    case SimdPath::kSimd128:
      return internal::CountLineEndsOn<SimdPath::kSimd128>;
#endif
    default:
      return internal::CountLineEndsOn<SimdPath::kScalar>;
  }
}

}  // namespace

void LineCounter::Add(std::string_view Piece) {
  // back() needs a byte, and a CR before an empty piece must still pair with an LF after it.
  if (Piece.empty()) return;
  static const LineEndCount count = CountOf(internal::ChosenSimdPath());
  // Needs the previous piece's crBefore_, so it precedes the update: "a\r" then "\nb" adds 1, then
  // 0, and the open "b" makes Total() 2.
  lines_ += count(Piece.data(), Piece.size(), crBefore_);
  crBefore_ = Piece.back() == '\r';
  openLine_ = Piece.back() != '\r' && Piece.back() != '\n';
}

}  // namespace vorantis
