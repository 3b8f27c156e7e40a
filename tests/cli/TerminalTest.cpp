// SPDX-License-Identifier: GPL-3.0-or-later
// vorantis-cli under a pseudo-terminal, as a user sees it: every frame of
// the progress bar fits the terminal's width, the bar reaches 100% and
// nothing of it stays. Also the pieces the bar is made of.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "DisplayText.h"
#include "FrameCheck.h"
#include "TerminalProgress.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace {

using vorantis::cli::DisplayWidth;
using vorantis::cli::ProgressLine;
using vorantis::cli::ShortenMiddle;
using vorantis::cli::testing::CheckFrames;

// A log of Count contacts with distinct calls, some of them pairs.
std::string LongLog(int count) {
  std::string log;
  for (int i = 0; i < count; ++i) {
    // The three letters count in base 26, lowest place first, and the digit goes up every 26 * 26
    // * 26 = 17576 contacts: 0 gives Q0AAA, 27 gives Q0BBA. Calls repeat from 175760 on, so count
    // must not exceed that.
    std::string call(1, 'Q');
    call.append(std::to_string(i / 17576 % 10));
    for (const int letter : {i % 26, i / 26 % 26, i / 676 % 26})
      call.push_back(static_cast<char>('A' + letter));
    log += vorantis::testing::Qso(call);
  }
  return log;
}

// Appends what the terminal's side Master receives until the child closes it.
void ReadAll(int master, std::string& written) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got > 0)
      written.append(buffer, static_cast<std::size_t>(got));
    else if (got < 0 && errno == EINTR)
      continue;
    else
      return;  // EIO once the child has closed the terminal
  }
}

// In the child forkpty made: runs the tool with TERM as given and no
// COLUMNS, so that the terminal alone gives the width.
[[noreturn]] void ExecTool(const std::vector<std::string>& args, const char* term) {
  ::setenv("TERM", term, 1);
  ::unsetenv("COLUMNS");
  std::vector<char*> argv{const_cast<char*>(VORANTIS_CLI)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(VORANTIS_CLI, argv.data());
  ::_exit(127);
}

// Waits for the child to end; its exit status, or -1 when a signal ended it.
int ExitStatus(pid_t child, int master) {
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TerminalRun {
  // Stays -1 when the fork fails, and is also -1 when a signal ended the program.
  int Status = -1;
  std::string Written;  // what the terminal received
};

// Runs the tool with standard error on a terminal of Columns columns (TERM
// as given) and standard output into /dev/null, or onto the terminal too.
TerminalRun RunOnTerminal(const std::vector<std::string>& args, unsigned short columns,
                          const char* term, bool outputOnTerminal = false) {
  winsize size{};
  size.ws_col = columns;
  size.ws_row = 24;
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    if (!outputOnTerminal) ::dup2(null, STDOUT_FILENO);
    ExecTool(args, term);
  }
  TerminalRun run;
  if (child < 0) return run;
  ReadAll(master, run.Written);
  run.Status = ExitStatus(child, master);
  return run;
}

struct ResizedRun {
  int Status = -1;
  std::string Before;  // what the terminal received before it was narrowed
  std::string After;   // and after
};

// Runs the tool on Log read from a pipe, standard error on a terminal of 80
// columns that is narrowed to Narrowed columns once the bar's first frame
// is there. Until then nothing has been written into the pipe, so the
// program waits for it: every later frame is drawn after the change.
ResizedRun RunOnNarrowedTerminal(const std::vector<std::string>& args, const std::string& log,
                                 unsigned short narrowed) {
  ResizedRun run;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return run;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 24;
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    ::dup2(pipeEnds[0], STDIN_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDOUT_FILENO);
    ExecTool(args, "xterm");
  }
  ::close(pipeEnds[0]);
  if (child < 0) {
    ::close(pipeEnds[1]);
    return run;
  }
  char buffer[4096];
  while (run.Before.find("standard input") == std::string::npos) {
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got > 0)
      run.Before.append(buffer, static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR)
      break;
  }
  size.ws_col = narrowed;
  ::ioctl(master, TIOCSWINSZ, &size);
  // The log goes in while the bar is read, so that neither side waits for
  // the other.
  std::thread writer([&log, end = pipeEnds[1]] {
    for (std::size_t done = 0; done < log.size();) {
      const ssize_t put = ::write(end, log.data() + done, log.size() - done);
      if (put <= 0) break;
      done += static_cast<std::size_t>(put);
    }
    ::close(end);
  });
  ReadAll(master, run.After);
  writer.join();
  run.Status = ExitStatus(child, master);
  return run;
}

class TerminalTest : public ::testing::Test {
 protected:
  vorantis::testing::TempDir dir_{"cli-terminal"};
};

TEST_F(TerminalTest, EveryFrameOfTheBarFitsTheTerminal) {
  // A name of 30 characters: the line would need more than 80 columns.
  const std::string name = "2026-12-15-field-day-log-q.adi";
  ASSERT_EQ(name.size(), 30u);
  const std::string log = dir_.Write(name, LongLog(30000));
  for (const unsigned short columns : {80, 40}) {
    for (const std::vector<std::string>& search :
         {std::vector<std::string>{}, {"--search", "pairs"}}) {
      // Names the combination in a failure message, since the checks below are the same lines for
      // all four runs.
      SCOPED_TRACE(std::to_string(columns) + " columns, " + (search.empty() ? "list" : "pairs"));
      std::vector<std::string> args{"-b", "40M", log};
      args.insert(args.end(), search.begin(), search.end());
      const TerminalRun run = RunOnTerminal(args, columns, "xterm");
      EXPECT_EQ(run.Status, 0);
      // Standard output is in /dev/null here, so the text holds only standard error. CheckFrames
      // accepts output without a bar, so the next two checks prove that one was drawn.
      EXPECT_EQ(CheckFrames(run.Written, columns), "");
      EXPECT_NE(run.Written.find("100%"), std::string::npos);
      EXPECT_NE(run.Written.find("Importing"), std::string::npos);
      // The caption of the search has to appear exactly when there is a search.
      EXPECT_EQ(run.Written.find("Finding pairs") != std::string::npos, !search.empty());
    }
  }
}

// With both streams on one terminal, what stays on the screen is what the
// run prints without a bar.
TEST_F(TerminalTest, BarTakesNothingFromOutputOnTheSameTerminal) {
  const std::string log = dir_.Write("2026-12-15-field-day-log-q.adi", LongLog(20000));
  const std::string small = dir_.Write("small.adi", vorantis::testing::Qso("Q1ABC"));
  for (const char* format : {"--format=text", "--format=json", "--format=tsv"}) {
    SCOPED_TRACE(format);
    // The large log stands between small ones and a missing file, so results and an error message
    // are printed both before and after a bar is drawn.
    const std::vector<std::string> args{"-b",  "40M",      "-s", "straights", format,
                                        small, "gone.adi", log,  small};
    const TerminalRun run = RunOnTerminal(args, 80, "xterm", true);
    std::vector<std::string> plainArgs = args;
    plainArgs.push_back("--no-progress");
    // The run without a bar also goes through a terminal, so both texts get the same treatment of
    // line ends and can be compared.
    const TerminalRun plain = RunOnTerminal(plainArgs, 80, "xterm", true);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Written.find("100%"), std::string::npos);
    EXPECT_EQ(plain.Written.find('%'), std::string::npos);
    EXPECT_EQ(vorantis::cli::testing::ScreenText(run.Written),
              vorantis::cli::testing::ScreenText(plain.Written));
  }
}

// A terminal narrowed during a run: the frames drawn after the change fit
// its new width, and the bar still ends at 100% and is erased.
TEST_F(TerminalTest, BarFollowsATerminalNarrowedDuringTheRun) {
  for (const unsigned short narrowed : {20, 45}) {
    SCOPED_TRACE(std::to_string(narrowed) + " columns");
    const ResizedRun run =
        RunOnNarrowedTerminal({"-b", "40M", "-s", "pairs", "-"}, LongLog(30000), narrowed);
    EXPECT_EQ(run.Status, 0);
    // One frame before the change: the program waited for the pipe.
    EXPECT_EQ(run.Before.rfind('\r'), 0u) << run.Before;
    EXPECT_EQ(CheckFrames(run.After, narrowed), "");
    EXPECT_NE(run.After.find("100%"), std::string::npos) << run.After;
  }
}

TEST_F(TerminalTest, NoBarOnADumbTerminal) {
  const std::string log = dir_.Write("log.adi", LongLog(3000));
  EXPECT_EQ(RunOnTerminal({"-b", "40M", log}, 80, "dumb").Written, "");
  EXPECT_EQ(RunOnTerminal({"-b", "40M", "--no-progress", log}, 80, "xterm").Written, "");
  // The counterpart to the two checks above: the same log does draw a bar on a capable terminal,
  // so their empty output is not just a log too short for one.
  EXPECT_NE(RunOnTerminal({"-b", "40M", log}, 80, "xterm").Written, "");
}

TEST(ProgressLineTest, FitsAnyWidthAndShortensTheNameInTheMiddle) {
  const std::string caption = "Importing ADIF file: 2026-12-15-field-day-log-q.adi";
  struct Case {
    std::size_t Width;
    std::string Line;
  };
  const std::vector<Case> cases{
      {79, "Importing ADIF file: 2026-12-15-field-day-log-q.adi [##########          ]  50%"},
      {60, "Importing ADIF file: 2026-12-1...log-q.adi [#####     ]  50%"},
      {39, "Importing...log-q.adi [#####     ]  50%"},
      {20, "Importi...-q.adi 50%"},
      {3, ""},
  };
  for (const Case& c : cases) {
    const std::string line = ProgressLine(caption, 5, 10, c.Width);
    EXPECT_EQ(line, c.Line);
    EXPECT_LE(DisplayWidth(line), c.Width) << line;
  }
  EXPECT_EQ(ProgressLine("Finding pairs", 10, 10, 79),
            "Finding pairs [##############################] 100%");
  EXPECT_EQ(ProgressLine("Reading ADIF file: standard input", 3, 0, 79),
            "Reading ADIF file: standard input");
  // A name's controls are escaped before the line is fitted, so no name can
  // drive the terminal and the escapes count in the width.
  EXPECT_EQ(ProgressLine("Reading ADIF file: a\x1b]0;owned\a\x7f\xc2\x9b.adi", 3, 0, 79),
            "Reading ADIF file: a\\033]0;owned\\a\\177\\302\\233.adi");
  EXPECT_EQ(ProgressLine("Reading ADIF file: \x1b[2J\x1b[2J\x1b[2J.adi", 5, 10, 50),
            "Reading ADIF file: \\033[...J.adi [#####     ]  50%");
}

TEST(DisplayTextTest, CountsColumnsAndCutsBetweenCharacters) {
  struct Case {
    std::string Text;
    std::size_t Width;
    std::size_t Columns;
    std::string Shortened;
  };
  const std::vector<Case> cases{
      {"abcdefghij", 10, 10, "abcdefghij"},
      {"abcdefghij", 7, 10, "ab...ij"},
      {"abcdefghij", 8, 10, "abc...ij"},
      {"журнал-ημερολόγιο", 17, 17, "журнал-ημερολόγιο"},
      {"журнал-ημερολόγιο", 9, 17, "жур...γιο"},
      {"ログ-log", 8, 8, "ログ-log"},
      {"ログ-log", 7, 8, "ロ...og"},
      {"ab\xff\xfe"
       "cd",
       5, 6, "a...d"},
      {"abc", 2, 3, ".."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayWidth(c.Text), c.Columns) << c.Text;
    const std::string shortened = ShortenMiddle(c.Text, c.Width);
    EXPECT_EQ(shortened, c.Shortened) << c.Text;
    EXPECT_LE(DisplayWidth(shortened), c.Width) << c.Text;
  }
}

}  // namespace
