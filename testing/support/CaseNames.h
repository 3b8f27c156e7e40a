// SPDX-License-Identifier: GPL-3.0-or-later
// Names for the cases of parameterised tests, taken from the name column of
// their case table, so that ctest lists every case by what it checks and by
// the same name on every run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorantis::testing {

// Text as a test name: GoogleTest allows only letters, digits and "_", so
// every run of other characters becomes one "_" ("<EOR> split over two
// lines" gives "EOR_split_over_two_lines").
inline std::string TestNameOf(std::string_view Text) {
  std::string name;
  bool gap = false;
  for (char c : Text) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!kept) {
      gap = true;
      continue;
    }
    if (gap && !name.empty()) name.push_back('_');
    gap = false;
    name.push_back(c);
  }
  return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for a case type with a
// member Name. GoogleTest refuses two cases of one suite with the same name.
struct ByCaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& Info) const {
    return TestNameOf(Info.param.Name);
  }
};

}  // namespace vorantis::testing
