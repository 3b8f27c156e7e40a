// SPDX-License-Identifier: GPL-3.0-or-later
// Replays, through the fuzz targets' own checks, every input that once made a
// target fail (cases/<target>/) and the targets' starting corpus, so that a
// fault fuzzing found stays fixed in the normal and the sanitizer builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "properties/AdifFieldChecks.h"
#include "properties/BlockReaderChecks.h"
#include "properties/PipelineChecks.h"
#include "support/WholeFile.h"

namespace vorantis {
namespace {

namespace fs = std::filesystem;

using Check = std::function<std::vector<std::string>(std::string_view)>;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Returns how many inputs were replayed.
std::size_t Replay(const fs::path& folder, const Check& check) {
  std::size_t replayed = 0;
  for (const fs::path& file : FilesIn(folder)) {
    SCOPED_TRACE(file.string());
    std::string bytes;
    std::string reason;
    if (!testing::ReadWholeFile(file.string(), bytes, reason)) {
      ADD_FAILURE() << reason;
      continue;
    }
    for (const std::string& failure : check(bytes)) ADD_FAILURE() << failure;
    ++replayed;
  }
  return replayed;
}

struct Target {
  const char* Name;
  Check Run;
};

class FuzzRegressionTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzRegressionTest, FoundInputsStillPass) {
  const fs::path found = fs::path(VORANTIS_HOSTILE_CASES_DIR) / GetParam().Name;
  if (Replay(found, GetParam().Run) == 0) GTEST_SKIP() << "no inputs in " << found.string();
}

TEST_P(FuzzRegressionTest, CorpusPasses) {
  EXPECT_GT(Replay(fs::path(VORANTIS_FUZZ_CORPUS_DIR) / GetParam().Name, GetParam().Run), 0u)
      << "no corpus for " << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzRegressionTest,
    ::testing::Values(Target{"fuzz_pipeline", properties::CheckPipeline},
                      Target{"fuzz_adif_field", properties::CheckAdifField},
                      Target{"fuzz_block_reader", properties::CheckBlockReader}),
    [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vorantis
