#include <gtest/gtest.h>

#include "text/CaselessList.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

TEST(StrFunct, UpperCaseStrChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCaseStr("q7xyz/p"), "Q7XYZ/P");
  const std::string bytes("a\0\xe9\xff-z", 6);
  EXPECT_EQ(UpperCaseStr(bytes), std::string("A\0\xe9\xff-Z", 6));
}

TEST(StrFunct, LeftCharsTakesCountsOfAnySize) {
  EXPECT_EQ(LeftChars("Q7XYZ", 0), "");
  EXPECT_EQ(LeftChars("Q7XYZ", 2), "Q7");
  EXPECT_EQ(LeftChars("Q7XYZ", 99), "Q7XYZ");
  // A count above 255 must not wrap around: 300 characters stay 300.
  const std::string long_part(300, 'Q');
  EXPECT_EQ(LeftChars(long_part + "/P", 300), long_part);
}

TEST(CaselessList, FindsLinesWithoutRegardToCase) {
  CaselessList list;
  EXPECT_TRUE(list.AddUnique("Q7xyz"));
  EXPECT_FALSE(list.AddUnique("q7XYZ"));
  EXPECT_TRUE(list.AddUnique("Q7XY"));
  EXPECT_TRUE(list.Contains("q7xy"));
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"Q7xyz", "Q7XY"}));
}

}  // namespace
}  // namespace vorantis
