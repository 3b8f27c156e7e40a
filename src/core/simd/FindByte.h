// SPDX-License-Identifier: GPL-3.0-or-later
// Finding one byte value in a text, as std::memchr does, a vector register
// of bytes at a time. Natively the C library's memchr already works so (and
// uses the widest registers the machine has); the C library of WebAssembly
// builds looks at a byte at a time, so there the find runs on SIMD128.
#pragma once

#include <cstddef>

#include "simd/ByteBlock.h"
#include "simd/SimdPath.h"

namespace vorantis::internal {

// Where the first byte Value stands in Text[0, Count), or Count when none
// is Value.
std::size_t FindByte(const char* Text, std::size_t Count, char Value);

// The find itself on Path: 64 bytes at a time, then the last few one by one.
template <SimdPath Path>
std::size_t FindByteOn(const char* text, std::size_t count, char value) {
  std::size_t at = 0;
  for (; at + kBlockBytes <= count; at += kBlockBytes) {
    const ByteBlock<Path> found = ByteBlock<Path>::Load(text + at).Equal(value);
    if (found.Any()) return at + static_cast<std::size_t>(__builtin_ctzll(found.Mask()));
  }
  while (at < count && text[at] != value) ++at;
  return at;
}

}  // namespace vorantis::internal
