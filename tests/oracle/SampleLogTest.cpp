// SPDX-License-Identifier: GPL-3.0-or-later
// The public sample logs beside the project, imported for every band by the
// core and by the straightforward version, then searched six ways: the input
// lists, the indexes, the progress calls and every search's lines must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "Differential.h"
#include "HandSearch.h"
#include "Import.h"
#include "support/ImportBytes.h"
#include "adif/AdifRecords.h"
#include "hands/CallIndex.h"
#include "reference/Reference.h"
#include "support/RecordList.h"
#include "support/RecordingProgress.h"

namespace vorantis::testing {
namespace {

namespace fs = std::filesystem;

fs::path SamplesDir() {
  return fs::path(VORANTIS_SAMPLES_DIR);
}

std::vector<fs::path> SampleLogs() {
  std::vector<fs::path> Logs;
  std::error_code Error;
  // A missing directory gives an empty list rather than an exception, and the tests below then
  // skip instead of failing.
  if (!fs::is_directory(SamplesDir(), Error)) return Logs;
  for (const fs::directory_entry& Entry : fs::directory_iterator(SamplesDir(), Error)) {
    // The comparison is exact, so a file ending in .ADI is not taken.
    if (Entry.path().extension() == ".adi") Logs.push_back(Entry.path());
  }
  // Directory order is unspecified; sorting fixes the order of the logs and with it the order in
  // which AllLoggedCallsTogetherSearchAlike collects its calls.
  std::sort(Logs.begin(), Logs.end());
  return Logs;
}

std::string ReadBytes(const fs::path& Path) {
  // Binary mode keeps CR, LF and Ctrl-Z as they stand in the file. In text mode Windows would turn
  // CR LF into LF and could end the reading at Ctrl-Z, and the line rules under test would see
  // another text.
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void ExpectSameSearches(const CallIndex& Index, std::size_t InputCount, const std::string& Where) {
  for (const HandSearchInfo& Search : kHandSearches) {
    RecordingProgress CoreLog;
    RecordingProgress OracleLog;
    // Both searches get the same index, so a difference here comes from the search and not from
    // the import that built the index. Fresh logs for each search keep the events of one out of
    // the next.
    const SearchOutput Core = vorantis::RunHandSearch(Search.Id, Index, InputCount, CoreLog);
    const SearchOutput Expected = reference::RunHandSearch(Search.Id, Index, InputCount, OracleLog);
    EXPECT_TRUE(SameOutput(Expected, Core)) << Where << ", " << Search.Name;
    EXPECT_TRUE(SameLines(OracleLog.Events, CoreLog.Events))
        << Where << ", " << Search.Name << " (progress calls)";
  }
}

TEST(OracleSampleLogs, EveryLogAndBandImportsAndSearchesAlike) {
  const std::vector<fs::path> Logs = SampleLogs();
  if (Logs.empty()) GTEST_SKIP() << "no sample logs in " << SamplesDir();
  for (const fs::path& Log : Logs) {
    const std::string Bytes = ReadBytes(Log);
    const std::string Name = Log.filename().string();
    for (int Choice = 0; Choice < static_cast<int>(kBandChoices.size()); ++Choice) {
      const std::uint8_t Band = BandChoiceCode(Choice);
      const std::string Where = Name + " on " + std::string(kBandChoices[Choice]);
      RecordingProgress CoreLog;
      RecordingProgress OracleLog;
      const ImportResult Core = vorantis::ImportAdifBytes(Bytes, Band, Name, CoreLog);
      const reference::ImportOutcome Expected =
          reference::ImportAdifBytes(Bytes, Band, Name, OracleLog);
      // The searches below need a finished import, so any other status stops the test here. Later
      // differences are only recorded, and the run goes on to the next band.
      ASSERT_EQ(ImportStatus::Done, Core.Status) << Where;
      EXPECT_TRUE(SameLines(Expected.InputList, Core.InputList)) << Where << " (input list)";
      EXPECT_TRUE(SameIndex(Expected.Index, Core.Index)) << Where;
      EXPECT_TRUE(SameLines(OracleLog.Events, CoreLog.Events)) << Where << " (progress calls)";
      // The counts are compared as formatted text, so a difference shows only in what
      // FormatImportStats prints.
      EXPECT_EQ(FormatImportStats(Expected.Counts), FormatImportStats(Core.Stats)) << Where;
      ExpectSameSearches(Core.Index, Core.InputList.size(), Where);
    }
  }
}

TEST(OracleSampleLogs, RecordTextsOfEveryLogMatch) {
  const std::vector<fs::path> Logs = SampleLogs();
  if (Logs.empty()) GTEST_SKIP() << "no sample logs in " << SamplesDir();
  for (const fs::path& Log : Logs) {
    const std::string Bytes = ReadBytes(Log);
    RecordList Core;
    NullProgress Quiet;
    ASSERT_TRUE(vorantis::AssembleRecords(Bytes, Core, Quiet));
    const std::vector<std::string> Expected = reference::RecordTextsOf(Bytes);
    std::vector<std::string> CoreTexts;
    for (std::size_t I = 0; I < Core.Count(); ++I) CoreTexts.push_back(Core.RecordText(I));
    EXPECT_TRUE(SameLines(Expected, CoreTexts)) << Log.filename();
    EXPECT_EQ(reference::ReadLines(Bytes).size(), vorantis::CountLines(Bytes)) << Log.filename();
  }
}

// Every call logged in any of the samples, whatever its band and mode, as one
// large index: real call-sign shapes in numbers the per-band lists lack.
TEST(OracleSampleLogs, AllLoggedCallsTogetherSearchAlike) {
  const std::vector<fs::path> Logs = SampleLogs();
  if (Logs.empty()) GTEST_SKIP() << "no sample logs in " << SamplesDir();
  std::vector<std::string> Calls;
  std::unordered_set<std::string> Seen;
  for (const fs::path& Log : Logs) {
    for (const std::string& Record : reference::RecordTextsOf(ReadBytes(Log))) {
      std::string Call;
      if (!reference::GetAdifField("CALL", Record, Call)) continue;
      const std::string Base = reference::BaseCall(Call);
      // Both forms go in, the call as logged and its base: Q7XYZ/P adds Q7XYZ/P and Q7XYZ. Seen
      // refuses a text met before, so Calls has no duplicates and keeps the order of first sight.
      for (const std::string& Each : {Call, Base}) {
        if (Seen.insert(Each).second) Calls.push_back(Each);
      }
    }
  }
  CallIndex Core;
  CallIndex Expected;
  vorantis::BuildCallIndex(Calls, Core);
  reference::BuildCallIndex(Calls, Expected);
  // Unequal indexes stop the test here, since the searches run on the core's index alone and their
  // agreement would then say nothing about the reference's.
  ASSERT_TRUE(SameIndex(Expected, Core));
  ExpectSameSearches(Core, Calls.size(), "all logged calls");
}

}  // namespace
}  // namespace vorantis::testing
