// SPDX-License-Identifier: GPL-3.0-or-later
// The one hashing scheme of the program's look-up tables. The bytes are taken
// eight at a time and each word is folded into the state by a 64 x 64 to 128
// bit multiplication whose halves are xored; the start comes from a seed
// drawn once per run. A log cannot be written to make calls collide (and a
// table's look-ups long), since which calls collide changes from run to run;
// the tables' answers never depend on it. A key of several pieces adds them
// one after another; a look-up without regard to letter case adds them with
// "a" to "z" as capitals.
//
// The value is 64 bits wide in every build, 32-bit ones included: the tables
// home their entries by its top or its low bits, and a value cut to the
// width of std::size_t would leave the top bits empty there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/HashSeed.h"
#include "text/StrFunct.h"

namespace vorantis {

class TextHash {
 public:
  TextHash() : state_(HashSeed()) {}
  // For a table that keeps the seed at hand in its hot loop.
  explicit TextHash(std::uint64_t Seed) : state_(Seed) {}

  TextHash& Add(std::string_view Piece) { return Absorb(Piece, false); }
  TextHash& AddCaseless(std::string_view Piece) { return Absorb(Piece, true); }

  std::uint64_t Value() const { return Fold(state_, kFinish); }

 private:
  // Odd constants with their bits spread (from the golden ratio and pi).
  static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ULL;
  static constexpr std::uint64_t kFinish = 0x243F6A8885A308D3ULL;

  static std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#else
    // The same product from four 32 x 32 bit ones, where the compiler has no
    // 128-bit integer (32-bit x86).
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow, highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    const std::uint64_t low = (middle << 32) | (lowLow & 0xFFFFFFFFu);
    const std::uint64_t high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
    return low ^ high;
#endif
  }

  void Mix(std::uint64_t word) {
    state_ = Fold(state_ ^ word, kStep);
  }

  // The length closes a piece, so that "Q", "AB" and "QA", "B" differ; the
  // last word is zero-padded.
  TextHash& Absorb(std::string_view piece, bool caseless) {
    const char* bytes = piece.data();
    std::size_t left = piece.size();
    for (; left >= 8; left -= 8, bytes += 8) Mix(Word(bytes, 8, caseless));
    Mix(Word(bytes, left, caseless) ^ (std::uint64_t{piece.size()} * kFinish));
    return *this;
  }

  static std::uint64_t Word(const char* bytes, std::size_t count, bool caseless) {
    const std::uint64_t word = LoadWord(bytes, count);
    return caseless ? UpperCaseWord(word) : word;
  }

  std::uint64_t state_;
};

inline std::uint64_t CaselessHash(std::string_view Text) {
  return TextHash().AddCaseless(Text).Value();
}

}  // namespace vorantis
