// SPDX-License-Identifier: GPL-3.0-or-later
// Where the bytes that structure an ADIF text stand in a stretch of 64 bytes:
// one bit per byte, bit i for byte i. The import finds every "<" and every
// line end this way, a vector register of bytes per instruction on the
// run's path (simd/ByteBlock.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "simd/ByteBlock.h"
#include "simd/SimdPath.h"

namespace vorantis::internal {

struct ByteMasks {
  // "<" followed by a letter that may begin a tag the import reads: C, B, M,
  // F (CALL, BAND, MODE, FREQ) or E (EOR), in either case.
  std::uint64_t Open = 0;
  std::uint64_t Cr = 0;  // carriage return
  std::uint64_t Lf = 0;  // line feed
};

// Fills Masks[0, Blocks) with the masks of the Blocks stretches of 64 bytes
// at Text, on the run's path; reads one byte more, at Text[64 * Blocks].
void MakeByteMasks(const char* Text, std::size_t Blocks, ByteMasks* Masks);

// The masks of the Count (at most 64) bytes at Text, of which Readable (at
// least Count) may be read; the other bits are 0.
ByteMasks MasksOfFew(const char* Text, std::size_t Count, std::size_t Readable);

// 0xFF where Next (bytes with bit 5 cleared: letters as capitals) holds C,
// B, M, F or E. Where the path can look bytes up, one look-up by the low
// four bits of each byte gives the one capital among them with those bits,
// which the byte must then be; a byte with no such capital finds a space,
// which no byte with bit 5 cleared is.
template <SimdPath Path>
ByteBlock<Path> TagLetters(const ByteBlock<Path>& next) {
  if constexpr (ByteBlock<Path>::kHasLookup) {
    alignas(16) static constexpr char kCapitals[16] = {' ', ' ', 'B', 'C', ' ', 'E', 'F', ' ',
                                                       ' ', ' ', ' ', ' ', ' ', 'M', ' ', ' '};
    return next.LowNibbleLookup(kCapitals).Equal(next);
  } else {
    return next.Equal('C') | next.Equal('B') | next.Equal('M') | next.Equal('F') | next.Equal('E');
  }
}

// The scan itself, for each path's instance (adif/ByteMasks.cpp,
// adif/ScansAvx2.cpp).
template <SimdPath Path>
void MakeByteMasksOn(const char* text, std::size_t blocks, ByteMasks* masks) {
  using Block = ByteBlock<Path>;
  for (std::size_t b = 0; b < blocks; ++b, text += kBlockBytes) {
    const Block bytes = Block::Load(text);
    // The letter after each byte, "a" to "z" turned into capitals.
    const Block next = Block::Load(text + 1).And(~0x20);
    masks[b].Open = (bytes.Equal('<') & TagLetters(next)).Mask();
    masks[b].Cr = bytes.Equal('\r').Mask();
    masks[b].Lf = bytes.Equal('\n').Mask();
  }
}

#if defined(VORANTIS_AVX2_SCANS)
void MakeByteMasksAvx2(const char* Text, std::size_t Blocks, ByteMasks* Masks);
#endif

}  // namespace vorantis::internal
