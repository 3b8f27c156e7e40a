// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "contacts/QsoData.h"

namespace vorantis {
namespace {

// Checks how a logged contact record is parsed into a TQsoData and how that structure is cleared.
// A table of records drives the main test: each one is parsed into a fresh structure, then either
// band and mode or the failure reason is compared. Two smaller tests start from a structure that
// already holds values, to see that a preset band survives a parse and that nothing survives a
// clear.
struct QsoCase {
  std::string record;
  bool valid;
  std::string_view fault;  // the reason's beginning for an invalid contact
  // Band and mode are compared only when the record is expected to be valid.
  int band;
  int mode;
};

TEST(ParseQso, ValidatesCallBandAndMode) {
  // The sixth record breaks two rules at once, with a two-character call and the band text 75M,
  // and expects the call fault: the call is judged before the band.
  const std::vector<QsoCase> cases{
      {"<CALL:5>Q7XYZ<BAND:3>40m<MODE:3>SSB<EOR>\r", true, "", 6, 2},
      {"<CALL:3>Q7X<BAND:3>40M<MODE:3>USB<EOR>\r", true, "", 6, 2},
      {"<BAND:3>40M<MODE:3>SSB<EOR>\r", false, kInvalidCall, 0, 0},
      {"<CALL:2>Q7<BAND:3>40M<MODE:3>SSB<EOR>\r", false, kInvalidCall, 0, 0},
      {"<CALL:0><BAND:3>40M<MODE:3>SSB<EOR>\r", false, kInvalidCall, 0, 0},
      {"<CALL:2>Q7<BAND:3>75M<MODE:3>SSB<EOR>\r", false, kInvalidCall, 0, 0},
      {"<CALL:5>Q7XYZ<BAND:3>75M<MODE:3>SSB<EOR>\r", false, kInvalidBand, 0, 0},
      {"<CALL:5>Q7XYZ<MODE:3>SSB<EOR>\r", false, kInvalidBand, 0, 0},
      {"<CALL:5>Q7XYZ<BAND:3>40M<EOR>\r", false, kInvalidMode, 6, 0},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>FT8<EOR>\r", false, kInvalidMode, 6, 0},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>ssb<EOR>\r", true, "", 6, 2},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>FSK<EOR>\r", true, "", 6, 3},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>fsk<EOR>\r", true, "", 6, 3},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:4>BPSK<EOR>\r", true, "", 6, 35},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:4>MFSK<EOR>\r", true, "", 6, 27},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:5>JT65B<EOR>\r", true, "", 6, 26},
      {"<CALL:5>Q7XYZ<BAND:3>40M<MODE:5>jt65a<EOR>\r", true, "", 6, 26},
      // Without a BAND text the band comes from FREQ (MHz), edges included.
      {"<CALL:5>Q7XYZ<FREQ:5>7.150<MODE:3>SSB<EOR>\r", true, "", 6, 2},
      {"<CALL:5>Q7XYZ<FREQ:5>3.750<MODE:3>SSB<EOR>\r", true, "", 4, 2},
      {"<CALL:5>Q7XYZ<FREQ:5>1.850<MODE:3>SSB<EOR>\r", true, "", 3, 2},
      {"<CALL:5>Q7XYZ<FREQ:2>7.<MODE:3>SSB<EOR>\r", true, "", 6, 2},
      {"<CALL:5>Q7XYZ<BAND:0><FREQ:5>7.100<MODE:3>SSB<EOR>\r", true, "", 6, 2},
      {"<CALL:5>Q7XYZ<FREQ:5>5.350<MODE:3>SSB<EOR>\r", true, "", 5, 2},
      {"<CALL:5>Q7XYZ<FREQ:8>7.300001<MODE:3>SSB<EOR>\r", false, kInvalidBand, 0, 0},
      {"<CALL:5>Q7XYZ<FREQ:5>0.136<MODE:3>SSB<EOR>\r", false, kInvalidBand, 0, 0},
      {"<CALL:5>Q7XYZ<FREQ:5>7,150<MODE:3>SSB<EOR>\r", false, kInvalidBand, 0, 0},
      // A BAND text decides alone, known or not.
      {"<CALL:5>Q7XYZ<BAND:3>20M<FREQ:5>7.100<MODE:3>SSB<EOR>\r", true, "", 8, 2},
      {"<CALL:5>Q7XYZ<BAND:3>75M<FREQ:5>3.750<MODE:3>SSB<EOR>\r", false, kInvalidBand, 0, 0},
      // A length too large to be read makes the field unreadable, not fatal.
      {"<CALL:99999999999>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>\r", false, kInvalidCall, 0, 0},
  };
  for (const QsoCase& c : cases) {
    TQsoData qso;
    // The starting text shows that a valid record leaves the reason untouched rather than emptying
    // it.
    std::string reason = "before";
    EXPECT_EQ(ParseQso(c.record, reason, qso), c.valid) << c.record;
    if (c.valid) {
      EXPECT_EQ(reason, "before");
      EXPECT_EQ(qso.Band, c.band) << c.record;
      EXPECT_EQ(qso.Mode, c.mode) << c.record;
    } else {
      // The reason ends with the whole record, its closing carriage return included.
      EXPECT_EQ(reason, std::string(c.fault) + c.record);
    }
  }
}

TEST(ParseQso, KeepsABandAlreadySetAndTheCallAsLogged) {
  TQsoData qso;
  // 20M alone would give band 8, as in the table above, so a result of 6 proves that the preset
  // value won.
  qso.Band = 6;
  std::string reason;
  ASSERT_TRUE(ParseQso("<CALL:5>q7xYz<BAND:3>20M<MODE:3>LSB<EOR>\r", reason, qso));
  EXPECT_EQ(qso.Band, 6);
  EXPECT_EQ(qso.Call, "q7xYz");
}

TEST(ClearQso, ResetsEveryField) {
  // Each field starts away from its cleared value, so a field that ClearQso left alone would show.
  TQsoData qso{1.5, 2.5, "Q7XYZ", 6, 2, "note"};
  ClearQso(qso);
  EXPECT_EQ(qso.ReservedNumber1, 0);
  EXPECT_EQ(qso.ReservedNumber2, 0);
  EXPECT_EQ(qso.Call, "");
  EXPECT_EQ(qso.Band, 0);
  EXPECT_EQ(qso.Mode, 0);
  EXPECT_EQ(qso.ReservedText, "");
}

}  // namespace
}  // namespace vorantis
