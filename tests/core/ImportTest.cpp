// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Import.h"
#include "support/ImportBytes.h"
#include "support/RecordingProgress.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace vorantis {
namespace {

using testing::Field;
using testing::Header;
using testing::Qso;
using testing::RecordingProgress;
using testing::TempDir;

// Only the list of calls comes back: the status, the counts and the index are dropped, so a
// refused or cancelled import looks here like a log without matching contacts. Tests that must
// tell these apart call ImportAdifBytes themselves.
std::vector<std::string> Calls(const std::string& log, std::uint8_t band = kBand40M) {
  NullProgress progress;
  return ImportAdifBytes(log, band, "log.adi", progress).InputList;
}

TEST(BandChoice, MapsTheChoicesToBandCodes) {
  EXPECT_EQ(BandChoiceCode(0), 6);
  EXPECT_EQ(BandChoiceCode(1), 4);
  EXPECT_EQ(BandChoiceCode(2), 3);
  // No choice (-1) gives code 0, which is also what a failed FindBandChoice leads to when its
  // answer is passed on.
  EXPECT_EQ(BandChoiceCode(-1), 0);
  // The find answers with a position, not a band code: both names of the band give position 1,
  // whose code is 4. Letter case does not matter.
  EXPECT_EQ(FindBandChoice("75m"), 1);
  EXPECT_EQ(FindBandChoice("80m"), 1);
  EXPECT_EQ(FindBandChoice("20M"), -1);
}

TEST(ImportAdif, KeepsDistinctBaseCallsOnTheBandInSsb) {
  const std::string log = Header() + Qso("Q7XYZ") + Qso("q7xyz") + Qso("Q7XYZ/P") +
                          Qso("Q1AB", "40m", "USB") + Qso("Q2CD", "80M") +
                          Qso("Q3EF", "40M", "CW") + Qso("Q4GH", "40M", "FM") +
                          Qso("Q5IJ", "40M", "lsb") + Qso("Q6KL", "40M", "RTTY") + Qso("QA3/Q9MN");
  // Ten contacts leave four calls, in the order of the log. "q7xyz" and "Q7XYZ/P" fall together
  // with the first Q7XYZ, USB and "lsb" count as SSB, and QA3/Q9MN is reduced to Q9MN. The 80M
  // contact and those in CW, FM and RTTY drop out.
  EXPECT_EQ(Calls(log), (std::vector<std::string>{"Q7XYZ", "Q1AB", "Q5IJ", "Q9MN"}));
}

TEST(ImportAdif, SeventyFiveMetresKeepsContactsLoggedAsEighty) {
  const std::string log = Qso("Q1AB", "40M") + Qso("Q2CD", "80m") + Qso("Q3EF", "75M");
  // Q3EF, logged as "75M", appears in neither list: the 80 metre code takes contacts logged as
  // 80m, not those logged under the other name.
  EXPECT_EQ(Calls(log, kBand40M), (std::vector<std::string>{"Q1AB"}));
  EXPECT_EQ(Calls(log, kBand80M), (std::vector<std::string>{"Q2CD"}));
}

TEST(ImportAdif, ReadsFilesWithAnyLineEnding) {
  const std::string crlf = Qso("Q1AB") + Qso("Q2CD");
  std::string lf = crlf;
  // Taking one character out of each CR LF pair gives the same log with LF ends, then with CR
  // ends. The tags hold neither character, so nothing but the line ends differs.
  std::erase(lf, '\r');
  std::string cr = crlf;
  std::erase(cr, '\n');
  for (const std::string& log : {crlf, lf, cr})
    EXPECT_EQ(Calls(log), (std::vector<std::string>{"Q1AB", "Q2CD"}));
}

// The length has eleven digits, more than 32 bits can hold, and far more than the text has left.
// Taken at its word it would swallow Q3EF too; instead the contact counts as one invalid call and
// reading goes on with the next.
TEST(ImportAdif, AnUnreadableLengthSkipsOnlyThatContact) {
  const std::string log =
      Qso("Q1AB") + "<CALL:99999999999>Q2CD<BAND:3>40M<MODE:3>SSB<EOR>\r\n" + Qso("Q3EF");
  NullProgress progress;
  const ImportResult result = ImportAdifBytes(log, kBand40M, "log.adi", progress);
  EXPECT_EQ(result.InputList, (std::vector<std::string>{"Q1AB", "Q3EF"}));
  EXPECT_EQ(result.Index.Count(), 2u);
  EXPECT_EQ(result.Stats.InvalidCall, 1u);
}

TEST(ImportAdif, BuildsTheIndexFromLongEnoughCalls) {
  // "Q7" passes validation only through its slash: the base call is short.
  const std::string log = Qso("Q7/QA") + Qso("q5xy") + Qso("Q7XY");
  NullProgress progress;
  const ImportResult result = ImportAdifBytes(log, kBand40M, "log.adi", progress);
  // The list keeps each call as the log spells it, "q5xy" included, while the index holds its
  // prefix in upper case.
  EXPECT_EQ(result.InputList, (std::vector<std::string>{"Q7", "q5xy", "Q7XY"}));
  EXPECT_EQ(result.Index.PrefixList, (std::vector<std::string>{"Q5", "Q7"}));
}

TEST(ImportAdif, CountsWhatItKeptAndRejected) {
  // A mode outside the code table (FT8, FT4) is another mode; a
  // record without a mode text has none.
  const std::string log = Qso("Q1AB") + Qso("Q1AB") + Qso("Q7") + Qso("Q2CD", "75M") +
                          Qso("Q3EF", "40M", "FT8") + Qso("Q3EF", "40M", "FT4") +
                          Qso("Q6IJ", "40M", "") + Qso("Q4GH", "20M") + "<CALL:3>Q5X<EOR>";
  NullProgress progress;
  const ImportResult result = ImportAdifBytes(log, kBand40M, "log.adi", progress);
  // Each record lands in one count, even the last, which has neither band nor mode: 1 + 2 + 1 + 2
  // + 1 + 2 = 9. The distinct calls stand outside this sum: both kept records are Q1AB, which
  // makes one.
  EXPECT_EQ(FormatImportStats(result.Stats),
            "records 9, invalid call 1, invalid band 2, invalid mode 1, in other modes 2, "
            "other band or mode 1, kept 2, distinct calls 1");
}

TEST(ImportAdif, ReportsTwoPhasesOfProgress) {
  const std::string log = Header() + Qso("Q1AB") + Qso("Q2CD") + "tail";
  RecordingProgress progress;
  ImportAdifBytes(log, kBand40M, "my log.adi", progress);
  // An ASSERT, because the lines below index the phases and must not run when there are fewer.
  ASSERT_EQ(progress.Phases.size(), 2u);
  EXPECT_EQ(progress.Phases[0].Caption, "Analyzing ADIF data: my log.adi");
  // The first phase counts lines, and "tail" counts as one although no line end follows it. The
  // second phase counts records, so the tail adds nothing to its total of 2.
  EXPECT_EQ(progress.Phases[0].Total, 5u);
  EXPECT_EQ(progress.Phases[0].Steps, 5u);
  EXPECT_EQ(progress.Phases[1].Caption, "Importing ADIF file: my log.adi");
  EXPECT_EQ(progress.Phases[1].Total, 2u);
  EXPECT_EQ(progress.Phases[1].Steps, 2u);
  EXPECT_TRUE(progress.Phases[1].Cancellable);
}

TEST(ImportAdif, AnEmptyTextIsNoLogAndShowsNoProgress) {
  RecordingProgress progress;
  std::string log = Qso("Q1AB");
  log.insert(log.begin(), '\x1a');  // Ctrl-Z: the end of the text
  const ImportResult result = ImportAdifBytes(log, kBand40M, "log.adi", progress);
  // The contact behind the Ctrl-Z is not seen, so the text is empty. That is told apart from a log
  // without records, which is Done, and it is settled before a phase begins.
  EXPECT_EQ(result.Status, ImportStatus::NotAdif);
  EXPECT_TRUE(result.InputList.empty());
  EXPECT_TRUE(progress.Phases.empty());
}

TEST(ImportAdif, CancelInEitherPhaseLeavesEverythingEmpty) {
  const std::string log = Qso("Q1AB") + Qso("Q2CD") + Qso("Q3EF");
  // The questions are numbered through both phases: three lines use up 1 to 3, so the first record
  // asks question 4. A change in how often either phase asks shifts these numbers.
  for (std::size_t question : {1u, 3u, 4u, 6u}) {  // lines 1 and 3, records 1 and 3
    RecordingProgress progress(question);
    const ImportResult result = ImportAdifBytes(log, kBand40M, "log.adi", progress);
    EXPECT_EQ(result.Status, ImportStatus::Cancelled) << question;
    // At question 6 two contacts have already gone by, so whatever was gathered must be thrown
    // away: a cancelled import gives no partial list or index.
    EXPECT_TRUE(result.InputList.empty()) << question;
    EXPECT_EQ(result.Index.Count(), 0u) << question;
  }
}

TEST(ImportAdifFile, ReportsAFileThatCannotBeRead) {
  const TempDir dir("import");
  NullProgress progress;
  ImportResult result = ImportAdifFile(dir.Path("no-such-log.adi"), kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Unreadable);
  // ErrorReason holds the bare system text; the file's name and the quotes are added by
  // CannotReadMessage.
  EXPECT_EQ(CannotReadMessage("log.adi", result.ErrorReason),
            "Cannot read \"log.adi\": No such file or directory");

  // On Linux a folder can be opened for reading and only the read fails, so this is a different
  // failure from the missing file above.
  result = ImportAdifFile(dir.Folder(), kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Unreadable);
  EXPECT_EQ(result.ErrorReason, "Is a directory");
}

TEST(ImportAdifFile, NamesTheFileWithoutItsFolderInCaptions) {
  const TempDir dir("import");
  const std::string path = dir.Write("vorantis-import-test.adi", Qso("Q1AB"));
  RecordingProgress progress;
  const ImportResult result = ImportAdifFile(path, kBand40M, progress);
  EXPECT_EQ(result.InputList, (std::vector<std::string>{"Q1AB"}));
  // An import from a file has one phase more than one from memory: the reading comes before the
  // analysis and the import.
  ASSERT_EQ(progress.Phases.size(), 3u);
  EXPECT_EQ(progress.Phases[0].Caption, "Reading ADIF file: vorantis-import-test.adi");
  EXPECT_EQ(progress.Phases[1].Caption, "Analyzing ADIF data: vorantis-import-test.adi");
  EXPECT_EQ(progress.Phases[2].Caption, "Importing ADIF file: vorantis-import-test.adi");
}

}  // namespace
}  // namespace vorantis
