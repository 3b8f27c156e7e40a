// Reading a log under a progress phase: a block per step, Cancel taken
// between blocks and while a pipe keeps the read waiting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "FileReader.h"
#include "RecordingProgress.h"

namespace vorantis {
namespace {

using testing::RecordingProgress;

constexpr std::size_t kMiB = std::size_t{1} << 20;

// A named pipe in the temporary folder, removed at the end.
class NamedPipe {
 public:
  NamedPipe() : path_(std::filesystem::temp_directory_path() / "vorantis-reader-test.fifo") {
    std::filesystem::remove(path_);
    if (::mkfifo(path_.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo failed";
  }
  ~NamedPipe() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Runs Action whenever the reader lets the user interface run.
class ActingProgress : public RecordingProgress {
 public:
  explicit ActingProgress(std::function<void()> Action) : action_(std::move(Action)) {}
  void ProcessMessages() override {
    RecordingProgress::ProcessMessages();
    action_();
  }

 private:
  std::function<void()> action_;
};

TEST(ReadWholeFileWithProgress, StepsOncePerBlockOfARegularFile) {
  const auto path = std::filesystem::temp_directory_path() / "vorantis-reader-test.adi";
  const std::string text(2 * kMiB + 100, 'x');
  std::ofstream(path, std::ios::binary) << text;
  RecordingProgress progress;
  ByteBuffer bytes;
  std::string reason;
  const ReadStatus status =
      ReadWholeFile(path.string(), bytes, reason, progress, "Reading ADIF file: log.adi");
  std::filesystem::remove(path);
  ASSERT_EQ(status, ReadStatus::Read) << reason;
  EXPECT_EQ(bytes.View(), text);
  ASSERT_EQ(progress.Phases.size(), 1u);
  EXPECT_EQ(progress.Phases[0].Caption, "Reading ADIF file: log.adi");
  EXPECT_EQ(progress.Phases[0].Total, 3u);
  EXPECT_TRUE(progress.Phases[0].Cancellable);
  EXPECT_EQ(progress.Phases[0].Steps, 3u);
}

TEST(ReadWholeFileWithProgress, CancelBetweenBlocksStopsTheRead) {
  const auto path = std::filesystem::temp_directory_path() / "vorantis-reader-test.adi";
  std::ofstream(path, std::ios::binary) << std::string(3 * kMiB, 'x');
  RecordingProgress progress(1);
  ByteBuffer bytes;
  std::string reason;
  const ReadStatus status = ReadWholeFile(path.string(), bytes, reason, progress, "Reading");
  std::filesystem::remove(path);
  EXPECT_EQ(status, ReadStatus::Cancelled);
  EXPECT_EQ(bytes.Size(), 0u);
  EXPECT_EQ(progress.Steps, 1u);
}

TEST(ReadWholeFileWithProgress, AFileThatCannotBeOpenedShowsNoPhase) {
  RecordingProgress progress;
  ByteBuffer bytes;
  std::string reason;
  const auto missing = std::filesystem::temp_directory_path() / "vorantis-no-such-log.adi";
  EXPECT_EQ(ReadWholeFile(missing.string(), bytes, reason, progress, "Reading"),
            ReadStatus::Failed);
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_TRUE(progress.Phases.empty());
}

// A pipe whose writer sends nothing keeps the read waiting; meanwhile the
// user interface runs and Cancel is taken.
TEST(ReadWholeFileWithProgress, CancelStopsTheWaitForASilentPipe) {
  NamedPipe pipe;
  const int writer = ::open(pipe.Path().c_str(), O_RDWR | O_CLOEXEC);  // a writer that stays
  ASSERT_GE(writer, 0);
  RecordingProgress progress(3);
  ByteBuffer bytes;
  std::string reason;
  const ReadStatus status = ReadWholeFile(pipe.Path(), bytes, reason, progress, "Reading");
  ::close(writer);
  EXPECT_EQ(status, ReadStatus::Cancelled);
  ASSERT_EQ(progress.Phases.size(), 1u);
  EXPECT_EQ(progress.Phases[0].Total, 0u);  // a pipe's size is not known
  EXPECT_GE(progress.MessageRuns, 2u);
}

// Data that comes late is read once it comes, up to the writer's end.
TEST(ReadWholeFileWithProgress, ReadsWhatASlowPipeSendsToItsEnd) {
  NamedPipe pipe;
  int writer = ::open(pipe.Path().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  int waits = 0;
  ActingProgress progress([&] {
    if (++waits == 2) {
      ASSERT_EQ(::write(writer, "<EOR>", 5), 5);
      ::close(writer);  // the only writer goes: the end of the data
      writer = -1;
    }
  });
  ByteBuffer bytes;
  std::string reason;
  const ReadStatus status = ReadWholeFile(pipe.Path(), bytes, reason, progress, "Reading");
  if (writer >= 0) ::close(writer);
  ASSERT_EQ(status, ReadStatus::Read) << reason;
  EXPECT_EQ(bytes.View(), "<EOR>");
  EXPECT_GE(waits, 2);
}

}  // namespace
}  // namespace vorantis
