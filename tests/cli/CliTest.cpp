// Runs vorantis-cli as a user would and compares what it prints, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestLog.h"

namespace {

namespace fs = std::filesystem;
using vorantis::testing::Qso;

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           (std::string("vorantis-cli-test-") +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string WriteLog(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Arguments are passed through the shell, each one quoted.
  Outcome Run(const std::vector<std::string>& args) {
    std::string command = Quote(VORANTIS_CLI);
    for (const std::string& arg : args) command.append(" ").append(Quote(arg));
    command.append(" >").append(Quote((dir_ / "out").string()));
    command.append(" 2>").append(Quote((dir_ / "err").string())).append(" </dev/null");
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), Slurp(dir_ / "out"), Slurp(dir_ / "err")};
  }

  static std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

  fs::path dir_;
};

const std::string kLog = Qso("Q5XY") + Qso("q7xy/P") + Qso("Q9XY", "40m", "LSB") + Qso("Q7CAB") +
                         Qso("Q7CAD") + Qso("Q1AB", "80M") + Qso("Q2CD", "40M", "CW") +
                         Qso("Q3\xe9"
                             "F");

TEST_F(CliTest, ListsTheDistinctBaseCallsAsImported) {
  const Outcome outcome = Run({"--band", "40M", WriteLog("log.adi", kLog)});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out,
            "Q5XY\nq7xy\nQ9XY\nQ7CAB\nQ7CAD\nQ3\xe9"
            "F\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(CliTest, TakesTheBandInAnyCase) {
  const Outcome outcome = Run({"--band", "75m", WriteLog("log.adi", kLog)});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, "Q1AB\n");
}

TEST_F(CliTest, PrintsTheLinesOfASearch) {
  const std::string log = WriteLog("log.adi", kLog);
  struct Case {
    const char* search;
    const char* out;
    const char* err;
  };
  const std::vector<Case> cases{
      {"pairs", "Q7XY\nQ5XY\nQ9XY\n------\n", ""},
      {"three-of-a-kind", "", ""},
      {"flushes", "Q5XY\nQ7XY\nQ9XY\n------\n", ""},
      {"royal-flushes", "Q7CAB\nQ7CAD\n------\n", "Q7CAB 7 CA\nQ7CAD 7 CA\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run({"--band", "40M", "--search", c.search, log});
    EXPECT_EQ(outcome.exitCode, 0) << c.search;
    EXPECT_EQ(outcome.out, c.out) << c.search;
    EXPECT_EQ(outcome.err, c.err) << c.search;
  }
}

TEST_F(CliTest, StatsGoToStandardErrorAfterTheRun) {
  const Outcome outcome = Run({"--band", "40M", "--stats", WriteLog("log.adi", kLog)});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err,
            "records 8, invalid call 0, invalid band 0, invalid mode 0, other band or mode 2, "
            "kept 6, distinct calls 6\n");
}

TEST_F(CliTest, ProgressBarDoesNotTouchTheOutput) {
  const Outcome outcome =
      Run({"--band", "40M", "--progress", "--search", "pairs", WriteLog("log.adi", kLog)});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, "Q7XY\nQ5XY\nQ9XY\n------\n");
  EXPECT_NE(outcome.err.find("Importing ADIF file: log.adi"), std::string::npos);
  EXPECT_NE(outcome.err.find("Finding pairs"), std::string::npos);
}

TEST_F(CliTest, EmptyLogPrintsNothing) {
  for (const std::string search : {"", "pairs"}) {
    std::vector<std::string> args{"--band", "160M", WriteLog("empty.adi", "")};
    if (!search.empty()) args.insert(args.begin(), {"--search", search});
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
  }
}

TEST_F(CliTest, UnreadableFileIsAnError) {
  const std::string missing = (dir_ / "missing.adi").string();
  Outcome outcome = Run({"--band", "40M", missing});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err,
            std::string("Cannot read \"") + missing + "\": No such file or directory\n");

  outcome = Run({"--band", "40M", dir_.string()});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err, std::string("Cannot read \"") + dir_.string() + "\": Is a directory\n");
}

TEST_F(CliTest, WrongCommandLinesExitWithTwo) {
  const std::string log = WriteLog("log.adi", kLog);
  const std::vector<std::vector<std::string>> wrong{
      {log},
      {"--band", "20M", log},
      {"--band", "40M", "--search", "full-house", log},
      {"--band", "40M"},
      {"--band", "40M", "--frobnicate", log},
  };
  for (const auto& args : wrong) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitCode, 2) << args.size();
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err, "");
  }
  EXPECT_NE(Run({"--band", "20M", log}).err.find("unknown band \"20M\""), std::string::npos);
  EXPECT_NE(Run({"--band", "40M", "--search", "x", log}).err.find("royal-flushes"),
            std::string::npos);
}

TEST_F(CliTest, HelpExplainsTheOptions) {
  const Outcome outcome = Run({"--help"});
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* word :
       {"--band", "--search", "--progress", "--stats", "three-of-a-kind", "Example"})
    EXPECT_NE(outcome.out.find(word), std::string::npos) << word;
}

}  // namespace
