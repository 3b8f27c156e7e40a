// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the lines of a log as the assembly reads them (adif/AdifRecords.h):
// a line ends at CR LF, at a lone CR or at a lone LF, and a last line
// without a line end counts when it is not empty. The import counts a
// regular file's lines in a first pass, for the progress display's total,
// a vector register of bytes at a time on the run's path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simd/ByteBlock.h"
#include "simd/SimdPath.h"

namespace vorantis {

// Counts lines over text given in consecutive pieces (none holding a Ctrl-Z).
class LineCounter {
 public:
  void Add(std::string_view Piece);
  // The lines of all pieces: a last line without a line end counts when it
  // is not empty.
  std::size_t Total() const { return lines_ + (openLine_ ? 1 : 0); }

 private:
  std::size_t lines_ = 0;
  bool crBefore_ = false;
  bool openLine_ = false;
};

namespace internal {

// The CR and LF bytes of Text[0, Count), less the LFs of CR LF pairs; a CR
// just before Text (CrBefore) pairs with an LF at Text[0]. The scan itself,
// for each path's instance (adif/LineCounter.cpp, adif/ScansAvx2.cpp); it
// uses builtins only (see simd/ByteBlock.h).
template <SimdPath Path>
std::size_t CountLineEndsOn(const char* text, std::size_t count, bool crBefore) {
  using Block = ByteBlock<Path>;
  std::size_t ends = 0;
  std::uint64_t carry = crBefore ? 1 : 0;
  std::size_t at = 0;
  for (; at + kBlockBytes <= count; at += kBlockBytes) {
    const Block bytes = Block::Load(text + at);
    const std::uint64_t cr = bytes.Equal('\r').Mask();
    const std::uint64_t lf = bytes.Equal('\n').Mask();
    ends += static_cast<std::size_t>(__builtin_popcountll(cr | (lf & ~(cr << 1 | carry))));
    carry = cr >> 63;
  }
  for (; at < count; ++at) {
    if (text[at] == '\r') {
      ++ends;
      carry = 1;
    } else {
      if (text[at] == '\n' && carry == 0) ++ends;
      carry = 0;
    }
  }
  return ends;
}

#if defined(VORANTIS_AVX2_SCANS)
std::size_t CountLineEndsAvx2(const char* Text, std::size_t Count, bool CrBefore);
#endif

}  // namespace internal
}  // namespace vorantis
