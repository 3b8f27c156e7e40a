// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "contacts/BaseCall.h"

namespace vorantis {
namespace {

TEST(BaseCall, TakesTheCallProper) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Q7XYZ", "Q7XYZ"},
      {"Q7XYZ/P", "Q7XYZ"},
      {"Q7XYZ/M", "Q7XYZ"},
      {"Q7XYZ/MM", "Q7XYZ"},
      {"Q7XYZ/AG", "Q7XYZ"},
      {"Q7XYZ/4", "Q7XYZ"},
      {"Q7XYZ/", "Q7XYZ"},
      {"Q7XYZ/QA3", "Q7XYZ"},
      {"QA3/Q7XYZ", "Q7XYZ"},
      {"Q7XYZ/QA", "Q7XYZ"},
      {"QA/Q7XYZ", "Q7XYZ"},
      {"Q7XYZ/QRP", "Q7XYZ"},
      {"Q7XYZ/77", "Q7XYZ"},
      {"Q7X/Q8Y", "Q7X"},
      {"Q7XY/QABC", "Q7XY"},
      {"/Q7XYZ", "Q7XYZ"},
      {"q7xyz/p", "q7xyz"},
      {"q7xyz/qrp", "q7xyz"},
      // Markers go first wherever they stand, then the longer side is taken.
      {"Q7XYZ/QA3/P", "Q7XYZ"},
      {"QA3/Q7XYZ/P", "Q7XYZ"},
      {"OZ/DL3IKE/P", "DL3IKE"},
      {"HB0/OK6DJ/P", "OK6DJ"},
      {"QA/M/Q7XYZ", "Q7XYZ"},
      {"/P/Q7XYZ", "Q7XYZ"},
      {"Q7XYZ/P/QA3", "Q7XYZ"},
      {"Q7XYZ/P/M", "Q7XYZ"},
      {"Q7XYZ/M/", "Q7XYZ"},
      {"P/Q7XYZ", "Q7XYZ"},
      // A marker counts only as a whole part: these are calls after a prefix.
      {"F/M0ABC", "M0ABC"},
      {"QA3/MQ7XYZ", "MQ7XYZ"},
      {"/PQ7XYZ", "PQ7XYZ"},
      {"QA/AGQ7XYZ", "AGQ7XYZ"},
  };
  for (const auto& [call, base] : cases) EXPECT_EQ(BaseCall(call), base) << call;
}

TEST(BaseCall, KeepsALongFirstPartWhole) {
  const std::string part(300, 'Q');
  EXPECT_EQ(BaseCall(part + "/P"), part);
  EXPECT_EQ(BaseCall(part + "/QA3"), part);
}

}  // namespace
}  // namespace vorantis
