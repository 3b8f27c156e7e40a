// SPDX-License-Identifier: GPL-3.0-or-later
// The forms for scripts: --format=json and --format=tsv hold what the text
// form shows, for one file and several.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace {

namespace fs = std::filesystem;
using vorantis::testing::Outcome;
using vorantis::testing::Qso;

// For 40M the list holds six of these seven contacts: Q2CD is logged in CW and counts as "other
// band or mode". The byte 0xE9 before an F is not valid UTF-8, and with the tab it tests how a
// format escapes calls. The literal is split after \xe9 because the hex escape would take the F as
// another digit.
const std::string kLog = Qso("Q5XY") + Qso("q7xy/P") + Qso("Q7CAB") + Qso("Q7CAD") +
                         Qso("Q3\xe9"
                             "F") +
                         Qso("Q1\tAB") + Qso("Q2CD", "40M", "CW");

class FormatTest : public ::testing::Test {
 protected:
  // Both logs are written before the program starts, and the cases name them without a folder, so
  // they must resolve in dir_. gone.adi must stay unwritten, as the unreadable-file case depends
  // on it.
  Outcome Run(const std::vector<std::string>& args) {
    dir_.Write("log.adi", kLog);
    dir_.Write("abc.adi", Qso("Q1ABC"));
    return vorantis::testing::RunProgram(VORANTIS_CLI, args, {}, dir_.Folder());
  }
  vorantis::testing::TempDir dir_{"cli-format"};
};

// Output is compared as exact text, so a change of key order or indentation fails even if the JSON
// means the same. An unreadable file gets an "error" entry, the other file keeps its results, and
// the exit status is 1.
TEST_F(FormatTest, JsonHoldsEachFilesCallsGroupsNotesAndStats) {
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    int Status;
    std::string Out;
  };
  // In the first case the byte 0xE9 becomes U+FFFD (EF BF BD). In the second, 80m comes back as
  // 75M; the log holds only 40M contacts, so all 7 records count as other_band_or_mode, 0 are
  // kept, and the arrays are empty rather than left out.
  const std::vector<Case> cases{
      {"list",
       {"-b", "40M", "--format=json", "log.adi"},
       0,
       "{\n  \"format_version\": 1,\n  \"band\": \"40M\",\n  \"search\": null,\n  \"files\": [\n   "
       " {\n"
       "      \"file\": \"log.adi\",\n      \"calls\": [\n        \"Q5XY\",\n        \"q7xy\",\n"
       "        \"Q7CAB\",\n        \"Q7CAD\",\n        \"Q3\xef\xbf\xbd"
       "F\",\n        \"Q1\\tAB\"\n      ]\n    }\n  ]\n}\n"},
      {"search with notes and stats, band named 80M",
       {"-b", "80m", "--format", "JSON", "-s", "royal-flushes", "--stats", "log.adi"},
       0,
       "{\n  \"format_version\": 1,\n  \"band\": \"75M\",\n  \"search\": \"royal-flushes\",\n  "
       "\"files\": [\n    {\n"
       "      \"file\": \"log.adi\",\n      \"groups\": [],\n      \"notes\": [],\n"
       "      \"stats\": {\"records\": 7, \"invalid_call\": 0, \"invalid_band\": 0, "
       "\"invalid_mode\": 0, \"in_other_modes\": 0, \"other_band_or_mode\": 7, \"kept\": 0, "
       "\"distinct_calls\": 0}\n"
       "    }\n  ]\n}\n"},
      {"several files, one unreadable",
       {"-b", "40M", "-s", "royal-flushes", "--format=json", "log.adi", "gone.adi"},
       1,
       "{\n  \"format_version\": 1,\n  \"band\": \"40M\",\n  \"search\": \"royal-flushes\",\n  "
       "\"files\": [\n    {\n"
       "      \"file\": \"log.adi\",\n      \"groups\": [\n        [\"Q7CAB\", \"Q7CAD\"]\n"
       "      ],\n      \"notes\": [\n        \"Q7CAB 7 CA\",\n        \"Q7CAD 7 CA\"\n      ]\n"
       "    },\n    {\n      \"file\": \"gone.adi\",\n"
       "      \"error\": \"cannot read \\\"gone.adi\\\": No such file or directory\"\n    }\n"
       "  ]\n}\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.Args);
    EXPECT_EQ(outcome.Status, c.Status) << c.Name;
    EXPECT_EQ(outcome.Out, c.Out) << c.Name;
    // The parser also rejects text that is not UTF-8, so a raw 0xE9 let through would fail here as
    // well.
    EXPECT_TRUE(nlohmann::json::accept(outcome.Out)) << c.Name;
  }
}

// The header depends on the result: a group column appears only when the search forms groups.
// Group numbers start again at 1 for the second file, and ./log.adi is reported under the name
// given, though it is the same log.
TEST_F(FormatTest, TsvHasAHeaderAndARowPerCall) {
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    std::string Out;
    std::string Err;
  };
  // In the pairs case Q7XY and Q5XY share the suffix XY. Q1 and Q3 come from the calls with the
  // tab and the byte 0xE9, which cut the suffix off before its first letter, so these two match
  // with no suffix at all.
  const std::vector<Case> cases{
      {"list",
       {"-b", "40M", "--format=tsv", "log.adi"},
       "file\tcall\nlog.adi\tQ5XY\nlog.adi\tq7xy\nlog.adi\tQ7CAB\nlog.adi\tQ7CAD\n"
       "log.adi\tQ3\xe9"
       "F\nlog.adi\tQ1\\tAB\n",
       ""},
      {"a search that lists calls without groups",
       {"-b", "40M", "--format=tsv", "-s", "Straights", "abc.adi"},
       "file\tcall\nabc.adi\tQ1ABC\n",
       ""},
      {"search of two files, notes and stats on standard error",
       {"-b", "40M", "--format=tsv", "-s", "pairs", "--stats", "log.adi", "./log.adi"},
       "file\tgroup\tcall\nlog.adi\t1\tQ7XY\nlog.adi\t1\tQ5XY\nlog.adi\t2\tQ1\nlog.adi\t2\tQ3\n"
       "./log.adi\t1\tQ7XY\n./log.adi\t1\tQ5XY\n./log.adi\t2\tQ1\n./log.adi\t2\tQ3\n",
       "vorantis-cli: log.adi: records 7, invalid call 0, invalid band 0, invalid mode 0, in other "
       "modes 0, other band or mode 1, kept 6, distinct calls 6\n"
       "vorantis-cli: ./log.adi: records 7, invalid call 0, invalid band 0, invalid mode 0, in "
       "other "
       "modes 0, other band or mode 1, kept 6, distinct calls 6\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.Args);
    EXPECT_EQ(outcome.Status, 0) << c.Name;
    EXPECT_EQ(outcome.Out, c.Out) << c.Name;
    EXPECT_EQ(outcome.Err, c.Err) << c.Name;
  }
}

// The lines the text form prints, from the JSON of the same run.
std::string TextOfJson(const nlohmann::json& file) {
  std::string text;
  // The key that is present decides, not the search name. It is tested first because operator[] on
  // a const object requires the key to exist.
  if (file.contains("calls"))
    for (const auto& call : file["calls"]) text += call.get<std::string>() + "\n";
  if (file.contains("groups"))
    for (const auto& group : file["groups"]) {
      for (const auto& call : group) text += call.get<std::string>() + "\n";
      text += "------\n";
    }
  // Exactly one of the two keys must be there; both or neither fails. ASSERT_NE cannot be used
  // here, as it needs a function returning void.
  EXPECT_NE(file.contains("calls"), file.contains("groups"));
  return text;
}

// Real logs, read as a script would: the JSON's calls and groups are the
// text form's lines (the logs' calls are UTF-8).
TEST(FormatSampleTest, JsonOfRealLogsMatchesTheTextForm) {
  std::vector<std::string> logs;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the test is skipped.
  for (const auto& entry : fs::directory_iterator(VORANTIS_SAMPLES_DIR, error))
    if (entry.path().extension() == ".adi") logs.push_back(entry.path().string());
  if (logs.empty()) GTEST_SKIP() << "no sample logs in " << VORANTIS_SAMPLES_DIR;
  std::sort(logs.begin(), logs.end());
  const vorantis::testing::TempDir dir("cli-samples");
  for (const char* band : {"40M", "75M", "160M"}) {
    for (const char* search : {"", "pairs", "three-of-a-kind", "straights", "flushes",
                               "straight-flushes", "royal-flushes"}) {
      std::vector<std::string> args{"--band", band};
      if (*search != '\0') args.insert(args.end(), {"--search", search});
      // One JSON run takes all the logs, while the text form runs once per log, so entry i of
      // "files" must belong to argument i.
      std::vector<std::string> jsonArgs = args;
      jsonArgs.push_back("--format=json");
      jsonArgs.insert(jsonArgs.end(), logs.begin(), logs.end());
      const Outcome json = vorantis::testing::RunProgram(VORANTIS_CLI, jsonArgs, {}, dir.Folder());
      ASSERT_EQ(json.Status, 0) << json.Err;
      const nlohmann::json document = nlohmann::json::parse(json.Out);
      // The loop below indexes a const array, where an index past the end is undefined, so the
      // sizes must agree first.
      ASSERT_EQ(document["files"].size(), logs.size());
      for (std::size_t i = 0; i < logs.size(); ++i) {
        std::vector<std::string> textArgs = args;
        textArgs.push_back(logs[i]);
        const Outcome text =
            vorantis::testing::RunProgram(VORANTIS_CLI, textArgs, {}, dir.Folder());
        const nlohmann::json& file = document["files"][i];
        EXPECT_EQ(file["file"], logs[i]);
        EXPECT_EQ(TextOfJson(file), text.Out) << logs[i] << " " << band << " " << search;
      }
    }
  }
}

}  // namespace
