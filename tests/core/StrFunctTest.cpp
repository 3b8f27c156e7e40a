// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "text/DistinctCalls.h"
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

TEST(StrFunct, LoadWordReadsEveryCountLikeAZeroPaddedCopy) {
  const char bytes[] = "\x81Q7\0xyz\xff";  // a NUL and bytes over 127 among them
  for (std::size_t count = 0; count <= 8; ++count) {
    std::uint64_t copied = 0;
    std::memcpy(&copied, bytes, count);
    EXPECT_EQ(LoadWord(bytes, count), copied) << count << " bytes";
  }
}

TEST(DistinctCalls, KeepsTheFirstOfCallsEqualWithoutRegardToCase) {
  internal::DistinctCalls calls;
  // Calls longer than the bytes a table slot holds differ only further on;
  // a NUL byte and bytes over 127 are calls' bytes like any other.
  using namespace std::string_view_literals;
  for (std::string_view call :
       {"Q7xyz"sv, "q7XYZ"sv, "Q7XY"sv, "QA7XYZABCD"sv, "qa7xyzabcd"sv, "QA7XYZABCE"sv, "Q7\0AB"sv,
        "Q7\0ab"sv, "Q7\xe9"sv, "Q7\xc9"sv, "Q7XY\0"sv})
    calls.AddUnique(call);
  // Enough calls to make the table grow several times.
  const auto numbered = [](char first, int i, char last) {
    std::string call(1, first);
    call.append(std::to_string(i)).push_back(last);
    return call;
  };
  for (int i = 0; i < 5000; ++i) calls.AddUnique(numbered('Q', i, 'x'));
  for (int i = 0; i < 5000; ++i) calls.AddUnique(numbered('q', i, 'X'));
  const std::vector<std::string> lines = calls.TakeLines();
  ASSERT_EQ(lines.size(), 8u + 5000u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
            (std::vector<std::string>{"Q7xyz", "Q7XY", "QA7XYZABCD", "QA7XYZABCE",
                                      std::string("Q7\0AB", 5), "Q7\xe9", "Q7\xc9",
                                      std::string("Q7XY\0", 5)}));
  EXPECT_EQ(lines.back(), "Q4999x");
}

}  // namespace
}  // namespace vorantis
