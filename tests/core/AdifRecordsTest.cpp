// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "adif/AdifRecords.h"
#include "support/CaseNames.h"
#include "support/RecordList.h"
#include "support/RecordingProgress.h"

namespace vorantis {
namespace {

using testing::RecordingProgress;

// Returns the record texts in file order. The result true means the run was not cancelled, which
// NullProgress is expected never to cause.
std::vector<std::string> Assemble(const std::string& bytes) {
  RecordList records;
  NullProgress progress;
  EXPECT_TRUE(AssembleRecords(bytes, records, progress));
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < records.Count(); ++i) texts.push_back(records.RecordText(i));
  return texts;
}

TEST(UpperCaseTags, UpperCasesOnlyInsideBrackets) {
  // Brackets don't nest: in "x<a<b>c>d" the first ">" ends the tag, so c keeps its case. A tag
  // left open, as in "<eor", is raised up to the end of the text.
  EXPECT_EQ(UpperCaseTags("<call:4>q1ab"), "<CALL:4>q1ab");
  EXPECT_EQ(UpperCaseTags("x<a<b>c>d"), "x<A<B>c>d");
  EXPECT_EQ(UpperCaseTags("<eor"), "<EOR");
  EXPECT_EQ(UpperCaseTags("data<"), "data<");
}

TEST(HasEndOfRecord, FindsTheTagInAnyCase) {
  EXPECT_TRUE(HasEndOfRecord("<CALL:4>Q1AB<eor>"));
  EXPECT_TRUE(HasEndOfRecord("<Eor>"));
  EXPECT_FALSE(HasEndOfRecord("<EOH>"));
}

struct AssemblyCase {
  const char* Name;
  std::string bytes;
  std::vector<std::string> records;
};

class AssembleRecordsTest : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(AssembleRecordsTest, GivesTheRecordTexts) {
  EXPECT_EQ(Assemble(GetParam().bytes), GetParam().records) << GetParam().Name;
}

// Line ends inside a record vanish and each record gets one "\r" after its <EOR>. Tags are raised
// line by line before the lines are joined: of "<eo" and "r>" only the first has an open bracket,
// giving "<EOr>", which still ends the record. The NUL case passes its length, 5 + 2 + 5 = 12,
// because a plain literal would stop at the NUL; the record is one longer for the "\r".
INSTANTIATE_TEST_SUITE_P(
    Files, AssembleRecordsTest,
    ::testing::Values(
        AssemblyCase{"empty", "", {}}, AssemblyCase{"no end of record", "<CALL:4>Q1AB\r\n", {}},
        AssemblyCase{"header joins the first record",
                     "log\r\n<adif_ver:5>3.1.4<eoh>\r\n<call:4>q1ab<eor>\r\n",
                     {"log<ADIF_VER:5>3.1.4<EOH><CALL:4>q1ab<EOR>\r"}},
        AssemblyCase{"one field per line",
                     "<CALL:4>Q1AB\r\n<BAND:3>40M\r\n<EOR>\r\n",
                     {"<CALL:4>Q1AB<BAND:3>40M<EOR>\r"}},
        AssemblyCase{"lone LF ends a line",
                     "<call:4>Q1AB\n<eor>\n<call:4>Q2AB\n<eor>\n",
                     {"<CALL:4>Q1AB<EOR>\r", "<CALL:4>Q2AB<EOR>\r"}},
        AssemblyCase{"lone CR ends a line",
                     "<call:4>Q1AB\r<eor>\r<call:4>Q2AB\r<eor>",
                     {"<CALL:4>Q1AB<EOR>\r", "<CALL:4>Q2AB<EOR>\r"}},
        AssemblyCase{"several records on one line",
                     "<C:1>a<EOR><C:1>b<eor><C:1>c<EOR>\n",
                     {"<C:1>a<EOR>\r", "<C:1>b<EOR>\r", "<C:1>c<EOR>\r"}},
        AssemblyCase{"the next contact begins on the line of <EOR>",
                     "<C:1>a<EOR><C:1>b\r\n<D:1>d<EOR>\r\n",
                     {"<C:1>a<EOR>\r", "<C:1>b<D:1>d<EOR>\r"}},
        AssemblyCase{"<EOR> split over two lines",
                     "<C:1>a<E\r\nOR>\r\n<C:1>b<eo\nr>",
                     {"<C:1>a<EOR>\r", "<C:1>b<EOr>\r"}},
        AssemblyCase{"text after the last <EOR> is dropped",
                     "<C:1>a<EOR>\r\n<C:1>b\r\n\r\n",
                     {"<C:1>a<EOR>\r"}},
        AssemblyCase{"Ctrl-Z ends reading", "<C:1>a<EOR>\x1a<C:1>b<EOR>", {"<C:1>a<EOR>\r"}},
        AssemblyCase{
            "a line break in data is lost", "<NOTES:5>ab\r\ncd<EOR>", {"<NOTES:5>abcd<EOR>\r"}},
        AssemblyCase{"brackets do not span lines", "<no\r\ntes:1>x<EOR>", {"<NOtes:1>x<EOR>\r"}},
        AssemblyCase{"NUL bytes pass through",
                     std::string("<C:2>\0\xff<EOR>", 12),
                     {std::string("<C:2>\0\xff<EOR>\r", 13)}}),
    testing::ByCaseName());

TEST(CountLines, CountsEveryKindOfLineEnd) {
  EXPECT_EQ(CountLines(""), 0u);
  // Ctrl-Z ends the input here as it does in AssembleRecords, so nothing after it counts.
  EXPECT_EQ(CountLines("\x1a"
                       "abc\r\n"),
            0u);
  EXPECT_EQ(CountLines("abc"), 1u);
  EXPECT_EQ(CountLines("abc\r\n"), 1u);
  EXPECT_EQ(CountLines("\r\n"), 1u);
  // "\r\n" is one line end, not two, and a last line without an end counts as well.
  EXPECT_EQ(CountLines("a\rb\nc\r\nd"), 4u);
  EXPECT_EQ(CountLines("a\n\r\n\r"), 3u);
}

TEST(AssembleRecords, StepsOncePerLineAndStopsOnCancel) {
  // Uses all three line ends plus an unfinished last line. The tail belongs to no record but is
  // still a step, which makes 4.
  const std::string bytes = "<C:1>a<EOR>\r\n<C:1>b<EOR>\n<C:1>c<EOR>\rtail";
  RecordList records;
  RecordingProgress counting;
  ASSERT_TRUE(AssembleRecords(bytes, records, counting));
  // Both functions must agree on what a line is, or a progress total taken from CountLines would
  // not be reached exactly.
  EXPECT_EQ(counting.Steps, CountLines(bytes));
  EXPECT_EQ(counting.Steps, 4u);

  // Cancels at the second step: that step is counted, no third one follows, and the result is
  // false.
  RecordingProgress cancelling(2);
  EXPECT_FALSE(AssembleRecords(bytes, records, cancelling));
  EXPECT_EQ(cancelling.Steps, 2u);
}

}  // namespace
}  // namespace vorantis
