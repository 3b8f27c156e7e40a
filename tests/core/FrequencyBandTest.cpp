// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "contacts/FrequencyBand.h"

namespace vorantis {
namespace {

struct FrequencyCase {
  std::string_view freq;
  std::string_view band;  // empty: no band
};

TEST(BandOfFrequency, FindsTheBandWhoseRangeHoldsTheFrequency) {
  const std::vector<FrequencyCase> cases{
      {"7.150", "40M"},
      {"3.750", "80M"},
      {"1.850", "160M"},
      {"14.2", "20M"},
      {"5.3", "60M"},
      {"0.1357", "2190M"},
      {"0.136", "2190M"},
      {"0.475", "630M"},
      {"145.5", "2M"},
      {"7500000", "SUBMM"},
      {"007.2", "40M"},
      {".472", "630M"},
      // Edges are included.
      {"7", "40M"},
      {"7.3", "40M"},
      {"7.", "40M"},
      {"1.8", "160M"},
      {"2.0", "160M"},
      {"3.5", "80M"},
      {"4", "80M"},
      {"54", "6M"},
      {"54.000001", "5M"},
      {"69.9", "5M"},
      // Whole hertz: digits after the sixth decimal are dropped.
      {"7.3000009", "40M"},
      {"54.0000009", "6M"},
      {"6.9999999", ""},
      // Just outside a band, or between bands.
      {"7.300001", ""},
      {"6.999999", ""},
      {"0.1", ""},
      {"0", ""},
      {"2.5", ""},
      {"7500000.000001", ""},
      {"99999999999999999999", ""},
      // Not an ADIF number.
      {"", ""},
      {"7,150", ""},
      {" 7.1", ""},
      {"7.1 ", ""},
      {"7.1MHz", ""},
      {"3.7e0", ""},
      {"+7.1", ""},
      {"-7.1", ""},
      {"7..1", ""},
      {"7.1.2", ""},
      {".", ""},
      {"-", ""},
  };
  for (const FrequencyCase& c : cases) EXPECT_EQ(BandOfFrequency(c.freq), c.band) << c.freq;
}

}  // namespace
}  // namespace vorantis
