// SPDX-License-Identifier: GPL-3.0-or-later
// The fast import of the core against the straightforward one, on random ADIF
// texts: every kind of line ending, Ctrl-Z, several records on a line, tags
// in mixed case, "<EOR>" split across lines, lengths that run past the end or
// do not fit in 32 bits, headers, fields in any order.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Differential.h"
#include "Generators.h"
#include "Import.h"
#include "support/ImportBytes.h"
#include "adif/AdifField.h"
#include "adif/AdifRecords.h"
#include "contacts/BandMode.h"
#include "contacts/BaseCall.h"
#include "contacts/QsoData.h"
#include "reference/Reference.h"
#include "support/RecordList.h"
#include "support/RecordingProgress.h"

namespace vorantis::testing {
namespace {

::testing::AssertionResult SameCounts(const ImportStats& Expected, std::size_t Distinct,
                                      const ImportStats& Actual) {
  // Each pair stands at the same position as its name in kNames; a new counter needs a place in
  // both arrays and a larger size. The distinct calls come in as a separate number because the
  // caller takes them from the length of the expected input list.
  const std::array<std::pair<std::size_t, std::size_t>, 8> Pairs{{
      {Expected.Records, Actual.Records},
      {Expected.InvalidCall, Actual.InvalidCall},
      {Expected.InvalidBand, Actual.InvalidBand},
      {Expected.InvalidMode, Actual.InvalidMode},
      {Expected.OtherModes, Actual.OtherModes},
      {Expected.OtherBandOrMode, Actual.OtherBandOrMode},
      {Expected.Kept, Actual.Kept},
      {Distinct, Actual.DistinctCalls},
  }};
  static constexpr std::array<const char*, 8> kNames{
      "records",     "invalid call",       "invalid band", "invalid mode",
      "other modes", "other band or mode", "kept",         "distinct calls"};
  for (std::size_t I = 0; I < Pairs.size(); ++I) {
    if (Pairs[I].first != Pairs[I].second) {
      return ::testing::AssertionFailure()
             << kNames[I] << ": expected " << Pairs[I].first << ", core " << Pairs[I].second;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameImport(const std::string& Bytes, std::uint8_t Band,
                                      std::size_t CancelAt = 0) {
  // Each side writes to a log of its own, with the same CancelAt, so both are told to cancel at
  // the same question and their events can be compared line by line afterwards.
  RecordingProgress CoreLog(CancelAt);
  RecordingProgress OracleLog(CancelAt);
  const ImportResult Core = vorantis::ImportAdifBytes(Bytes, Band, "log.adi", CoreLog);
  const reference::ImportOutcome Expected =
      reference::ImportAdifBytes(Bytes, Band, "log.adi", OracleLog);
  // Cancelled is looked at before NotAdif, so a run with both flags set counts as cancelled.
  const ImportStatus ExpectedStatus = Expected.Cancelled ? ImportStatus::Cancelled
                                      : Expected.NotAdif ? ImportStatus::NotAdif
                                                         : ImportStatus::Done;
  if (Core.Status != ExpectedStatus) {
    return ::testing::AssertionFailure() << "status: expected " << static_cast<int>(ExpectedStatus)
                                         << ", core " << static_cast<int>(Core.Status);
  }
  // The lists, index and events are compared whatever the status, so a cancelled or refused import
  // must leave the core with the same contents as the reference.
  if (auto R = SameLines(Expected.InputList, Core.InputList); !R) return R << "(input list)";
  if (auto R = SameIndex(Expected.Index, Core.Index); !R) return R;
  if (auto R = SameLines(OracleLog.Events, CoreLog.Events); !R) return R << "(progress calls)";
  // The counts of a cancelled run are left out of the comparison. Otherwise the core's distinct
  // calls must equal the length of the expected input list.
  if (!Expected.Cancelled) {
    if (auto R = SameCounts(Expected.Counts, Expected.InputList.size(), Core.Stats); !R) return R;
  }
  return ::testing::AssertionSuccess();
}

TEST(OracleImport, RandomLogsGiveTheSameInputListIndexAndProgress) {
  // Each test draws from a generator of its own with its own fixed start value, so a change in how
  // many values one test draws does not shift the cases of another. A change to the shared
  // functions in Generators.h can shift them all.
  Random R(5001);
  for (int Case = 0; Case < 400; ++Case) {
    // Below(N) gives 0 to N - 1, so the pool holds 1 to 12 calls. It must not be empty, because
    // LoggedCall picks from it. A log has at most 13 records, and with pools this small its calls
    // often repeat.
    const std::vector<std::string> Pool = RandomCalls(R, 1 + R.Below(12));
    const std::string Adif = RandomAdif(R, Pool);
    for (std::uint8_t Band : kBandChoiceCodes) {
      ASSERT_TRUE(SameImport(Adif, Band))
          << "case " << Case << ", band code " << int(Band) << ", log:\n"
          << Visible(Adif);
    }
  }
}

TEST(OracleImport, EdgeLogsGiveTheSameInputListIndexAndProgress) {
  const std::string Q7 = "<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>";
  // The strings take the edges one at a time: empty input, Ctrl-Z before and after contacts, bare
  // line ends, an end-of-record tag cut off or spread over three lines. The lengths 2147483647 and
  // 2147483648 are the largest signed 32-bit value and the one after it. CALL:12 asks for 12
  // characters where Q7XYZ and the end tag behind it leave only 10 in the log.
  const std::vector<std::string> Logs = {
      "",
      "\x1A",
      "\x1A" + Q7,
      "\r\n",
      "\n\n\n",
      "\r",
      "\n\r",
      "no records at all",
      "<EOR>",
      "<eor>\x1A<eor>",
      Q7,
      Q7 + "\r\n\x1A",
      Q7 + "\r",
      Q7 + Q7 + Q7,
      "<EOH>" + Q7 + "<EO",
      "<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB<",
      "<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB<E\rO\nR>",
      "<CALL:2147483647>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>",
      "<CALL:2147483648>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>",
      "<CALL:5:S>Q7XYZ<BAND:3:E>40M<MODE:3>SSB<EOR>",
      "<CALL:5 <BAND:3>40M<MODE:3>SSB<EOR>",
      "<BAND:3>40M<MODE:3>SSB<CALL:12>Q7XYZ<EOR>",
      "<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR><CALL:5>q7xyz<BAND:3>40m<MODE:3>usb<EOR>",
  };
  for (const std::string& Log : Logs) {
    for (std::uint8_t Band : kBandChoiceCodes) {
      // EXPECT lets the remaining logs and bands run after a mismatch, whereas the random tests
      // stop at their first one.
      EXPECT_TRUE(SameImport(Log, Band)) << "band code " << int(Band) << ", log:\n" << Visible(Log);
    }
  }
}

TEST(OracleImport, CancelAtAnyStepLeavesTheListsEmpty) {
  Random R(5002);
  for (int Case = 0; Case < 300; ++Case) {
    const std::vector<std::string> Pool = RandomCalls(R, 1 + R.Below(8));
    const std::string Adif = RandomAdif(R, Pool);
    // The range for the cancel is scaled to lines plus records. With 10 lines and 3 records Steps
    // is 13 and CancelAt falls between 1 and 14. The 1 added in front keeps it away from 0, the
    // default that the tests without a cancel use, and even an empty text gets at least 1.
    const std::size_t Steps =
        reference::ReadLines(Adif).size() + reference::RecordTextsOf(Adif).size();
    const std::size_t CancelAt = 1 + R.Below(Steps + 1);
    ASSERT_TRUE(SameImport(Adif, kBand40M, CancelAt))
        << "case " << Case << ", cancel at question " << CancelAt << ", log:\n"
        << Visible(Adif);
  }
}

TEST(OracleImport, RecordTextsMatchTheCoreAssembly) {
  Random R(5003);
  for (int Case = 0; Case < 400; ++Case) {
    const std::vector<std::string> Pool = RandomCalls(R, 1 + R.Below(8));
    const std::string Adif = RandomAdif(R, Pool);
    const std::vector<std::string> Lines = reference::ReadLines(Adif);
    ASSERT_EQ(Lines.size(), vorantis::CountLines(Adif)) << "case " << Case << ":\n"
                                                        << Visible(Adif);

    RecordingProgress CoreLog;
    RecordingProgress OracleLog;
    RecordList Core;
    ASSERT_TRUE(vorantis::AssembleRecords(Adif, Core, CoreLog));
    const reference::AssembledRecords Expected = reference::AssembleRecords(Lines, OracleLog);
    std::vector<std::string> CoreTexts;
    for (std::size_t I = 0; I < Core.Count(); ++I) {
      CoreTexts.push_back(Core.RecordText(I));
      // Body is the record text without its closing CR, so adding the CR back must give RecordText
      // exactly.
      ASSERT_EQ(std::string(Core.Body(I)) + "\r", CoreTexts.back());
    }
    ASSERT_TRUE(SameLines(Expected.Records, CoreTexts)) << "case " << Case << ":\n"
                                                        << Visible(Adif);
    ASSERT_TRUE(SameLines(OracleLog.Events, CoreLog.Events)) << "case " << Case;
  }
}

TEST(OracleImport, EachLineUpperCasesItsTagsAlike) {
  Random R(5004);
  for (int Case = 0; Case < 300; ++Case) {
    const std::string Adif = RandomAdif(R, RandomCalls(R, 3));
    // These are single lines, taken before any joining into records, so a tag that RandomAdif
    // broke with a line end can reach both functions in two pieces, neither of them a whole tag.
    for (const std::string& Line : reference::ReadLines(Adif)) {
      ASSERT_EQ(reference::UpperCaseTags(Line), vorantis::UpperCaseTags(Line)) << Visible(Line);
      ASSERT_EQ(reference::HasEndOfRecord(Line), vorantis::HasEndOfRecord(Line)) << Visible(Line);
    }
  }
}

TEST(OracleImport, EveryContactReadsAndValidatesAlike) {
  Random R(5005);
  for (int Case = 0; Case < 300; ++Case) {
    const std::string Adif = RandomAdif(R, RandomCalls(R, 6));
    for (const std::string& Record : reference::RecordTextsOf(Adif)) {
      // CALLSIGN begins with CALL, and RandomAdif writes both, so a search that matched only the
      // start of a name on one side would show up as a difference. EOR is a tag without a length.
      for (std::string_view Name : {"CALL", "BAND", "MODE", "NAME", "EOR", "CALLSIGN"}) {
        // Both outputs start with the same text, so a function that leaves its output alone on a
        // missing field differs visibly from one that empties it.
        std::string CoreValue = "untouched";
        std::string ExpectedValue = "untouched";
        const bool CoreFound = vorantis::GetAdifField(Name, Record, CoreValue);
        const bool ExpectedFound = reference::GetAdifField(Name, Record, ExpectedValue);
        ASSERT_EQ(ExpectedFound, CoreFound) << Name << " in " << Visible(Record);
        ASSERT_EQ(ExpectedValue, CoreValue) << Name << " in " << Visible(Record);
      }
      TQsoData Core;
      ClearQso(Core);
      reference::Qso Expected;
      std::string CoreReason = "before";
      std::string ExpectedReason = "before";
      const bool CoreValid = vorantis::ParseQso(Record, CoreReason, Core);
      const bool ExpectedValid = reference::ParseQso(Record, ExpectedReason, Expected);
      ASSERT_EQ(ExpectedValid, CoreValid) << Visible(Record);
      ASSERT_EQ(ExpectedReason, CoreReason) << Visible(Record);
      if (ExpectedValid) {
        ASSERT_EQ(Expected.Call, Core.Call) << Visible(Record);
        ASSERT_EQ(Expected.Band, Core.Band) << Visible(Record);
        ASSERT_EQ(Expected.Mode, Core.Mode) << Visible(Record);
        ASSERT_EQ(reference::BaseCall(Expected.Call), vorantis::BaseCall(Core.Call))
            << Visible(Expected.Call);
      }
    }
  }
}

TEST(OracleImport, CallsWithSlashesReduceAlike) {
  Random R(5006);
  for (int Case = 0; Case < 2000; ++Case) {
    const std::vector<std::string> Pool = RandomCalls(R, 4);
    std::string Call = LoggedCall(R, Pool);
    // A second round with the call as a pool of one stacks slashes: Q7XYZ/P can become
    // QA3/Q7XYZ/P, a shape with three parts.
    if (R.Chance(20)) Call = LoggedCall(R, {Call});
    ASSERT_EQ(reference::BaseCall(Call), vorantis::BaseCall(Call)) << Visible(Call);
  }
  // A part before the slash far longer than 255 characters stays whole.
  const std::string Long = std::string(300, 'Q') + "/Q7XYZ";
  // Of 300 and 5 characters the longer side wins. The second check pins the reference to the
  // literal answer, the first ties the core to the reference.
  EXPECT_EQ(reference::BaseCall(Long), vorantis::BaseCall(Long));
  EXPECT_EQ(std::string(300, 'Q'), reference::BaseCall(Long));
}

TEST(OracleImport, BandAndModeTextsCodeAlike) {
  Random R(5007);
  // Band and mode texts share one list and each drawn text goes through both functions, so 40M is
  // also tried as a mode and SSB as a band. The 1000 random draws give each of the 80 texts about
  // 12 turns on average.
  const std::vector<std::string> Texts = {
      "160M",  "80M",    "60M",   "40M",    "30M",   "20M",    "17M",   "15M",    "12M",   "10M",
      "6M",    "2M",     "1.25M", "70CM",   "35CM",  "33CM",   "23CM",  "13CM",   "9CM",   "6CM",
      "3CM",   "1.25CM", "6MM",   "4MM",    "2.5MM", "2MM",    "1MM",   "SAT",    "75M",   "40",
      "CW",    "SSB",    "LSB",   "USB",    "RTY",   "RTT",    "RTTY",  "DIG",    "TOR",   "PSK",
      "PKT",   "PAC",    "CLO",   "AM",     "SSTV",  "FM",     "ASCI",  "ATV",    "FAX",   "GTOR",
      "HELL",  "HFSK",   "JT44",  "FSK441", "JT65",  "XJT65Y", "MFSK8", "MFSK16", "MTTY",  "MT63",
      "PAC2",  "PAC3",   "PCW",   "PSK31",  "PSK63", "PSK125", "Q15",   "THRB",   "USER1", "USER2",
      "USER3", "FSK",    "BPSK",  "PSK3",   "MFSK",  "",       " SSB",  "SSB ",   "FT8",   "jt65"};
  for (int Case = 0; Case < 1000; ++Case) {
    const std::string Text = R.Chance(50) ? MixCase(R, R.Pick(Texts)) : R.Pick(Texts);
    ASSERT_EQ(reference::BandCode(Text), vorantis::BandCode(Text)) << Visible(Text);
    ASSERT_EQ(reference::ModeCode(Text), vorantis::ModeCode(Text)) << Visible(Text);
  }
}

// The import itself on logs worked out by hand, so that a fault shared by
// both versions cannot hide.
TEST(OracleKnownAnswers, SmallLogsGiveTheCallsWorkedOutByHand) {
  struct Case {
    std::string Log;
    std::uint8_t Band;
    std::vector<std::string> Calls;
  };
  const std::string Q7 = "<CALL:5>Q7XYZ<BAND:3>40m<MODE:3>SSB<EOR>";
  // Calls lists the expected results in the order of first appearance. In the slash log
  // QA3/Q7XYZ/P drops P as a marker and then keeps Q7XYZ, 5 characters against 3; Q7XYZ/P gives
  // the same call, so five contacts leave four entries. In the frequency log 7.300001 is left out
  // and 7. is kept, and 7.100 does not help a contact whose BAND says 20M.
  const std::vector<Case> Cases = {
      {"hdr<EOH>\r\n" + Q7 + "\r\n<call:5>q7xyz<band:3>40M<mode:3>usb<eor>\r\n",
       kBand40M,
       {"Q7XYZ"}},
      // Unix line endings: every contact counts.
      {"<CALL:4>Q1AB<BAND:3>40M<MODE:3>SSB<EOR>\n<CALL:4>Q2CD<BAND:3>40M<MODE:3>SSB<EOR>\n",
       kBand40M,
       {"Q1AB", "Q2CD"}},
      // Several contacts on one line; a lone CR ends a line.
      {"<CALL:4>Q1AB<BAND:3>80M<MODE:3>LSB<EOR><CALL:4>Q2CD<BAND:3>80m<MODE:3>ssb<EOR>\r"
       "<CALL:4>Q3EF<BAND:3>75M<MODE:3>SSB<EOR>",
       kBand80M,
       {"Q1AB", "Q2CD"}},
      // A contact that begins on the line of the previous end keeps its first field.
      {"<CALL:4>Q1AB<BAND:3>40M<MODE:3>SSB<EOR><CALL:4>Q2CD\r\n<BAND:3>40M<MODE:3>SSB<EOR>\r\n",
       kBand40M,
       {"Q1AB", "Q2CD"}},
      // "<eor>" split across lines still ends the contact.
      {"<CALL:4>Q1AB<BAND:3>40M<MODE:3>SSB<e\r\nor>\r\n<CALL:4>Q2CD<BAND:3>40M<MODE:3>SSB<EOR>",
       kBand40M,
       {"Q1AB", "Q2CD"}},
      // A length beyond 32 bits makes only its own contact invalid.
      {"<CALL:99999999999>Q1AB<BAND:3>40M<MODE:3>SSB<EOR>\r\n" + Q7, kBand40M, {"Q7XYZ"}},
      // Ctrl-Z ends the reading.
      {Q7 + "\r\n\x1A<CALL:4>Q1AB<BAND:3>40M<MODE:3>SSB<EOR>\r\n", kBand40M, {"Q7XYZ"}},
      // Markers as whole parts only; the longer side otherwise.
      {"<CALL:7>F/M0ABC<BAND:3>40M<MODE:3>SSB<EOR><CALL:7>/PQ7XYZ<BAND:3>40M<MODE:3>SSB<EOR>"
       "<CALL:11>QA3/Q7XYZ/P<BAND:3>40M<MODE:3>SSB<EOR><CALL:7>Q7XYZ/P<BAND:3>40M<MODE:3>SSB<EOR>"
       "<CALL:11>OZ/DL3IKE/P<BAND:3>40M<MODE:3>SSB<EOR>",
       kBand40M,
       {"M0ABC", "PQ7XYZ", "Q7XYZ", "DL3IKE"}},
      // FREQ names the band when BAND is missing or empty; a BAND text decides alone.
      {"<CALL:4>Q1AB<FREQ:5>7.150<MODE:3>SSB<EOR><CALL:4>Q2CD<BAND:0><FREQ:3>7.1<MODE:3>SSB<EOR>"
       "<CALL:4>Q3EF<BAND:3>20M<FREQ:5>7.100<MODE:3>SSB<EOR>"
       "<CALL:4>Q4GH<FREQ:8>7.300001<MODE:3>SSB<EOR><CALL:4>Q5IJ<FREQ:2>7.<MODE:3>SSB<EOR>",
       kBand40M,
       {"Q1AB", "Q2CD", "Q5IJ"}},
      {"<CALL:4>Q1AB<BAND:4>160M<MODE:2>CW<EOR>\r\n<CALL:4>Q1AB<BAND:4>160m<MODE:3>FM<EOR>",
       kBand160M,
       {}},
  };
  for (const Case& C : Cases) {
    NullProgress Quiet;
    // Only the reference runs here. The core is held to these answers indirectly, through the
    // tests above that compare it with the reference.
    const reference::ImportOutcome Out =
        reference::ImportAdifBytes(C.Log, C.Band, "log.adi", Quiet);
    EXPECT_TRUE(SameLines(C.Calls, Out.InputList)) << Visible(C.Log);
  }
}

}  // namespace
}  // namespace vorantis::testing
