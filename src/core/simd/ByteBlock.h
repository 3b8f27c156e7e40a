// SPDX-License-Identifier: GPL-3.0-or-later
// Sixty-four bytes of text in the vector registers of one path, with the few
// operations the byte scans need: compare every byte with one value, combine
// the answers, and turn them into a mask with bit i for byte i. A scan is
// written once, as a template on the path, and instantiated for each path
// the build has; each path holds the block in the registers it has: four of
// 16 bytes (SSE2, SIMD128), two of 32 (AVX2), or the bytes themselves.
//
// The AVX2 block exists only in translation units compiled for AVX2 (with
// BMI and POPCNT, which every such processor has; see VORANTIS_AVX2_SCANS in
// CMakeLists.txt): they hold the AVX2 instances of the scans and nothing
// the rest of the program shares, so that no AVX2 instruction runs before
// the run's choice of path (simd/SimdPath.h) allows it. Such a unit uses
// compiler builtins rather than the standard library's inline functions,
// whose one copy in the program might otherwise be the AVX2 one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "simd/SimdPath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__AVX2__)
#include <immintrin.h>
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace vorantis::internal {

inline constexpr std::size_t kBlockBytes = 64;

// The 16-byte registers of SSE2 and SIMD128, specialised below for each:
// Vector, and Load, Splat, Equal, And, Or, Any (a byte not 0) and Bits (one
// bit a byte); those
// that can look bytes up in a table of 16 (SIMD128) say so in kHasLookup
// and have Lookup.
template <SimdPath Path>
struct VectorOps;

// Four registers of 16 bytes, for the paths that have them.
template <SimdPath Path>
class ByteBlock {
  using Ops = VectorOps<Path>;
  using Vector = typename Ops::Vector;

 public:
  // Whether LowNibbleLookup is there: a path whose registers cannot look
  // bytes up does without it.
  static constexpr bool kHasLookup = Ops::kHasLookup;

  static ByteBlock Load(const char* Text) {
    ByteBlock block;
    for (int i = 0; i < 4; ++i) block.v_[i] = Ops::Load(Text + 16 * i);
    return block;
  }
  // 0xFF where the byte is Value, 0 elsewhere.
  ByteBlock Equal(char Value) const {
    const Vector value = Ops::Splat(Value);
    return Each([&](Vector v) { return Ops::Equal(v, value); });
  }
  // 0xFF where the byte is that of Other, 0 elsewhere.
  ByteBlock Equal(const ByteBlock& Other) const {
    ByteBlock block;
    for (int i = 0; i < 4; ++i) block.v_[i] = Ops::Equal(v_[i], Other.v_[i]);
    return block;
  }
  ByteBlock And(char Bits) const {
    const Vector bits = Ops::Splat(Bits);
    return Each([&](Vector v) { return Ops::And(v, bits); });
  }
  // Each byte replaced by Table[its low four bits].
  ByteBlock LowNibbleLookup(const char (&Table)[16]) const requires(kHasLookup) {
    const Vector table = Ops::Load(Table);
    const Vector lowBits = Ops::Splat(0x0F);
    return Each([&](Vector v) { return Ops::Lookup(table, Ops::And(v, lowBits)); });
  }
  ByteBlock operator|(const ByteBlock& Other) const {
    ByteBlock block;
    for (int i = 0; i < 4; ++i) block.v_[i] = Ops::Or(v_[i], Other.v_[i]);
    return block;
  }
  ByteBlock operator&(const ByteBlock& Other) const {
    ByteBlock block;
    for (int i = 0; i < 4; ++i) block.v_[i] = Ops::And(v_[i], Other.v_[i]);
    return block;
  }
  // Bit i set where byte i has its top bit set.
  std::uint64_t Mask() const {
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) mask |= std::uint64_t{Ops::Bits(v_[i])} << (16 * i);
    return mask;
  }
  // Whether a byte is not 0: cheaper than Mask() != 0.
  bool Any() const { return Ops::Any(Ops::Or(Ops::Or(v_[0], v_[1]), Ops::Or(v_[2], v_[3]))); }

 private:
  template <class Fn>
  ByteBlock Each(Fn fn) const {
    ByteBlock block;
    for (int i = 0; i < 4; ++i) block.v_[i] = fn(v_[i]);
    return block;
  }

  Vector v_[4];
};

// One byte after another: the path of builds without vector instructions,
// and the reference the others must match.
template <>
class ByteBlock<SimdPath::kScalar> {
 public:
  static constexpr bool kHasLookup = false;

  static ByteBlock Load(const char* Text) {
    ByteBlock block;
    std::memcpy(block.bytes_.data(), Text, kBlockBytes);
    return block;
  }
  ByteBlock Equal(char Value) const {
    return Each([&](std::uint8_t b) { return b == static_cast<std::uint8_t>(Value) ? 0xFF : 0; });
  }
  ByteBlock And(char Bits) const {
    return Each([&](std::uint8_t b) { return b & static_cast<std::uint8_t>(Bits); });
  }
  ByteBlock operator|(const ByteBlock& Other) const { return Zip(Other, false); }
  ByteBlock operator&(const ByteBlock& Other) const { return Zip(Other, true); }
  std::uint64_t Mask() const {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < kBlockBytes; ++i)
      mask |= std::uint64_t{static_cast<std::uint8_t>(bytes_[i] >> 7)} << i;
    return mask;
  }
  bool Any() const {
    for (std::uint8_t b : bytes_)
      if (b != 0) return true;
    return false;
  }

 private:
  template <class Fn>
  ByteBlock Each(Fn fn) const {
    ByteBlock block;
    for (std::size_t i = 0; i < kBlockBytes; ++i)
      block.bytes_[i] = static_cast<std::uint8_t>(fn(bytes_[i]));
    return block;
  }
  ByteBlock Zip(const ByteBlock& other, bool both) const {
    ByteBlock block;
    for (std::size_t i = 0; i < kBlockBytes; ++i)
      block.bytes_[i] = both ? bytes_[i] & other.bytes_[i] : bytes_[i] | other.bytes_[i];
    return block;
  }

  std::array<std::uint8_t, kBlockBytes> bytes_{};
};

#if defined(__SSE2__)
template <>
struct VectorOps<SimdPath::kSse2> {
  static constexpr bool kHasLookup = false;  // pshufb is SSSE3
  using Vector = __m128i;
  static Vector Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static Vector Splat(char c) { return _mm_set1_epi8(c); }
  static Vector Equal(Vector a, Vector b) { return _mm_cmpeq_epi8(a, b); }
  static Vector And(Vector a, Vector b) { return _mm_and_si128(a, b); }
  static Vector Or(Vector a, Vector b) { return _mm_or_si128(a, b); }
  static std::uint16_t Bits(Vector v) { return static_cast<std::uint16_t>(_mm_movemask_epi8(v)); }
  static bool Any(Vector v) { return _mm_movemask_epi8(v) != 0; }
};
#endif

#if defined(__AVX2__)
template <>
class ByteBlock<SimdPath::kAvx2> {
 public:
  static constexpr bool kHasLookup = false;

  static ByteBlock Load(const char* Text) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(Text)),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Text + 32))};
  }
  ByteBlock Equal(char Value) const {
    const __m256i value = _mm256_set1_epi8(Value);
    return {_mm256_cmpeq_epi8(low_, value), _mm256_cmpeq_epi8(high_, value)};
  }
  ByteBlock And(char Bits) const {
    const __m256i bits = _mm256_set1_epi8(Bits);
    return {_mm256_and_si256(low_, bits), _mm256_and_si256(high_, bits)};
  }
  ByteBlock operator|(const ByteBlock& Other) const {
    return {_mm256_or_si256(low_, Other.low_), _mm256_or_si256(high_, Other.high_)};
  }
  ByteBlock operator&(const ByteBlock& Other) const {
    return {_mm256_and_si256(low_, Other.low_), _mm256_and_si256(high_, Other.high_)};
  }
  std::uint64_t Mask() const {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(low_))} |
           std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high_))} << 32;
  }

  __m256i low_;
  __m256i high_;
};
#endif

#if defined(__wasm_simd128__)
template <>
struct VectorOps<SimdPath::kSimd128> {
  static constexpr bool kHasLookup = true;
  using Vector = v128_t;
  static Vector Load(const char* p) { return wasm_v128_load(p); }
  static Vector Splat(char c) { return wasm_i8x16_splat(c); }
  static Vector Equal(Vector a, Vector b) { return wasm_i8x16_eq(a, b); }
  static Vector And(Vector a, Vector b) { return wasm_v128_and(a, b); }
  static Vector Or(Vector a, Vector b) { return wasm_v128_or(a, b); }
  static std::uint16_t Bits(Vector v) { return static_cast<std::uint16_t>(wasm_i8x16_bitmask(v)); }
  static bool Any(Vector v) { return wasm_v128_any_true(v); }
  // Indices below 16, as LowNibbleLookup gives.
  static Vector Lookup(Vector table, Vector indices) { return wasm_i8x16_swizzle(table, indices); }
};
#endif

}  // namespace vorantis::internal
