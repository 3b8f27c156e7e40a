// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "text/ShownName.h"

namespace vorantis {
namespace {

// A table of raw names and their expected display forms runs through ShownName: control bytes
// become backslash escapes, while printable text, backslashes included, stays as it is.
struct ShownNameCase {
  const char* What;
  // A std::string keeps its length, so the row with an embedded NUL reaches ShownName with all
  // four bytes.
  std::string Name;
  std::string Shown;
};

TEST(ShownName, EscapesControlsAndLeavesEveryOtherByte) {
  // Literals are split after \x9b because a hex escape would take in the following 2. U+009B is
  // the bytes C2 9B, hence \302\233 in octal.
  const ShownNameCase cases[] = {
      {"an ordinary name", "naqp-2026.adi", "naqp-2026.adi"},
      {"a folder with backslashes", "C:\\logs\\x.adi", "C:\\logs\\x.adi"},
      {"letters of other scripts", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xbb.adi",
       "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xbb.adi"},
      {"a title-setting escape", "\x1b]0;owned\x07.adi", "\\033]0;owned\\a.adi"},
      {"a screen-clearing escape", "\x1b[2J.adi", "\\033[2J.adi"},
      {"line ends and a tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
      {"a NUL and DEL", std::string("a\0b\x7f", 4), "a\\000b\\177"},
      {"the C1 CSI in UTF-8",
       "x\xc2\x9b"
       "2J",
       "x\\302\\2332J"},
      {"U+00A0 just past the C1 range", "\xc2\xa0", "\xc2\xa0"},
      {"a lone C1 byte",
       "x\x9b"
       "2J",
       "x\\2332J"},
      {"a lone byte above the C1 range", "x\xe9y", "x\xe9y"},
      {"a sequence cut short at the end", "x\xc2", "x\xc2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownName(c.Name), c.Shown) << c.What;
  }
}

}  // namespace
}  // namespace vorantis
