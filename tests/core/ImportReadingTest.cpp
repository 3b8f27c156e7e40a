// SPDX-License-Identifier: GPL-3.0-or-later
// The import reads a log under a progress phase of its own: a block per step
// for a regular file, Cancel taken between blocks, and a pipe whose writer
// is slow or silent waited for a slice at a time with Cancel taken meanwhile.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "Import.h"
#include "support/NamedPipe.h"
#include "support/RecordingProgress.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace vorantis {
namespace {

using testing::Qso;
using testing::RecordingProgress;
using testing::TempDir;

constexpr std::size_t kKiB = 1024;

#ifndef _WIN32
using testing::kNoNamedPipes;
using testing::NamedPipe;

#endif

// Runs Action whenever the reader lets the user interface run.
class ActingProgress : public RecordingProgress {
 public:
  explicit ActingProgress(std::function<void()> Action) : action_(std::move(Action)) {}
  void RunPendingEvents() override {
    RecordingProgress::RunPendingEvents();
    action_();
  }

 private:
  std::function<void()> action_;
};

// A log of a little over Size bytes.
std::string LogOfSize(std::size_t Size) {
  std::string log;
  while (log.size() < Size) log += Qso("Q7XYZ");
  return log;
}

TEST(ImportReading, StepsOncePerBlockOfARegularFile) {
  const TempDir folder("reading");
  const std::string log = LogOfSize(600 * kKiB);  // three blocks of 256 KiB
  const std::string path = folder.Write("log.adi", log);
  RecordingProgress progress;
  const ImportResult result = ImportAdifFile(path, kBand40M, progress);
  ASSERT_EQ(result.Status, ImportStatus::Done) << result.ErrorReason;
  ASSERT_EQ(progress.Phases.size(), 3u);
  EXPECT_EQ(progress.Phases[0].Caption, "Reading ADIF file: log.adi");
  EXPECT_EQ(progress.Phases[0].Total, 3u);
  EXPECT_TRUE(progress.Phases[0].Cancellable);
  EXPECT_EQ(progress.Phases[0].Steps, 3u);
}

TEST(ImportReading, CancelBetweenBlocksStopsTheRead) {
  const TempDir folder("reading");
  const std::string path = folder.Write("log.adi", LogOfSize(600 * kKiB));
  RecordingProgress progress(1);
  const ImportResult result = ImportAdifFile(path, kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Cancelled);
  EXPECT_TRUE(result.InputList.empty());
  EXPECT_EQ(progress.Phases.size(), 1u);
  EXPECT_EQ(progress.Steps, 1u);
}

TEST(ImportReading, AFileThatCannotBeOpenedShowsNoPhase) {
  const TempDir folder("reading");
  RecordingProgress progress;
  const ImportResult result = ImportAdifFile(folder.Path("no-such-log.adi"), kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Unreadable);
  EXPECT_EQ(result.ErrorReason, "No such file or directory");
  EXPECT_TRUE(progress.Phases.empty());
}

// A pipe whose writer sends nothing keeps the read waiting; meanwhile the
// user interface runs and Cancel is taken.
TEST(ImportReading, CancelStopsTheWaitForASilentPipe) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes of this kind";
#else
  if (!kNoNamedPipes.empty()) GTEST_SKIP() << kNoNamedPipes;
  NamedPipe pipe;
  const int writer = ::open(pipe.Path().c_str(), O_RDWR | O_CLOEXEC);  // a writer that stays
  ASSERT_GE(writer, 0);
  RecordingProgress progress(3);
  const ImportResult result = ImportAdifFile(pipe.Path(), kBand40M, progress);
  ::close(writer);
  EXPECT_EQ(result.Status, ImportStatus::Cancelled);
  ASSERT_EQ(progress.Phases.size(), 1u);
  EXPECT_EQ(progress.Phases[0].Total, 0u);  // a pipe's size is not known
  EXPECT_GE(progress.MessageRuns, 2u);
#endif
}

// Data that comes late is read once it comes, up to the writer's end.
TEST(ImportReading, ReadsWhatASlowPipeSendsToItsEnd) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes of this kind";
#else
  if (!kNoNamedPipes.empty()) GTEST_SKIP() << kNoNamedPipes;
  NamedPipe pipe;
  int writer = ::open(pipe.Path().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  int waits = 0;
  const std::string log = Qso("Q7XYZ");
  ActingProgress progress([&] {
    if (++waits == 2) {
      ASSERT_EQ(::write(writer, log.data(), log.size()), static_cast<ssize_t>(log.size()));
      ::close(writer);  // the only writer goes: the end of the data
      writer = -1;
    }
  });
  const ImportResult result = ImportAdifFile(pipe.Path(), kBand40M, progress);
  if (writer >= 0) ::close(writer);
  ASSERT_EQ(result.Status, ImportStatus::Done) << result.ErrorReason;
  EXPECT_EQ(result.InputList, std::vector<std::string>{"Q7XYZ"});
  EXPECT_GE(waits, 2);
#endif
}

}  // namespace
}  // namespace vorantis
