// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "contacts/BandMode.h"
#include "support/ModeAlias.h"

namespace vorantis {
namespace {

using Coded = std::vector<std::pair<std::string, int>>;

// Case is ignored but the whole text must match: a space, a missing unit or a trailing carriage
// return gives 0, as an unknown band does.
TEST(BandCode, RecognisesBandTextsInAnyCase) {
  // 75M gives 0 although BandChoiceList offers it; the text with a code is its other name, 80M,
  // with 4. 33CM and 35cm share 17.
  const Coded cases{{"40M", 6},   {"40m", 6},  {"160M", 3},    {"80m", 4},    {"33CM", 17},
                    {"35cm", 17}, {"sat", 29}, {"1.25cm", 23}, {"2.5MM", 26}, {"2mm", 27},
                    {"75M", 0},   {"40", 0},   {" 40M", 0},    {"40 M", 0},   {"2.5mm ", 0},
                    {"", 0},      {"40M\r", 0}};
  for (const auto& [text, code] : cases) EXPECT_EQ(BandCode(text), code) << '"' << text << '"';
}

TEST(ModeCode, RecognisesModeTextsInAnyCase) {
  // SSB, LSB and USB share code 2. JT65 is also found inside longer texts, so XJT65 and JT65B2
  // give 26, whereas PAC gives 3 and PAC2 gives 32.
  const Coded cases{{"SSB", 2},
                    {"LSB", 2},
                    {"USB", 2},
                    {"ssb", 2},
                    {"Ssb", 2},
                    {"SSB ", 0},
                    {"", 0},
                    {"FT8", 0},
                    {"JT65", 26},
                    {"JT65A", 26},
                    {"JT65B2", 26},
                    {"XJT65", 26},
                    {"jt65a", 26},
                    {"PSK", 10},
                    {"PSK31", 35},
                    {"PSK63", 37},
                    {"PSK125", 37},
                    {"TOR", 3},
                    {"PAC", 3},
                    {"CLO", 3},
                    {"MTTY", 3},
                    {"DIG", 3},
                    {"RTY", 3},
                    {"GTOR", 21},
                    {"PAC2", 32},
                    {"CW", 1},
                    {"USER3", 43},
                    // The aliases are not mode texts of their own.
                    {"FSK", 0},
                    {"BPSK", 0},
                    {"PSK3", 0},
                    {"MFSK", 0}};
  for (const auto& [text, code] : cases) EXPECT_EQ(ModeCode(text), code) << '"' << text << '"';
}

// Aliases match whole texts in capitals, so fsk and MFSK8 pass through unchanged. The replacement
// has to come before ModeCode: BPSK itself gives 0, but as PSK31 it gives 35.
TEST(ModeAlias, ReplacesTheFourAliases) {
  EXPECT_EQ(ApplyModeAlias("FSK"), "RTTY");
  EXPECT_EQ(ApplyModeAlias("BPSK"), "PSK31");
  EXPECT_EQ(ApplyModeAlias("PSK3"), "PSK31");
  EXPECT_EQ(ApplyModeAlias("MFSK"), "MFSK8");
  EXPECT_EQ(ApplyModeAlias("fsk"), "fsk");
  EXPECT_EQ(ApplyModeAlias("MFSK8"), "MFSK8");
}

// The choices as the help texts list them, with or without 75M's other name.
TEST(BandChoices, AreListedAsASentenceNamingTheOtherName) {
  EXPECT_EQ(BandChoiceList(), "40M, 75M or 160M");
  // The % is replaced by the other name, and the note follows only 75M, the one choice here that
  // has one.
  EXPECT_EQ(BandChoiceList(" (also called %)"), "40M, 75M (also called 80M) or 160M");
}

}  // namespace
}  // namespace vorantis
