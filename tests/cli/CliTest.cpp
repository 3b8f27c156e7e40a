// SPDX-License-Identifier: GPL-3.0-or-later
// Runs vorantis-cli as a user or a script would and compares what it prints,
// byte for byte, and how it ends.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FrameCheck.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace {

namespace fs = std::filesystem;
using vorantis::testing::Input;
using vorantis::testing::Outcome;
using vorantis::testing::Output;
using vorantis::testing::Qso;
using vorantis::testing::Streams;

// Eight records, each there for one branch of the import. On 40M, Q1AB drops out for its band and
// Q2CD for its mode, which leaves six: Q5XY, q7xy/P, Q9XY, Q7CAB, Q7CAD and the call holding a raw
// 0xE9 byte. That last literal is split because F is a hex digit: written in one piece, the escape
// would run on and take it in. Changing a record here means changing kCalls, kStats and the
// searches' expected lines as well.
const std::string kLog = Qso("Q5XY") + Qso("q7xy/P") + Qso("Q9XY", "40m", "LSB") + Qso("Q7CAB") +
                         Qso("Q7CAD") + Qso("Q1AB", "80M") + Qso("Q2CD", "40M", "CW") +
                         Qso("Q3\xe9"
                             "F");
// Calls keep the order and the case of the log: q7xy/P loses its /P but stays in small letters,
// and the 0xE9 byte comes out as it went in. The constants of this file are built from top to
// bottom, so this one must stay above kCallsOfLog, which is made from it.
const std::string kCalls =
    "Q5XY\nq7xy\nQ9XY\nQ7CAB\nQ7CAD\nQ3\xe9"
    "F\n";
// The counts add up to the records of kLog: 6 kept and 2 of another band or mode make 8. The six
// kept calls are all different, so the distinct count is 6 too.
const std::string kStats =
    "vorantis-cli: records 8, invalid call 0, invalid band 0, invalid mode 0, in other modes 0, "
    "other band or mode 2, kept 6, "
    "distinct calls 6\n";
// Shared by the messages for a missing, an empty and an unknown search name, so a new search
// changes the expected text in this one place.
const std::string kSearchNames =
    "pairs, three-of-a-kind, straights, flushes, straight-flushes or royal-flushes";
// 80M is listed as another name for 75M, not as a fourth band; that is why a run on 75M finds the
// contact logged as 80M.
const std::string kBandNames = "40M, 75M (also called 80M) or 160M";
// Last line of the messages for a wrong command line; Wrong() appends it.
const std::string kUsageHint = "vorantis-cli: try 'vorantis-cli --help' for more information\n";
// The two calls of kLog that differ just in their last letter. The dashes close a group, and stand
// after the last one too.
const std::string kRoyalFlushes = "Q7CAB\nQ7CAD\n------\n";
// The notes of a royal-flush search on a single log: the call, then the digit and letters the
// group shares. They go to standard error, so kRoyalFlushes can be piped on without them. With
// several files the file's name comes before the call.
const std::string kRoyalNotes = "vorantis-cli: Q7CAB 7 CA\nvorantis-cli: Q7CAD 7 CA\n";

// Gives each test a folder of its own, in which its logs are written and the program is run, so no
// test sees the files of another.
class CliTest : public ::testing::Test {
 protected:
  // The folder must exist before dir_ is read from it, and both must be set before WriteLog or Run
  // is called.
  void SetUp() override {
    folder_ = std::make_unique<vorantis::testing::TempDir>("cli");
    dir_ = folder_->Folder();
  }
  // Gives the folder up as soon as the test ends; dir_ keeps its old value but must not be used
  // after this.
  void TearDown() override { folder_.reset(); }

  // Returns the log's full path, ready to be an argument. A second call with the same name
  // replaces the first log.
  std::string WriteLog(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    // Binary mode keeps line ends and bytes such as 0xE9 as given. The stream is a temporary, so
    // it is flushed and closed at the end of this statement, before a run can open the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // The arguments leave out the program's name. With dir_ as the working folder, a test can name a
  // log either by its full path or simply as log.adi, which matters where the name shows up in the
  // expected output.
  Outcome Run(const std::vector<std::string>& args, const Streams& streams = {}) {
    return vorantis::testing::RunProgram(VORANTIS_CLI, args, streams, dir_);
  }

  // Owns the folder; a pointer, so that it can be created in SetUp and given up in TearDown.
  std::unique_ptr<vorantis::testing::TempDir> folder_;
  // The path of folder_, kept as a value for joining file names.
  fs::path dir_;
};

TEST_F(CliTest, ListsTheDistinctBaseCallsAsImported) {
  // One file and no search: the calls come without a "==> FILE <==" header, and standard error
  // stays empty.
  const Outcome outcome = Run({"--band", "40M", WriteLog("log.adi", kLog)});
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Out, kCalls);
  EXPECT_EQ(outcome.Err, "");
}

TEST_F(CliTest, TakesTheBandInAnyCase) {
  // Checks two things at once: small letters are accepted, and 75M takes in the record logged as
  // 80M.
  const Outcome outcome = Run({"--band", "75m", WriteLog("log.adi", kLog)});
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Out, "Q1AB\n");
}

TEST_F(CliTest, PrintsTheLinesOfASearch) {
  const std::string log = WriteLog("log.adi", kLog);
  // Local to this test; it hides nothing, since the larger Case for the script runs is declared
  // further down.
  struct Case {
    const char* search;
    const char* out;
    const char* err;
  };
  // A search prints its calls in capitals, so the q7xy of the plain list appears here as Q7XY. The
  // order of lines is part of the result: pairs start with Q7XY, flushes with Q5XY. A search that
  // finds nothing, such as three-of-a-kind, prints no dashes and still ends with 0.
  const std::vector<Case> cases{
      {"pairs", "Q7XY\nQ5XY\nQ9XY\n------\n", ""},
      {"three-of-a-kind", "", ""},
      {"flushes", "Q5XY\nQ7XY\nQ9XY\n------\n", ""},
      {"royal-flushes", "Q7CAB\nQ7CAD\n------\n",
       "vorantis-cli: Q7CAB 7 CA\nvorantis-cli: Q7CAD 7 CA\n"},
      {"ROYAL-Flushes", "Q7CAB\nQ7CAD\n------\n",
       "vorantis-cli: Q7CAB 7 CA\nvorantis-cli: Q7CAD 7 CA\n"},
  };
  // The search's name is added to each check, as the loop would otherwise not tell which case
  // failed.
  for (const Case& c : cases) {
    const Outcome outcome = Run({"--band", "40M", "--search", c.search, log});
    EXPECT_EQ(outcome.Status, 0) << c.search;
    EXPECT_EQ(outcome.Out, c.out) << c.search;
    EXPECT_EQ(outcome.Err, c.err) << c.search;
  }
}

// A search that writes many more lines than the log has calls writes them
// from copies of the calls it makes once; a call too long for such a copy is
// still written whole.
TEST_F(CliTest, SearchWritingManyMoreLinesThanCallsWritesEachCallWhole) {
  // 60 calls, QAA7XAB to QLE7XAB: twelve second letters times five third letters.
  std::vector<std::string> low;   // suffix XAB
  // 61 calls: RAA7XAC to RLE7XAC and the long one added after the loop.
  std::vector<std::string> high;  // suffix XAC, one royal flush with each XAB call
  for (char a = 'A'; a < 'A' + 12; ++a)
    for (char b = 'A'; b < 'A' + 5; ++b) {
      low.push_back(std::string("Q") + a + b + "7XAB");
      high.push_back(std::string("R") + a + b + "7XAC");
    }
  // The call too long for a copy. It comes last in the log and also in the alphabet, so it ends
  // the partners of every group.
  high.push_back("RQQQQQQQQQQQQQQQQ7XAC");
  std::string log;
  for (const std::string& call : low) log += Qso(call);
  for (const std::string& call : high) log += Qso(call);
  std::string expected;
  // A group is one XAB call, its 61 partners and the dashes, 63 lines in all. Sixty groups make
  // 3780 lines out of 121 calls, which is what brings the copies into use.
  for (const std::string& call : low) {
    expected += call + "\n";
    for (const std::string& partner : high) expected += partner + "\n";
    expected += "------\n";
  }
  const Outcome outcome =
      Run({"--band", "40M", "--search", "royal-flushes", WriteLog("log.adi", log)});
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Out, expected);
}

TEST_F(CliTest, StatsGoToStandardErrorAfterTheRun) {
  // Without --progress no bar is drawn in these captured runs, so the counts must be the whole of
  // standard error.
  const Outcome outcome = Run({"--band", "40M", "--stats", WriteLog("log.adi", kLog)});
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Err, kStats);
}

TEST_F(CliTest, ForcedProgressBarIsErasedAndLeavesTheOutputAlone) {
  const std::string log = WriteLog("log.adi", kLog);
  // The bar has to be asked for here: the other tests show that a captured run draws none by
  // itself.
  const Outcome fromFile = Run({"--band", "40M", "--progress", "--search", "pairs", log});
  EXPECT_EQ(fromFile.Status, 0);
  EXPECT_EQ(fromFile.Out, "Q7XY\nQ5XY\nQ9XY\n------\n");
  // The bar shows the bare file name although the argument was a full path.
  EXPECT_NE(fromFile.Err.find("Importing ADIF file: log.adi"), std::string::npos);
  EXPECT_NE(fromFile.Err.find("Finding pairs"), std::string::npos);
  // CheckFrames gives an empty text when it finds nothing wrong with the frames at a width of 80
  // columns; otherwise the text it returns appears in the failure.
  EXPECT_EQ(vorantis::cli::testing::CheckFrames(fromFile.Err, 80), "");

  Streams piped;
  piped.In = Input::Pipe;
  piped.InputText = kLog;
  // The same log through a pipe, where "-" stands for the file. The calls must match the first run
  // exactly, while the bar says "standard input" for want of a name.
  const Outcome fromPipe = Run({"--band", "40M", "--progress", "--search", "pairs", "-"}, piped);
  EXPECT_EQ(fromPipe.Out, fromFile.Out);
  EXPECT_NE(fromPipe.Err.find("Importing ADIF file: standard input"), std::string::npos);
  EXPECT_EQ(vorantis::cli::testing::CheckFrames(fromPipe.Err, 80), "");
}

TEST_F(CliTest, ProgressBarCanBeTurnedOff) {
  const std::string log = WriteLog("log.adi", kLog);
  // The first element spells out its type so that the type of the braced list can be deduced; the
  // second is then converted to it. In both, options[1] is the word that turns the bar off again,
  // and so the one to show on failure.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--progress", "--no-progress"}, {"--progress", "-q"}}) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"-b", "40M", log});
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.Status, 0) << options[1];
    EXPECT_EQ(outcome.Out, kCalls) << options[1];
    EXPECT_EQ(outcome.Err, "") << options[1];
  }
}

TEST_F(CliTest, LogWithoutContactsPrintsNothing) {
  // The empty name stands for a run without --search, so listing and searching are both tried on a
  // log with a header and no records.
  for (const std::string search : {"", "pairs"}) {
    std::vector<std::string> args{"--band", "160M", WriteLog("empty.adi", "<EOH>\n")};
    // Put in front, so that the option and its value stay together ahead of --band.
    if (!search.empty()) args.insert(args.begin(), {"--search", search});
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(outcome.Err, "");
  }
}

TEST_F(CliTest, UnreadableFileIsAnError) {
  const std::string missing = (dir_ / "missing.adi").string();
  Outcome outcome = Run({"--band", "40M", missing});
  EXPECT_EQ(outcome.Status, 1);
  EXPECT_EQ(outcome.Out, "");
  EXPECT_EQ(outcome.Err,
            "vorantis-cli: cannot read \"" + missing + "\": No such file or directory\n");

  // A folder exists but cannot be read as a file, so the reason given differs from that for a
  // missing file while the status stays 1.
  outcome = Run({"--band", "40M", dir_.string()});
  EXPECT_EQ(outcome.Status, 1);
  EXPECT_EQ(outcome.Err, "vorantis-cli: cannot read \"" + dir_.string() + "\": Is a directory\n");
}

// A crafted name (one that sets the terminal's title, clears its screen,
// forges a second line) reaches the terminal with its controls escaped, in
// every message, header, note and frame of the bar that shows it.
TEST_F(CliTest, FileNamesAreShownWithTheirControlsEscaped) {
  // ESC ] 0 ; starts the sequence that sets a terminal's title and the \a (BEL) ends it. The hex
  // escape stops at the bracket, which is no hex digit.
  const std::string titled = "a\x1b]0;owned\a.adi";
  // The line break would make the rest of the name look like a message of the program's own.
  const std::string forged = "b\nvorantis-cli: ok.adi";
  // A good log under the first name and a file that is no log under the second; the third name of
  // the run is left missing. That way the name is shown in a header, in notes, in the bar and in
  // both kinds of error.
  WriteLog(titled, kLog);
  WriteLog(forged, "%PDF-1.4\n");
  const Outcome outcome = Run(
      {"-b", "40M", "-s", "royal-flushes", "--progress", titled, "\x1b[2J\xc2\x9b.adi", forged});
  EXPECT_EQ(outcome.Status, 1);
  // The header appears because several files were named, though just one of them could be listed.
  // The two failures set the status to 1 without stopping the first file's output.
  EXPECT_EQ(outcome.Out, "==> a\\033]0;owned\\a.adi <==\n" + kRoyalFlushes);
  // ScreenText leaves what a terminal would still show at the end, without the erased frames, so
  // the messages can be compared whole.
  const std::string err = vorantis::cli::testing::ScreenText(outcome.Err);
  EXPECT_EQ(err,
            "vorantis-cli: a\\033]0;owned\\a.adi: Q7CAB 7 CA\n"
            "vorantis-cli: a\\033]0;owned\\a.adi: Q7CAD 7 CA\n"
            "vorantis-cli: cannot read \"\\033[2J\\302\\233.adi\": No such file or directory\n"
            "vorantis-cli: \"b\\nvorantis-cli: ok.adi\" is not an ADIF log\n");
  // Searched in the raw bytes, because the frames are gone from the screen's text. The name
  // followed by " [" occurs in the bar, not in a message.
  EXPECT_NE(outcome.Err.find("a\\033]0;owned\\a.adi ["), std::string::npos) << outcome.Err;
  // Holds for the bar's own drawing as well: it may put neither ESC nor BEL on standard error.
  for (const char control : {'\x1b', '\a'})
    EXPECT_EQ(outcome.Err.find(control), std::string::npos) << outcome.Err;
  // These two bytes are the UTF-8 form of U+009B, a single control character that some terminals
  // treat like ESC [. The message must show them as \302\233.
  EXPECT_EQ(outcome.Err.find("\xc2\x9b"), std::string::npos) << outcome.Err;
}

TEST_F(CliTest, HelpExplainsTheOptionsWithin80Columns) {
  const Outcome outcome = Run({"--help"});
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(Run({"-h"}).Out, outcome.Out);
  EXPECT_TRUE(outcome.Out.starts_with(
      "Usage: vorantis-cli --band BAND [--search NAME] [OPTION]... FILE...\n"));
  // A sample from each part of the help: options, names to choose from, examples, the header
  // format and the exit statuses.
  for (const char* word :
       {"-b, --band=BAND", "-s, --search=NAME", "--format=FORMAT", "--progress", "--no-progress",
        "-q, --quiet", "--stats", "-V, --version", "80M", "three-of-a-kind", "Examples",
        "==> FILE <==", "standard input", "3  standard output"})
    EXPECT_NE(outcome.Out.find(word), std::string::npos) << word;
  std::size_t start = 0;
  // Measures each line without its line break, in bytes, so a line of exactly 80 passes. Text
  // after the last line break would not be measured.
  for (std::size_t end; (end = outcome.Out.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << outcome.Out.substr(start, end - start);
}

// One run as a script might make it: the words after the program's name
// ("LOG" stands for a log in the run's folder, which is also the working
// folder), the standard streams, and how the run must end.
struct Case {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* Name;
  // LOG is replaced where it is a whole word, not inside one.
  std::vector<std::string> Args;
  // For Input::File the text of the streams is a file name within the run's folder, not the
  // contents.
  Streams With;
  // The exit status, or the negated signal number if a signal ended the run, as in -SIGPIPE.
  int Status;
  // Empty where standard output is full, closed or without a reader, as nothing can be captured
  // then.
  std::string Out;
  std::string Err;
};

// Changes no stream: both outputs are captured and compared.
Streams Plain() {
  return {};
}
Streams OutTo(Output out) {
  Streams streams;
  streams.Out = out;
  return streams;
}
Streams ErrTo(Output err) {
  Streams streams;
  streams.Err = err;
  return streams;
}
Streams OutAndErrTo(Output out, Output err) {
  Streams streams;
  streams.Out = out;
  streams.Err = err;
  return streams;
}
// The text is the contents for a pipe and a file name for Input::File; the other kinds are used
// without one.
Streams Stdin(Input in, const std::string& text = "") {
  Streams streams;
  streams.In = in;
  streams.InputText = text;
  return streams;
}
// Decides how the program learns that its reader has gone. With the signal in force the first
// write ends it; with it ignored the write fails instead, and the run must go on to its stats and
// end with 0.
Streams PipeClosedByReader(bool ignoreSigpipe) {
  Streams streams = OutTo(Output::ClosedPipe);
  streams.IgnoreSigpipe = ignoreSigpipe;
  return streams;
}

// For messages of one line plus the hint. The case of a file name beginning with a dash builds its
// text by hand, because kDashHint goes between the two.
std::string Wrong(const std::string& message) {
  return "vorantis-cli: " + message + "\n" + kUsageHint;
}

// The system's text for ENOSPC, expected whether the output was a list, a search or the help.
const std::string kNoSpace =
    "vorantis-cli: cannot write standard output: No space left on device\n";
// The system's text for EBADF, which a write to a closed descriptor gives.
const std::string kBadDescriptor =
    "vorantis-cli: cannot write standard output: Bad file descriptor\n";
// Expected for -log.adi, which looks like a file name, but not for -x or --bnd.
const std::string kDashHint =
    "vorantis-cli: to read a file whose name begins with \"-\", write \"-- -log.adi\" or "
    "\"./-log.adi\"\n";
// VORANTIS_VERSION must be a string literal, as it is joined to its neighbours at compile time.
const std::string kVersion =
    "vorantis-cli " VORANTIS_VERSION
    "\nCopyright (C) 2026 the Vorantis authors.\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
// The lines of a run on log.adi, as a run on several files shows them.
const std::string kCallsOfLog = "==> log.adi <==\n" + kCalls;

// clang-format off
std::vector<Case> Cases() {
  // A full output is open but refuses the bytes, a closed one has no descriptor at all. Both end
  // in status 3 once there is something to write; with nothing to write, a closed output does no
  // harm and the status is 0.
  const Output kFull = Output::Full;
  const Output kClosed = Output::Closed;
  // Statuses in this table: 0 for success, 1 for a file that cannot be read or is no log, 2 for a
  // wrong command line, 3 for a failed write. An earlier failure keeps its status when standard
  // error is full too: the wrong option still gives 2 and the missing file 1, though their
  // messages are lost. A log that fails among several does not keep the others from being listed.
  return {
    // A failed write is never a success; a reader that stops early is no failure.
    {"ListToFullDisk", {"--band", "40M", "LOG"}, OutTo(kFull), 3, "", kNoSpace},
    {"ListToClosedOutput", {"--band", "40M", "LOG"}, OutTo(kClosed), 3, "", kBadDescriptor},
    {"SearchToFullDisk", {"--band", "40M", "--search", "pairs", "LOG"}, OutTo(kFull), 3, "",
     kNoSpace},
    {"HelpToFullDisk", {"--help"}, OutTo(kFull), 3, "", kNoSpace},
    {"VersionToClosedOutput", {"--version"}, OutTo(kClosed), 3, "", kBadDescriptor},
    {"NothingToWriteToClosedOutput", {"--band", "160M", "LOG"}, OutTo(kClosed), 0, "", ""},
    {"StatsToFullStandardError", {"--band", "40M", "--stats", "LOG"}, ErrTo(kFull), 3, kCalls, ""},
    {"StatsToClosedStandardError", {"--band", "40M", "--stats", "LOG"}, ErrTo(kClosed), 3, kCalls,
     ""},
    {"TraceToFullStandardError", {"--band", "40M", "--search", "royal-flushes", "LOG"},
     ErrTo(kFull), 3, kRoyalFlushes, ""},
    {"ProgressToFullStandardError", {"--band", "40M", "--progress", "LOG"}, ErrTo(kFull), 3, kCalls,
     ""},
    {"BothStreamsFull", {"--band", "40M", "--stats", "LOG"}, OutAndErrTo(kFull, kFull), 3, "", ""},
    {"ReaderGoneEndsBySigpipe", {"--band", "40M", "LOG"}, PipeClosedByReader(false), -SIGPIPE, "",
     ""},
    {"ReaderGoneWithSigpipeIgnored", {"--band", "40M", "--stats", "LOG"}, PipeClosedByReader(true),
     0, "", kStats},
    {"WrongCommandLineWithFullStandardError", {"--bnd", "40M", "LOG"}, ErrTo(kFull), 2, "", ""},
    {"UnreadableFileWithFullStandardError", {"--band", "40M", "missing.adi"}, ErrTo(kFull), 1, "",
     ""},

    // Wrong command lines name what is wrong.
    {"UnknownLongOption", {"--bnd", "40M", "LOG"}, Plain(), 2, "",
     Wrong("unknown option \"--bnd\"")},
    {"UnknownShortOption", {"-x", "40M", "LOG"}, Plain(), 2, "", Wrong("unknown option \"-x\"")},
    {"UnknownShortOptionInABundle", {"-qx", "-b", "40M", "LOG"}, Plain(), 2, "",
     Wrong("unknown option \"-x\"")},
    {"OptionInWrongCase", {"--BAND", "40M", "LOG"}, Plain(), 2, "",
     Wrong("unknown option \"--BAND\"")},
    {"UnknownOptionAfterTheBand", {"--band", "40M", "--frobnicate", "LOG"}, Plain(), 2, "",
     Wrong("unknown option \"--frobnicate\"")},
    {"FileNameBeginningWithDash", {"--band", "40M", "-log.adi"}, Plain(), 2, "",
     "vorantis-cli: unknown option \"-log.adi\"\n" + kDashHint + kUsageHint},
    {"DashWordAfterDoubleDashIsAFile", {"--band", "40M", "--", "LOG", "-x"}, Plain(), 1,
     kCallsOfLog, "vorantis-cli: cannot read \"-x\": No such file or directory\n"},
    {"NoBand", {"LOG"}, Plain(), 2, "", Wrong("--band is required: " + kBandNames)},
    {"NoFile", {"--band", "40M"}, Plain(), 2, "",
     Wrong("no FILE given: name an ADIF log, or - for standard input")},
    {"BandWithoutValue", {"LOG", "--band"}, Plain(), 2, "",
     Wrong("--band needs a BAND: " + kBandNames)},
    {"ShortSearchWithoutValue", {"-b", "40M", "LOG", "-s"}, Plain(), 2, "",
     Wrong("--search needs a NAME: " + kSearchNames)},
    {"BandGivenTwice", {"--band", "40M", "-b", "75M", "LOG"}, Plain(), 2, "",
     Wrong("--band given twice (\"40M\" and \"75M\"): give it once")},
    {"FormatGivenTwice", {"--band", "40M", "--format", "json", "--format=tsv", "LOG"}, Plain(), 2,
     "", Wrong("--format given twice (\"json\" and \"tsv\"): give it once")},
    {"UnknownBandGivenTwiceInTwoCases", {"-b", "20M", "-b", "20m", "LOG"}, Plain(), 2, "",
     Wrong("unknown band \"20M\": choose " + kBandNames)},
    {"FlagWithValue", {"--band", "40M", "--stats=yes", "LOG"}, Plain(), 2, "",
     Wrong("--stats takes no value")},
    {"AmbiguousAbbreviation", {"--band", "40M", "--s", "pairs", "LOG"}, Plain(), 2, "",
     Wrong("option \"--s\" is ambiguous: --search or --stats")},
    {"UnknownBand", {"--band", "20M", "LOG"}, Plain(), 2, "",
     Wrong("unknown band \"20M\": choose " + kBandNames)},
    {"EmptyBandAfterEquals", {"--band=", "LOG"}, Plain(), 2, "",
     Wrong("unknown band \"\": choose " + kBandNames)},
    {"UnknownFormat", {"--band", "40M", "--format", "xml", "LOG"}, Plain(), 2, "",
     Wrong("unknown format \"xml\": choose text, json or tsv")},
    {"EmptySearch", {"--band", "40M", "--search", "", "LOG"}, Plain(), 2, "",
     Wrong("empty search name: choose " + kSearchNames)},
    {"EmptySearchAfterEquals", {"--band", "40M", "--search=", "LOG"}, Plain(), 2, "",
     Wrong("empty search name: choose " + kSearchNames)},
    {"UnknownSearch", {"--band", "40M", "--search", "full-house", "LOG"}, Plain(), 2, "",
     Wrong("unknown search \"full-house\": choose " + kSearchNames)},

    // What scripts expect.
    {"Version", {"--version"}, Plain(), 0, kVersion, ""},
    {"ShortVersion", {"-V"}, Plain(), 0, kVersion, ""},
    {"VersionDespiteAMistake", {"--bnd", "-V"}, Plain(), 0, kVersion, ""},
    {"BandNamedAsInAdif", {"--band", "80m", "LOG"}, Plain(), 0, "Q1AB\n", ""},
    // An option given twice with values that name one choice asks for it once.
    {"BandGivenTwiceInTwoCases", {"-b", "40M", "--band=40m", "LOG"}, Plain(), 0, kCalls, ""},
    {"BandGivenByBothItsNames", {"-b", "75M", "-b", "80m", "LOG"}, Plain(), 0, "Q1AB\n", ""},
    {"SearchAndFormatGivenTwiceInTwoCases",
     {"-b", "40M", "-s", "pairs", "-sPAIRS", "--format", "text", "--format=TEXT", "LOG"}, Plain(),
     0, "Q7XY\nQ5XY\nQ9XY\n------\n", ""},
    {"ShortOptionsBundledWithValue", {"-qb40M", "-sROYAL-FLUSHES", "LOG"}, Plain(), 0,
     kRoyalFlushes, ""},
    {"AbbreviatedOptions", {"--ban=40M", "--sea", "pairs", "LOG"}, Plain(), 0,
     "Q7XY\nQ5XY\nQ9XY\n------\n", ""},
    {"OptionsAfterTheFile", {"LOG", "--band", "40M"}, Plain(), 0, kCalls, ""},
    {"QuietDropsTheNotesNotTheStats", {"-q", "-b", "40M", "-s", "royal-flushes", "--stats", "LOG"},
     Plain(), 0, kRoyalFlushes, kStats},

    // Several files: each one's lines as a run on it alone would give them.
    {"TwoFilesMarkedByHeaders", {"-b", "40M", "LOG", "./-log.adi"}, Plain(), 0,
     kCallsOfLog + "\n==> ./-log.adi <==\n" + kCalls, ""},
    {"UnreadableFileAmongOthers", {"-b", "40M", "missing.adi", "LOG"}, Plain(), 1, kCallsOfLog,
     "vorantis-cli: cannot read \"missing.adi\": No such file or directory\n"},
    {"NotesAndStatsOfSeveralFilesNameThem",
     {"-b", "40M", "-s", "royal-flushes", "--stats", "LOG", "-"}, Stdin(Input::Pipe, kLog), 0,
     "==> log.adi <==\n" + kRoyalFlushes + "\n==> standard input <==\n" + kRoyalFlushes,
     "vorantis-cli: log.adi: Q7CAB 7 CA\nvorantis-cli: log.adi: Q7CAD 7 CA\n"
     "vorantis-cli: log.adi: records 8, invalid call 0, invalid band 0, invalid mode 0, in other "
     "modes 0, other band or mode 2, kept 6, distinct calls 6\n"
     "vorantis-cli: standard input: Q7CAB 7 CA\nvorantis-cli: standard input: Q7CAD 7 CA\n"
     "vorantis-cli: standard input: records 8, invalid call 0, invalid band 0, invalid mode 0, "
     "in other modes 0, other band or mode 2, kept 6, distinct calls 6\n"},
    {"VersionAmongOtherWords", {"--band", "40M", "--version", "LOG"}, Plain(), 0, kVersion, ""},
    {"FileNameWithDashAfterDoubleDash", {"--band", "40M", "--", "-log.adi"}, Plain(), 0, kCalls,
     ""},
    {"FileNameWithDashAfterDotSlash", {"--band", "40M", "./-log.adi"}, Plain(), 0, kCalls, ""},
    {"StandardInputFromFile", {"--band", "40M", "--stats", "-"}, Stdin(Input::File, "log.adi"), 0,
     kCalls, kStats},
    {"StandardInputFromPipe", {"--band", "40M", "--stats", "-"}, Stdin(Input::Pipe, kLog), 0,
     kCalls, kStats},
    {"StandardInputSearched", {"--band", "40M", "--search", "royal-flushes", "-"},
     Stdin(Input::Pipe, kLog), 0, kRoyalFlushes, kRoyalNotes},
    {"StandardInputEmptyIsNoLog", {"--band", "40M", "-"}, Stdin(Input::Null), 1, "",
     "vorantis-cli: standard input is not an ADIF log\n"},
    {"StandardInputNotAnAdifLog", {"--band", "40M", "-"}, Stdin(Input::Pipe, "%PDF-1.4\n"), 1, "",
     "vorantis-cli: standard input is not an ADIF log\n"},
    {"StandardInputAnAdxLog", {"--band", "40M", "-"},
     Stdin(Input::Pipe, "<?xml version=\"1.0\"?>\n<ADX></ADX>\n"), 1, "",
     "vorantis-cli: standard input is an ADX log: export it as ADI\n"},
    {"StandardInputHeaderOnly", {"--band", "40M", "-"}, Stdin(Input::Pipe, "<EOH>\n"), 0, "", ""},
    {"StandardInputClosed", {"--band", "40M", "-"}, Stdin(Input::Closed), 1, "",
     "vorantis-cli: cannot read standard input: Bad file descriptor\n"},
    {"StandardInputIsAFolder", {"--band", "40M", "-"}, Stdin(Input::Directory), 1, "",
     "vorantis-cli: cannot read standard input: Is a directory\n"},
  };
}
// clang-format on

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.Name;
}

// Takes over the folder and helpers of CliTest, so each row of the table starts in a new folder.
class CliCaseTest : public CliTest, public ::testing::WithParamInterface<Case> {};

// Turns one row into a run: write the logs, fill in the names, start the program, compare status
// and both outputs.
TEST_P(CliCaseTest, EndsWithTheRightStatusAndMessage) {
  const Case& c = GetParam();
  WriteLog("log.adi", kLog);
  // Needed by the rows about names that begin with a dash; the same contents let them expect
  // kCalls.
  WriteLog("-log.adi", kLog);
  // A copy, since the parameter is constant and the words are changed below.
  std::vector<std::string> args = c.Args;
  // The bare name is used rather than the full path because headers and notes repeat the name as
  // given, and the table expects "log.adi".
  for (std::string& arg : args)
    if (arg == "LOG") arg = "log.adi";
  Streams streams = c.With;
  // Turns the name into a full path, as the folder is not known when the table is built. For a
  // pipe the text is the contents and must stay as it is.
  if (streams.In == Input::File) streams.InputText = (dir_ / streams.InputText).string();
  const Outcome outcome = Run(args, streams);
  EXPECT_EQ(outcome.Status, c.Status);
  EXPECT_EQ(outcome.Out, c.Out);
  EXPECT_EQ(outcome.Err, c.Err);
}

INSTANTIATE_TEST_SUITE_P(ScriptRuns, CliCaseTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Without this the rows would be numbered; with it a failing one is
                           // listed as, for example, ListToFullDisk and can be picked by a test
                           // filter.
                           return std::string(info.param.Name);
                         });

}  // namespace
