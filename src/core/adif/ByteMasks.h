// SPDX-License-Identifier: GPL-3.0-or-later
// Where the bytes that structure an ADIF text stand in a stretch of 64 bytes:
// one bit per byte, bit i for byte i. The import finds every "<" and every
// line end this way, 16 bytes per instruction where the processor allows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorantis::internal {

struct ByteMasks {
  // "<" followed by a letter that may begin a tag the import reads: C, B, M,
  // F (CALL, BAND, MODE, FREQ) or E (EOR), in either case.
  std::uint64_t Open = 0;
  std::uint64_t Cr = 0;  // carriage return
  std::uint64_t Lf = 0;  // line feed
};

// Whether Byte, as a letter of either case, is one that Open looks for.
inline bool BeginsReadTag(char byte) {
  switch (byte & ~0x20) {
    case 'C':
    case 'B':
    case 'M':
    case 'F':
    case 'E':
      return true;
    default:
      return false;
  }
}

// The masks of the 64 bytes at Text; reads one byte more, at Text[64].
inline ByteMasks MasksOf64(const char* Text) {
  ByteMasks masks;
#if defined(__SSE2__)
  const __m128i open = _mm_set1_epi8('<');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i caseBit = _mm_set1_epi8(~0x20);
  for (int i = 0; i < 4; ++i) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + 16 * i));
    const __m128i next = _mm_and_si128(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + 16 * i + 1)), caseBit);
    const __m128i tagLetter =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('C')),
                                  _mm_cmpeq_epi8(next, _mm_set1_epi8('B'))),
                     _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('M')),
                                               _mm_cmpeq_epi8(next, _mm_set1_epi8('F'))),
                                  _mm_cmpeq_epi8(next, _mm_set1_epi8('E'))));
    const auto bits = [i](__m128i found) {
      return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(found)))
             << (16 * i);
    };
    masks.Open |= bits(_mm_and_si128(_mm_cmpeq_epi8(chunk, open), tagLetter));
    masks.Cr |= bits(_mm_cmpeq_epi8(chunk, cr));
    masks.Lf |= bits(_mm_cmpeq_epi8(chunk, lf));
  }
#else
  for (int i = 0; i < 64; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (Text[i] == '<' && BeginsReadTag(Text[i + 1])) masks.Open |= bit;
    if (Text[i] == '\r') masks.Cr |= bit;
    if (Text[i] == '\n') masks.Lf |= bit;
  }
#endif
  return masks;
}

// The masks of the Count (at most 64) bytes at Text, of which Readable (at
// least Count) may be read; the other bits are 0.
inline ByteMasks MasksOfFew(const char* Text, std::size_t Count, std::size_t Readable) {
  char padded[65] = {};
  std::memcpy(padded, Text, Readable < 65 ? Readable : 65);
  ByteMasks masks = MasksOf64(padded);
  if (Count < 64) {
    const std::uint64_t kept = (std::uint64_t{1} << Count) - 1;
    masks.Open &= kept;
    masks.Cr &= kept;
    masks.Lf &= kept;
  }
  return masks;
}

}  // namespace vorantis::internal
