// SPDX-License-Identifier: GPL-3.0-or-later
// The vector find of one byte answers as memchr does wherever the byte
// stands against the 64-byte blocks it looks at: in the first, on either
// side of a block's edge, in the last bytes looked at one by one, twice, or
// not at all, with the bytes after the text's end never read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "simd/FindByte.h"

namespace vorantis::internal {
namespace {

using Find = std::size_t (*)(const char*, std::size_t, char);

// The find the program calls, then the find of every path this build
// compiles.
std::vector<std::pair<const char*, Find>> Finds() {
  std::vector<std::pair<const char*, Find>> finds{{"FindByte", FindByte},
                                                  {"scalar", FindByteOn<SimdPath::kScalar>}};
#if defined(__SSE2__)
  finds.emplace_back("sse2", FindByteOn<SimdPath::kSse2>);
#endif
#if defined(__wasm_simd128__)
  finds.emplace_back("simd128", FindByteOn<SimdPath::kSimd128>);
#endif
  return finds;
}

TEST(FindByte, AnswersAsMemchrWhereverTheByteStands) {
  constexpr std::size_t kAbsent = SIZE_MAX;
  const std::size_t lengths[] = {0, 1, 15, 63, 64, 65, 127, 128, 130, 200};
  const std::size_t places[] = {kAbsent, 0, 1, 15, 16, 62, 63, 64, 65, 127, 128, 129, 199};
  for (const auto& [name, find] : Finds()) {
    for (std::size_t length : lengths) {
      for (std::size_t place : places) {
        if (place != kAbsent && place >= length) continue;
        // The byte stands once at Place and again later, and right after the
        // text, where no find may look.
        std::string text(length + 1, 'a');
        text[length] = '\x1a';
        if (place != kAbsent) {
          text[place] = '\x1a';
          if (place + 3 < length) text[place + 3] = '\x1a';
        }
        const void* byMemchr = std::memchr(text.data(), '\x1a', length);
        const std::size_t expected =
            byMemchr == nullptr ? length : static_cast<const char*>(byMemchr) - text.data();
        EXPECT_EQ(find(text.data(), length, '\x1a'), expected)
            << name << ", length " << length << ", place " << place;
      }
    }
  }
}

}  // namespace
}  // namespace vorantis::internal
