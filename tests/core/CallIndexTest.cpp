// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "hands/CallIndex.h"

namespace vorantis {
namespace {

struct Pieces {
  std::string call;
  std::string letters;
  std::string prefix;
  std::string suffix;
};

TEST(BuildCallIndex, TakesCallsApart) {
  const std::vector<Pieces> cases{
      {"Q1AW", "Q", "Q1", "AW"},
      {"QH6ABC", "QH", "QH6", "ABC"},
      {"3Q2XY", "3Q", "3Q2", "XY"},
      {"Q7A", "Q", "Q7", "A"},
      // The prefix keeps the whole digit run: the full call is the call.
      {"Q10ABC", "Q", "Q10", "ABC"},
      {"S53MM", "S", "S53", "MM"},
      {"P40DX", "P", "P40", "DX"},
      {"EI100ABC", "EI", "EI100", "ABC"},
      {"2Q0ABC", "2Q", "2Q0", "ABC"},
      {"Q7XY2Z", "Q", "Q7", "XY"},
      {"Q7X-Y", "Q", "Q7", "X"},
      // The call is upper-cased first, so a call logged in lower case is
      // taken apart like its capitals.
      {"q7xyz", "Q", "Q7", "XYZ"},
      {"QBCD", "QBCD", std::string("QBCD\0", 5), ""},
      {"Q\xe9"
       "7AB",
       "Q\xe9",
       "Q\xe9"
       "7",
       "AB"},
  };
  for (const Pieces& c : cases) {
    CallIndex index;
    BuildCallIndex({c.call}, index);
    ASSERT_EQ(index.Count(), 1u) << c.call;
    EXPECT_EQ(index.PrefixLetterList[0], c.letters) << c.call;
    EXPECT_EQ(index.PrefixList[0], c.prefix) << c.call;
    EXPECT_EQ(index.SuffixList[0], c.suffix) << c.call;
  }
}

TEST(BuildCallIndex, SkipsShortCallsAndAppends) {
  CallIndex index;
  BuildCallIndex({"Q7", "Q1", "Q7AB", "", "QA1B"}, index);
  BuildCallIndex({}, index);
  BuildCallIndex({"Q5CD"}, index);
  EXPECT_EQ(index.PrefixList, (std::vector<std::string>{"Q7", "QA1", "Q5"}));
  EXPECT_EQ(index.SuffixList, (std::vector<std::string>{"AB", "B", "CD"}));
  EXPECT_EQ(index.FullCall(1), "QA1B");
}

}  // namespace
}  // namespace vorantis
