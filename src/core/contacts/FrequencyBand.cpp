// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/FrequencyBand.h"

#include <array>
#include <cstdint>
#include <optional>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

// Turns a frequency written in megahertz into the name of the band it falls in. HertzOf reads the
// text into whole hertz with integer arithmetic alone, so band edges are compared exactly and no
// rounding can move a frequency across one. BandOfFrequency then searches the table for the range
// holding that number. An unreadable text and a number outside the ranges both end as an empty
// view.
struct BandRange {
  std::string_view Band;
  std::uint64_t LowHz;
  std::uint64_t HighHz;
};

constexpr std::uint64_t kHzPerMHz = 1'000'000;
constexpr std::uint64_t MHz(std::uint64_t whole, std::uint64_t hz = 0) {
  return whole * kHzPerMHz + hz;
}

// ADIF's band table, in MHz; MHz(7, 300'000) is 7.3 MHz.
constexpr std::array<BandRange, 33> kBandRanges{{
    {"2190M", MHz(0, 135'700), MHz(0, 137'800)},
    {"630M", MHz(0, 472'000), MHz(0, 479'000)},
    {"560M", MHz(0, 501'000), MHz(0, 504'000)},
    {"160M", MHz(1, 800'000), MHz(2)},
    {"80M", MHz(3, 500'000), MHz(4)},
    {"60M", MHz(5, 60'000), MHz(5, 450'000)},
    {"40M", MHz(7), MHz(7, 300'000)},
    {"30M", MHz(10, 100'000), MHz(10, 150'000)},
    {"20M", MHz(14), MHz(14, 350'000)},
    {"17M", MHz(18, 68'000), MHz(18, 168'000)},
    {"15M", MHz(21), MHz(21, 450'000)},
    {"12M", MHz(24, 890'000), MHz(24, 990'000)},
    {"10M", MHz(28), MHz(29, 700'000)},
    {"8M", MHz(40), MHz(45)},
    {"6M", MHz(50), MHz(54)},
    {"5M", MHz(54, 1), MHz(69, 900'000)},
    {"4M", MHz(70), MHz(71)},
    {"2M", MHz(144), MHz(148)},
    {"1.25M", MHz(222), MHz(225)},
    {"70CM", MHz(420), MHz(450)},
    {"33CM", MHz(902), MHz(928)},
    {"23CM", MHz(1240), MHz(1300)},
    {"13CM", MHz(2300), MHz(2450)},
    {"9CM", MHz(3300), MHz(3500)},
    {"6CM", MHz(5650), MHz(5925)},
    {"3CM", MHz(10000), MHz(10500)},
    {"1.25CM", MHz(24000), MHz(24250)},
    {"6MM", MHz(47000), MHz(47200)},
    {"4MM", MHz(75500), MHz(81000)},
    {"2.5MM", MHz(119980), MHz(123000)},
    {"2MM", MHz(134000), MHz(149000)},
    {"1MM", MHz(241000), MHz(250000)},
    {"SUBMM", MHz(300000), MHz(7500000)},
}};

// Above every band: whole megahertz beyond this cannot be in one, and the
// sum stays far from overflowing.
constexpr std::uint64_t kBeyondEveryBandMHz = 10'000'000;

// The frequency in whole hertz, or nothing for a text that is not an ADIF
// number or is a negative one (which lies in no band).
std::optional<std::uint64_t> HertzOf(std::string_view text) {
  if (!text.empty() && text.front() == '-') return std::nullopt;
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto allDigits = [](std::string_view s) {
    for (char c : s)
      if (!IsDigitChar(c)) return false;
    return true;
  };
  // One side of the point may be empty, so "7." and ".5" are read, but a lone "." or an empty text
  // holds no digit at all.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;

  std::uint64_t mhz = 0;
  for (char c : whole) {
    mhz = mhz * 10 + static_cast<std::uint64_t>(c - '0');
    // Capped after each digit, so the next product stays near 100,000,000; a long run of digits
    // could otherwise wrap around and land inside a band.
    if (mhz > kBeyondEveryBandMHz) mhz = kBeyondEveryBandMHz;
  }
  std::uint64_t hz = 0;
  // Six decimals are read, missing ones as zeros: "7.3" gives 300000, hence 7300000 Hz, the top
  // edge of 40M.
  for (std::size_t i = 0; i < 6; ++i)
    hz = hz * 10 + (i < fraction.size() ? static_cast<std::uint64_t>(fraction[i] - '0') : 0);
  return mhz * kHzPerMHz + hz;
}

}  // namespace

std::string_view BandOfFrequency(std::string_view Freq) {
  const std::optional<std::uint64_t> hz = HertzOf(Freq);
  if (!hz) return {};
  // The ranges do not overlap, so the first match is the only one: 54 MHz is 6M, and 5M starts one
  // hertz above it.
  for (const BandRange& range : kBandRanges)
    if (*hz >= range.LowHz && *hz <= range.HighHz) return range.Band;
  return {};
}

}  // namespace vorantis
