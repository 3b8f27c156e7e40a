// SPDX-License-Identifier: GPL-3.0-or-later
// Logs that no logger should write, and paths that cannot be read: each must
// end in a clean result or a clear error, never a crash, a hang or a list
// that disagrees with the file. The files are generated here, in a temporary
// folder, so nothing large is kept in the repository.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "HandSearch.h"
#include "Import.h"
#include "support/ImportBytes.h"
#include "adif/RecordScanner.h"
#include "properties/PipelineChecks.h"
#include "support/Random.h"
#include "support/RecordingProgress.h"
#ifndef _WIN32
#include "support/RunProgram.h"
#endif
#include "support/SearchOutput.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. That test sits in
// an #if of its own because a compiler without __has_feature could not parse it as part of one
// joined condition.
#define VORANTIS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// With neither sanitizer test met the macro stays undefined, and "#if VORANTIS_UNDER_ASAN" further
// down then reads it as 0 and picks the full sizes.
#define VORANTIS_UNDER_ASAN 1
#endif
#endif

namespace vorantis {
namespace {

namespace fs = std::filesystem;
using testing::Field;
using testing::Header;
using testing::Qso;
using testing::TempDir;

// Imports from memory, so "hostile.adi" is just the name handed over and no such file has to
// exist. The band defaults to 40M, the band that Fields() writes by default.
ImportResult Import(std::string bytes, std::uint8_t band = kBand40M) {
  NullProgress progress;
  return ImportAdifBytes(std::move(bytes), band, "hostile.adi", progress);
}

// Looks at the lists alone. Callers check Status themselves, since the lists are empty for a
// refused log and also for a readable one that holds no contact.
void ExpectEmptyLists(const ImportResult& result) {
  EXPECT_TRUE(result.InputList.empty());
  EXPECT_EQ(result.Index.PrefixLetterList.size(), 0u);
  EXPECT_EQ(result.Index.PrefixList.size(), 0u);
  EXPECT_EQ(result.Index.SuffixList.size(), 0u);
}

// Every property the fuzz targets check, on all three bands and all searches.
void ExpectPipelineHolds(std::string_view bytes) {
  // CheckPipeline returns one text per broken property, so an empty result is a pass. ADD_FAILURE
  // does not end the test, and one run reports every broken property.
  for (const std::string& failure : properties::CheckPipeline(bytes)) ADD_FAILURE() << failure;
}

// The fields of one contact in SSB, without "<EOR>".
std::string Fields(std::string_view call, std::string_view band = "40M") {
  // The band is written as given, which lets a caller pass "80m" to try lower case. Leaving out
  // the end of the record lets the line-ending cases place or split it themselves.
  return Field("CALL", call) + Field("BAND", band) + Field("MODE", "SSB");
}

// Pads prefix to length by going through letters again and again from the first one: Call("Q7", 6,
// "XYZ") gives "Q7XYZX". A prefix already that long comes back unchanged. Otherwise letters must
// not be empty, because the index is taken modulo its size.
std::string Call(std::string_view prefix, std::size_t length, std::string_view letters) {
  std::string call(prefix);
  for (std::size_t i = 0; call.size() < length; ++i) call.push_back(letters[i % letters.size()]);
  return call;
}

// ----- Hostile record texts -------------------------------------------------

struct HostileLog {
  // Shown by SCOPED_TRACE, so a failed expectation tells which row of the table it came from.
  const char* Name;
  // A std::string and not a C string, because several rows hold NUL bytes that would end a C
  // string early. Those rows need the "s" suffix on their literals for the same reason.
  std::string Bytes;
  // Calls stand in file order. A repeat that differs only in ASCII case is dropped and the first
  // spelling stays: "q7\xE4bc" followed by "Q7\xE4BC" leaves the lower-case one.
  std::vector<std::string> Calls;  // the input list for 40M
  // Counts records that reached their <EOR>, with or without a usable contact. In the row with
  // "<EO\0R>" the broken tag ends nothing, so two contacts run together into one record and the
  // first call is the one listed.
  std::size_t Records;
  // Records whose call is missing, empty or declared with an unusable length. The table pins the
  // border: 2147483647 is accepted and takes what is left of the line, 2147483648 is rejected.
  std::size_t InvalidCall;
  // Records with a usable call but no usable band. A record that lacks both band and mode is
  // expected here and not under InvalidMode, as in the row "length running into the next record".
  std::size_t InvalidBand;
  // Records whose mode field cannot be read, such as one with a length of eleven nines. A mode
  // that is read but unknown, like "SSB\0", is not counted here.
  std::size_t InvalidMode;
  // Text without a single ADIF tag is no ADIF log.
  ImportStatus Status = ImportStatus::Done;
};

// Puts a zero high byte after each character, so "Q7" becomes 'Q', 0, '7', 0. This is right for
// ASCII input only, and no byte order mark is written in front.
std::string Utf16Le(std::string_view ascii) {
  std::string wide;
  for (char c : ascii) {
    wide.push_back(c);
    wide.push_back('\0');
  }
  return wide;
}

// What follows a hand-written call field to complete a contact. When a declared length is too
// long, the data runs on through this text up to the "\n", which is why some expected calls end in
// "<EOR>\r": the CR still belongs to the line's data and the LF does not.
const std::string kRest = Field("BAND", "40M") + Field("MODE", "SSB") + "<EOR>\r\n";
using namespace std::string_literals;

// Rows are filled by position, and the four counts share one type, so swapped numbers would still
// compile; their order is Records, InvalidCall, InvalidBand, InvalidMode. A row worth tracing is
// "<CALL:5Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>": the first ">" after CALL is the one that closes BAND,
// so the data starts behind it and its five characters are "40M<M". The band is still found by its
// own tag.
std::vector<HostileLog> HostileLogs() {
  // Some literals are cut in two because an escape takes every digit it can: "\xC4BC" would read B
  // and C as hex digits, and "\05" would be one octal escape instead of a NUL and a 5. Joining the
  // pieces into one literal changes the bytes.
  return {
      {"empty file", "", {}, 0, 0, 0, 0, ImportStatus::NotAdif},
      {"header only", Header(), {}, 0, 0, 0, 0},
      {"header only, quoting a contact",
       "Log <CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOH>\r\n",
       {},
       0,
       0,
       0,
       0},
      {"a line with no line end",
       "<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>",
       {"Q7XYZ"},
       1,
       0,
       0,
       0},
      // NUL bytes inside tags and data.
      {"NUL inside the tag name", "<CA\0LL:5>Q7XYZ"s + kRest, {}, 1, 1, 0, 0},
      {"NUL inside the call", "<CALL:5>Q7\0YZ"s + kRest, {"Q7\0YZ"s}, 1, 0, 0, 0},
      {"NUL before the length",
       "<CALL:\0"s
       "5>Q7XYZ" +
           kRest,
       {},
       1,
       1,
       0,
       0},
      {"NUL between length and bracket", "<CALL:5\0>Q7XYZ"s + kRest, {"Q7XYZ"}, 1, 0, 0, 0},
      // A mode outside the code table, counted in other modes.
      {"NUL inside the mode",
       Field("CALL", "Q7XYZ") + Field("BAND", "40M") + Field("MODE", "SSB\0"s) + "<EOR>\r\n",
       {},
       1,
       0,
       0,
       0},
      {"NUL inside the end-of-record tag",
       Field("CALL", "Q7XYZ") + Field("BAND", "40M") + Field("MODE", "SSB") + "<EO\0R>"s +
           Qso("Q1ABC"),
       {"Q7XYZ"},
       1,
       0,
       0,
       0},
      // A tag without its closing bracket.
      {"<CALL: at the end of the file", "<CALL:", {}, 0, 0, 0, 0, ImportStatus::NotAdif},
      {"<CALL:5 at the end of the file", Qso("Q1ABC") + "<CALL:5", {"Q1ABC"}, 1, 0, 0, 0},
      {"<CALL:5 closed only by a later tag", "<CALL:5Q7XYZ" + kRest, {"40M<M"}, 1, 0, 0, 0},
      // Brackets: letters are upper-cased only between "<" and ">" on one line.
      {"tag name cut from its bracket by a line end", "<\r\ncall:5>Q7XYZ" + kRest, {}, 1, 1, 0, 0},
      {"brackets inside the call", "<CALL:7>Q7<x>YZ" + kRest, {"Q7<X>YZ"}, 1, 0, 0, 0},
      {"a thousand unclosed brackets",
       std::string(1000, '<') + "\r\n" + Qso("Q7XYZ"),
       {"Q7XYZ"},
       1,
       0,
       0,
       0},
      // Lengths.
      {"length 0", Field("CALL", "") + kRest, {}, 1, 1, 0, 0},
      {"length 2147483647: the rest of the record",
       "<CALL:2147483647>Q7XYZ" + kRest + Qso("Q1ABC"),
       {"Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>\r", "Q1ABC"},
       2,
       0,
       0,
       0},
      {"length 2147483648", "<CALL:2147483648>Q7XYZ" + kRest + Qso("Q1ABC"), {"Q1ABC"}, 2, 1, 0, 0},
      {"length of eleven nines",
       "<CALL:99999999999>Q7XYZ" + kRest + Qso("Q1ABC"),
       {"Q1ABC"},
       2,
       1,
       0,
       0},
      {"length of forty digits",
       "<CALL:1234567890123456789012345678901234567890>Q7XYZ" + kRest + Qso("Q1ABC"),
       {"Q1ABC"},
       2,
       1,
       0,
       0},
      {"length with thirty leading zeros",
       "<CALL:0000000000000000000000000000005>Q7XYZ" + kRest,
       {"Q7XYZ"},
       1,
       0,
       0,
       0},
      {"band length 2147483648",
       Field("CALL", "Q7XYZ") + "<BAND:2147483648>40M" + Field("MODE", "SSB") + "<EOR>\r\n",
       {},
       1,
       0,
       1,
       0},
      {"mode length of eleven nines",
       Field("CALL", "Q7XYZ") + Field("BAND", "40M") + "<MODE:99999999999>SSB<EOR>\r\n",
       {},
       1,
       0,
       0,
       1},
      {"length running past the end of the record",
       "<CALL:50>Q7XYZ" + kRest,
       {"Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>\r"},
       1,
       0,
       0,
       0},
      {"length running into the next record",
       "<CALL:20>Q7XYZ<EOR>\r\n" + Qso("Q1ABC"),
       {"Q1ABC"},
       2,
       0,
       1,
       0},
      {"length running past the end of the file",
       Qso("Q1ABC") + "<CALL:50>Q7XYZ",
       {"Q1ABC"},
       1,
       0,
       0,
       0},
      {"<EOR> inside the call", "<CALL:5><EOR>" + kRest, {}, 2, 1, 1, 0},
      // Where reading stops, and encodings.
      {"Ctrl-Z between two contacts", Qso("Q7XYZ") + "\x1a" + Qso("Q1ABC"), {"Q7XYZ"}, 1, 0, 0, 0},
      {"UTF-8 byte order mark", "\xEF\xBB\xBF" + Qso("Q7XYZ"), {"Q7XYZ"}, 1, 0, 0, 0},
      // Without a byte order mark UTF-16 is not recognised: its tags hold NULs.
      {"UTF-16 text without a byte order mark",
       Utf16Le(Qso("Q7XYZ") + Qso("Q1ABC")),
       {},
       0,
       0,
       0,
       0,
       ImportStatus::NotAdif},
      {"Latin-1 letters, kept byte for byte and case-folded only in ASCII",
       Qso("Q7\xC4"
           "BC") +
           Qso("q7\xE4"
               "bc") +
           Qso("Q7\xE4"
               "BC"),
       {"Q7\xC4"
        "BC",
        "q7\xE4"
        "bc"},
       3,
       0,
       0,
       0},
      {"UTF-8 letters, kept byte for byte and case-folded only in ASCII",
       Qso("Q7\xC3\x84"
           "BC") +
           Qso("q7\xC3\xA4"
               "bc") +
           Qso("Q7\xC3\xA4"
               "BC"),
       {"Q7\xC3\x84"
        "BC",
        "q7\xC3\xA4"
        "bc"},
       3,
       0,
       0,
       0},
      {"UTF-8 call whose length counts characters",
       "<CALL:5>Q7\xC3\x84"
       "BC" +
           kRest,
       {"Q7\xC3\x84"
        "B"},
       1,
       0,
       0,
       0},
  };
}

// Expectations are nonfatal throughout, so one failing row does not hide the rows after it. Status
// is compared as well as the lists, since an empty list alone cannot tell a log without contacts
// from text that is no ADIF log.
TEST(HostileLogTest, EndsWithTheListTheBytesDeclare) {
  for (const HostileLog& log : HostileLogs()) {
    SCOPED_TRACE(log.Name);
    const ImportResult result = Import(log.Bytes);
    EXPECT_EQ(result.Status, log.Status);
    EXPECT_EQ(result.InputList, log.Calls);
    EXPECT_EQ(result.Stats.Records, log.Records);
    EXPECT_EQ(result.Stats.InvalidCall, log.InvalidCall);
    EXPECT_EQ(result.Stats.InvalidBand, log.InvalidBand);
    EXPECT_EQ(result.Stats.InvalidMode, log.InvalidMode);
    ExpectPipelineHolds(log.Bytes);
  }
}

// The input list keeps foreign bytes, but the index takes a call only up to the first of them:
// "Q7\xC4BC" is indexed as "Q7", and "Q9B\xE4" as "Q9B". The NUL in "Q8\0BC" cuts in the same way.
TEST(HostileLogTest, CallsWithForeignBytesAreTakenApartOnTheirAsciiPart) {
  const ImportResult result = Import(Qso("Q7\xC4"
                                         "BC") +
                                     Qso("Q8\0BC"s) + Qso("Q9B\xE4"));
  // Fatal, because the lines below read entries 0 to 2.
  ASSERT_EQ(result.Index.Count(), 3u);
  EXPECT_EQ(result.Index.FullCall(0), "Q7");
  EXPECT_EQ(result.Index.FullCall(1), "Q8");
  EXPECT_EQ(result.Index.FullCall(2), "Q9B");
}

// ----- Line endings -----------------------------------------------------------

TEST(HostileLogTest, EveryKindOfLineEndEndsALine) {
  // Three contacts without their <EOR>, so that each case can put its own line ends around or
  // inside that tag.
  const std::string a = Fields("Q7XYZ");
  const std::string b = Fields("Q1ABC");
  const std::string c = Fields("Q2DEF");
  // One expected list serves all cases: line ends may change how many lines there are, never which
  // calls are found or their order.
  const std::vector<std::string> all{"Q7XYZ", "Q1ABC", "Q2DEF"};
  struct Endings {
    const char* Name;
    std::string Bytes;
  };
  // A line end is no part of a field's data: "<CALL:5>Q7\nXYZ" still yields the five characters
  // Q7XYZ. Nor does it break "<EO\r\nR>". The split tags are in upper case; the table above shows
  // that a lower-case name cut from its bracket by a line end is not recognised.
  const std::vector<Endings> cases{
      {"CR only", a + "<EOR>\r" + b + "<EOR>\r" + c + "<EOR>\r"},
      {"LF only", a + "<EOR>\n" + b + "<EOR>\n" + c + "<EOR>\n"},
      {"CR LF", a + "<EOR>\r\n" + b + "<EOR>\r\n" + c + "<EOR>\r\n"},
      {"mixed", a + "<EOR>\r\n" + b + "<EOR>\n" + c + "<EOR>\r"},
      {"LF CR (two line ends)", a + "<EOR>\n\r" + b + "<EOR>\n\r" + c + "<EOR>\n\r"},
      {"one field per line, LF", Field("CALL", "Q7XYZ") + "\n" + Field("BAND", "40M") + "\n" +
                                     Field("MODE", "SSB") + "\n<EOR>\n" + b + "\r<EOR>\r" + c +
                                     "<EOR>"},
      {"blank lines of every kind",
       "\r\n\n\r\r\n" + a + "<EOR>\n\n\n" + b + "<EOR>\r\r\r" + c + "<EOR>\r\n\r\n"},
      {"a line end inside the call", "<CALL:5>Q7\nXYZ" + Field("BAND", "40M") +
                                         Field("MODE", "SSB") + "<EOR>\r" + b + "<EOR>\r\n" + c +
                                         "<EOR>\n"},
      {"a line end inside <EOR>", a + "<EO\r\nR>" + b + "<E\nOR>" + c + "<\rEOR>"},
  };
  for (const Endings& log : cases) {
    SCOPED_TRACE(log.Name);
    const ImportResult result = Import(log.Bytes);
    EXPECT_EQ(result.Status, ImportStatus::Done);
    EXPECT_EQ(result.InputList, all);
    ExpectPipelineHolds(log.Bytes);
  }
}

// ----- Binary junk --------------------------------------------------------------

std::string RandomBytes(std::size_t size, std::uint32_t variant) {
  // A new generator is built on each call, so no state carries over from one test to the next and
  // the order of tests does not matter.
  return testing::Random(variant).Bytes(size);
}

// A mebibyte of evenly spread bytes holds about 4,096 "<" characters, so this also shows that
// brackets alone do not make a text count as ADIF.
TEST(HostileLogTest, RandomBytesAreNoAdifLog) {
  const std::string bytes = RandomBytes(1 << 20, 20240611);
  const ImportResult result = Import(bytes);
  EXPECT_EQ(result.Status, ImportStatus::NotAdif);
  EXPECT_EQ(result.Stats.Kept, 0u);
  ExpectEmptyLists(result);
  ExpectPipelineHolds(bytes);
}

TEST(HostileLogTest, BinaryJunkBeforeAContactDoesNotHideIt) {
  // Junk without tags and without Ctrl-Z (which ends reading): it makes one
  // record without a call, and the contact after it is read as usual.
  std::string junk = RandomBytes(1 << 20, 7);
  // The bytes are replaced and not removed, so the junk keeps its full size.
  for (char& b : junk)
    if (b == '<' || b == '\x1a') b = '.';
  // The <EOR> after the junk closes a record around it. Without that tag junk and contact would
  // share one record, and the counts below would be off by one.
  const std::string bytes = junk + "<EOR>\r\n" + Qso("Q7XYZ");
  const ImportResult result = Import(bytes);
  EXPECT_EQ(result.Status, ImportStatus::Done);
  EXPECT_EQ(result.InputList, std::vector<std::string>{"Q7XYZ"});
  EXPECT_EQ(result.Stats.Records, 2u);
  EXPECT_EQ(result.Stats.InvalidCall, 1u);
}

// ----- Sizes ------------------------------------------------------------------------

TEST(HostileLogTest, AMillionEmptyRecordsAreAllRejected) {
#if VORANTIS_UNDER_ASAN
  // The sanitizer checks the whole rest of the line on every search for the
  // next tag, which makes one line of many records quadratic there (only).
  constexpr std::size_t kRecords = 200'000;
#else
  // At five bytes a record on one line and seven on lines of their own, the two texts come to 5
  // and 7 million bytes.
  constexpr std::size_t kRecords = 1'000'000;
#endif
  std::string oneLine;
  std::string ownLines;
  for (std::size_t i = 0; i < kRecords; ++i) {
    oneLine += "<EOR>";
    // Lower case here and upper case above, so both spellings of the tag are counted at full
    // scale.
    ownLines += "<eor>\r\n";
  }
  // Pointers, because a braced list of strings would copy both texts.
  for (const std::string* bytes : {&oneLine, &ownLines}) {
    const ImportResult result = Import(*bytes);
    EXPECT_EQ(result.Status, ImportStatus::Done);
    // A record without a single field still counts as a record, and it is rejected for its missing
    // call.
    EXPECT_EQ(result.Stats.Records, kRecords);
    EXPECT_EQ(result.Stats.InvalidCall, kRecords);
    ExpectEmptyLists(result);
  }
}

// The text is one record far beyond the length limit, yet the import must report Done: a record
// that never reaches an <EOR> is dropped as unfinished, not refused as too long.
TEST(HostileLogTest, AHugeLineWithoutEndOfRecordGivesNoContact) {
#if VORANTIS_UNDER_ASAN
  constexpr std::size_t kMegabytes = 24;  // the same path, within the sanitizer's pace
#else
  constexpr std::size_t kMegabytes = 200;
#endif
  // Written a megabyte at a time: the test holds the file only as the import reads it.
  std::string chunk;
  while (chunk.size() < (std::size_t{1} << 20)) chunk += "<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB ";
  // The loop overshoots and this trims the chunk to exactly 1 MiB. The pattern is 36 bytes long
  // and fits 29,127 times with 4 bytes over, so each chunk ends in "<CAL" and the next starts a
  // fresh tag right behind it.
  chunk.resize(std::size_t{1} << 20);
  TempDir dir("hostile");
  const std::string path = dir.Path("one-line.adi");
  {
    // The inner block closes the stream, and so flushes it, before the import opens the file.
    // Binary mode keeps the bytes as written on every platform.
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < kMegabytes; ++i)
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    ASSERT_TRUE(out.good());
  }
  chunk.clear();
  // clear() alone would keep the capacity; this asks for the megabyte back before the import runs.
  chunk.shrink_to_fit();

  ::vorantis::testing::RecordingProgress progress;
  const ImportResult result = ImportAdifFile(path, kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Done);
  EXPECT_EQ(result.Stats.Records, 0u);
  ExpectEmptyLists(result);
  // Fatal, because the next two lines index into the phases.
  ASSERT_EQ(progress.Phases.size(), 3u);    // reading, then the import's two
  EXPECT_EQ(progress.Phases[1].Total, 1u);  // one line
  EXPECT_EQ(progress.Phases[2].Total, 0u);  // no record
}

// A record is held up to kLongestRecord bytes (from its first "<" to the end
// of its "<EOR>"); a longer one refuses the log, naming it, and one that
// never ends is dropped at the end of the text as any unfinished record is.
TEST(HostileLogTest, ARecordLongerThanTheLimitIsRefusedByNumber) {
  // A valid contact in front, so that the long record is number 2 and the error has to name the
  // right one.
  const std::string first = Qso("Q1ABC");
  const std::string head = Field("CALL", "Q7XYZ") + Field("BAND", "40M") + Field("MODE", "SSB");
  // Chosen so that head, fill and "<EOR>" add up to exactly kLongestRecord; one more byte of fill
  // crosses the limit.
  const std::size_t fill = internal::kLongestRecord - head.size() - 5;  // "<EOR>"
  struct Case {
    const char* Name;
    std::string Bytes;
    ImportStatus Status;
    std::string Reason;
    // Empty for a refused log, even though record 1 was valid: nothing read before the long record
    // is handed out.
    std::vector<std::string> Calls;
  };
  // In the case with line ends, fill - 9 letters and ten "\n" make fill + 1 bytes, and the CR LF
  // inside the tag adds two more. Without its line ends that record would be nine bytes under the
  // limit, so its refusal shows that they count towards the length.
  const std::vector<Case> cases{
      {"as long as the limit",
       first + head + std::string(fill, 'A') + "<EOR>",
       ImportStatus::Done,
       "",
       {"Q1ABC", "Q7XYZ"}},
      {"a byte longer",
       first + head + std::string(fill + 1, 'A') + "<EOR>" + Qso("Q2ABC"),
       ImportStatus::Unreadable,
       "record 2 is longer than 16 MiB",
       {}},
      {"a byte longer, line ends inside",
       first + head + std::string(fill - 9, 'A') + std::string(10, '\n') + "<E\r\nOR>",
       ImportStatus::Unreadable,
       "record 2 is longer than 16 MiB",
       {}},
      {"never ended",
       first + head + std::string(3 * internal::kLongestRecord, 'A'),
       ImportStatus::Done,
       "",
       {"Q1ABC"}},
  };
  TempDir dir("hostile");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = dir.Write("long.adi", c.Bytes);
    NullProgress quiet;
    ::vorantis::testing::RecordingProgress shown;
    // The same bytes go in by three routes that must agree: from a file with a display that needs
    // no totals, from a file with one that records them, and from memory.
    for (const ImportResult& result : {ImportAdifFile(path, kBand40M, quiet),
                                       ImportAdifFile(path, kBand40M, shown), Import(c.Bytes)}) {
      EXPECT_EQ(result.Status, c.Status);
      EXPECT_EQ(result.ErrorReason, c.Reason);
      EXPECT_EQ(result.InputList, c.Calls);
    }
  }
}

TEST(HostileLogTest, LongCallsGoThroughWhole) {
  // Three calls that differ only in their area digit, of 255 and of 100,000
  // characters, and one of 300 characters before a portable marker (kept
  // whole, not cut to a byte-sized count).
  for (std::size_t length : {std::size_t{255}, std::size_t{100'000}}) {
    SCOPED_TRACE(length);
    const std::string q5 = Call("Q5", length, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const std::string q7 = Call("Q7", length, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const std::string q9 = Call("Q9", length, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const std::string bytes = Qso(q7) + Qso(q5) + Qso(q9);
    const ImportResult result = Import(bytes);
    // The list keeps the order of the log, q7 first. The outer parentheses stop the macro from
    // splitting the braced list at its commas.
    ASSERT_EQ(result.InputList, (std::vector<std::string>{q7, q5, q9}));
    ASSERT_EQ(result.Index.Count(), 3u);
    EXPECT_EQ(result.Index.FullCall(0), q7);

    NullProgress progress;
    // Pairs come sorted by area digit, unlike the input list, and a line of dashes closes the
    // group.
    EXPECT_EQ(RunHandSearch(HandSearch::Pairs, result.Index, 3, progress).Lines,
              (std::vector<std::string>{q5, q7, q9, "------"}));
    // The suffixes hold AB, BC, ..., YZ and ZA: one group of all three per pattern.
    const std::vector<std::string> flushes =
        RunHandSearch(HandSearch::Flushes, result.Index, 3, progress).Lines;
    // 26 letter pairs, each giving three calls and a line of dashes, make 104 lines. Index 3 is
    // therefore the first dashes line.
    ASSERT_EQ(flushes.size(), 26u * 4);
    EXPECT_EQ(flushes[0], q7);
    EXPECT_EQ(flushes[3], "------");
    EXPECT_TRUE(RunHandSearch(HandSearch::RoyalFlushes, result.Index, 3, progress).Lines.empty());
    ExpectPipelineHolds(bytes);
  }
  // "Q7" and 298 times "A". The marker "/P" is left out of the list, and a length squeezed into
  // one byte would show as 300 - 256 = 44 characters.
  const std::string part = Call("Q7", 300, "A");
  EXPECT_EQ(Import(Qso(part + "/P")).InputList, std::vector<std::string>{part});
}

// ----- Paths that cannot be read ------------------------------------------------

TEST(HostileLogTest, ADirectoryIsUnreadable) {
  // On POSIX a directory can be opened for reading and fails only once it is read, so checking the
  // open alone would not catch this case.
  TempDir dir("hostile");
  NullProgress progress;
  const ImportResult result = ImportAdifFile(dir.Folder(), kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Unreadable);
  EXPECT_EQ(result.ErrorReason, "Is a directory");
  ExpectEmptyLists(result);
}

TEST(HostileLogTest, AFileThatVanishedIsUnreadable) {
  TempDir dir("hostile");
  const std::string path = dir.Write("gone.adi", Qso("Q7XYZ"));
  // Fatal, since a file still in place would import well and make the expectations below
  // misleading.
  ASSERT_TRUE(fs::remove(path));
  NullProgress progress;
  const ImportResult result = ImportAdifFile(path, kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Unreadable);
  EXPECT_EQ(result.ErrorReason, "No such file or directory");
  ExpectEmptyLists(result);
}

TEST(HostileLogTest, AFileWithoutReadPermissionIsUnreadable) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no POSIX permission bits to take reading away";
#else
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions";
  TempDir dir("hostile");
  const std::string path = dir.Write("locked.adi", Qso("Q7XYZ"));
  // Mode 0 takes reading away from the owner too. Removing a file needs write permission on its
  // folder and not on the file, so the folder can still be cleaned up.
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  NullProgress progress;
  const ImportResult result = ImportAdifFile(path, kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Unreadable);
  EXPECT_EQ(result.ErrorReason, "Permission denied");
  ExpectEmptyLists(result);
#endif
}

// ----- The command-line tool on the same files --------------------------------

// The tool runs as a POSIX process; on Windows its output is compared with
// the Linux tool's on the sample logs instead (tests/windows).
#ifndef _WIN32
testing::Outcome RunCli(const std::vector<std::string>& arguments) {
  // Each run gets a temporary folder of its own, which lives until the program's outcome has been
  // collected.
  const TempDir runFolder("hostile-run");
  return testing::RunProgram(VORANTIS_CLI_PATH, arguments, {}, runFolder.Folder());
}
#endif

TEST(HostileLogCliTest, UnreadablePathsGiveExitOneAndTheReason) {
#ifdef _WIN32
  GTEST_SKIP() << "runs the tool as a POSIX process";
#else
  TempDir dir("hostile");
  // Path() only forms a name in the folder; nothing is written there, so the file does not exist.
  const std::string gone = dir.Path("gone.adi");
  struct Case {
    std::string Path;
    std::string Reason;
  };
  for (const Case& c :
       {Case{dir.Folder(), "Is a directory"}, Case{gone, "No such file or directory"}}) {
    SCOPED_TRACE(c.Path);
    const testing::Outcome run = RunCli({"--band", "40M", c.Path});
    EXPECT_EQ(run.Status, 1);
    // Nothing may reach standard output on failure, so a script reading the list sees no partial
    // result. The reason on standard error is the same text that ImportAdifFile gives in
    // ErrorReason.
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "vorantis-cli: cannot read \"" + c.Path + "\": " + c.Reason + "\n");
  }
#endif
}

TEST(HostileLogCliTest, HostileFilesGiveExitZeroAndTheirCallsByteForByte) {
#ifdef _WIN32
  GTEST_SKIP() << "runs the tool as a POSIX process";
#else
  TempDir dir("hostile");
  struct Case {
    const char* Name;
    std::string Bytes;
    // Options without the log's path, which the loop appends last.
    std::vector<std::string> Arguments;
    std::string Out;
  };
  // The pairs case below drops the first two characters with substr(2) and puts "Q5" in front,
  // giving a partner that differs only in its digit. It comes second in the log but first in the
  // output.
  const std::string longCall = Call("Q7", 100'000, "XYZ");
  // Random bytes alone are no ADIF log, but behind a header they are a log without contacts, for
  // which the tool exits with 0 and prints nothing. Without --search the tool prints the input
  // list, one call per line. The option "75M" selects contacts logged as 80M in either case.
  const std::vector<Case> cases{
      {"header only", "<ADIF_VER:5>3.1.4<EOH>\r\n", {"--band", "40M"}, ""},
      {"random bytes after a header", Header() + RandomBytes(1 << 16, 99), {"--band", "40M"}, ""},
      {"NUL and Latin-1 bytes",
       Qso("Q7\0YZ"s) + Qso("Q7\xC4"
                            "BC"),
       {"--band", "40M"},
       "Q7\0YZ\nQ7\xC4"
       "BC\n"s},
      {"CR-only lines on 75M",
       Fields("Q1ABC", "80m") + "<EOR>\r" + Fields("Q2ABC", "80M") + "<EOR>\r",
       {"--band", "75M"},
       "Q1ABC\nQ2ABC\n"},
      {"eleven nines",
       "<CALL:99999999999>Q7XYZ" + kRest + Qso("Q1ABC"),
       {"--band", "40m"},
       "Q1ABC\n"},
      {"100,000-character call",
       Qso(longCall) + Qso("Q5" + longCall.substr(2)),
       {"--band", "40M", "--search", "pairs"},
       "Q5" + longCall.substr(2) + "\n" + longCall + "\n------\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case writes to the same name, so each run reads the bytes of its own case in place of
    // the last one's.
    const std::string path = dir.Write("log.adi", c.Bytes);
    std::vector<std::string> arguments = c.Arguments;
    arguments.push_back(path);
    const testing::Outcome run = RunCli(arguments);
    EXPECT_EQ(run.Status, 0);
    // Compared as std::string, so NUL and Latin-1 bytes in the output count like any others.
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_EQ(run.Err, "");
  }
#endif
}

}  // namespace
}  // namespace vorantis
