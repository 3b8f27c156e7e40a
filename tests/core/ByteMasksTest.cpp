// SPDX-License-Identifier: GPL-3.0-or-later
// Every path of vector instructions this build compiles marks the same
// bytes as the byte-by-byte path: a "<" before each of the 256 byte values
// (only C, B, M, F and E in either case make it an opening), and the line
// ends among them, wherever they stand in a stretch of 64 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adif/ByteMasks.h"

namespace vorantis::internal {
namespace {

using MaskMaker = void (*)(const char*, std::size_t, ByteMasks*);

std::vector<std::pair<const char*, MaskMaker>> VectorPaths() {
  std::vector<std::pair<const char*, MaskMaker>> paths;
#if defined(__SSE2__)
  paths.emplace_back("sse2", MakeByteMasksOn<SimdPath::kSse2>);
#endif
#if defined(__wasm_simd128__)
  paths.emplace_back("simd128", MakeByteMasksOn<SimdPath::kSimd128>);
#endif
  return paths;
}

TEST(ByteMasks, EveryPathMarksTheBytesTheScalarPathMarks) {
  // Pairs "<" and byte b for every b, 32 pairs a stretch, so that each
  // byte value stands at an even and (shifted by one) an odd place.
  for (std::size_t shift : {0, 1}) {
    std::string text(shift, ' ');
    for (int b = 0; b < 256; ++b) text += std::string("<") + static_cast<char>(b);
    text.resize((text.size() + 63) / 64 * 64 + 1, ' ');
    const std::size_t blocks = text.size() / 64;
    std::vector<ByteMasks> expected(blocks);
    MakeByteMasksOn<SimdPath::kScalar>(text.data(), blocks, expected.data());
    for (const auto& [name, make] : VectorPaths()) {
      std::vector<ByteMasks> got(blocks);
      make(text.data(), blocks, got.data());
      for (std::size_t i = 0; i < blocks; ++i) {
        EXPECT_EQ(got[i].Open, expected[i].Open) << name << ", shift " << shift << ", block " << i;
        EXPECT_EQ(got[i].Cr, expected[i].Cr) << name << ", shift " << shift << ", block " << i;
        EXPECT_EQ(got[i].Lf, expected[i].Lf) << name << ", shift " << shift << ", block " << i;
      }
    }
  }
}

TEST(ByteMasks, TheScalarPathOpensOnlyAtTheTagLettersTheImportReads) {
  std::string text;
  for (int b = 0; b < 256; ++b) text += std::string("<") + static_cast<char>(b);
  text += ' ';
  std::vector<ByteMasks> masks(text.size() / 64);
  MakeByteMasksOn<SimdPath::kScalar>(text.data(), masks.size(), masks.data());
  std::string opened;
  for (int b = 0; b < 256; ++b) {
    const std::size_t at = 2 * static_cast<std::size_t>(b);
    if ((masks[at / 64].Open >> (at % 64) & 1) != 0) opened += static_cast<char>(b);
  }
  EXPECT_EQ(opened, "BCEFMbcefm");
}

}  // namespace
}  // namespace vorantis::internal
