// SPDX-License-Identifier: GPL-3.0-or-later
// The import command: a file or a descriptor read in one pass or two, each
// through the one loop of import/TextReader.h.
#include "Import.h"

#include <cerrno>

#include "ImportSource.h"
#include "import/ImportRun.h"
#include "import/TextReader.h"
#include "io/DescriptorSource.h"
#include "io/FileReader.h"
#include "io/Platform.h"

namespace vorantis {
namespace {

using internal::CountedText;
using internal::TextEnd;
using internal::TextRead;
using internal::UnreadableError;
using internal::WithStatus;

// The result of a read of the text that did not end as it should; Stopped
// gives the sink's own.
ImportResult NotRead(const TextRead& read, ImportResult stopped) {
  switch (read.End) {
    case TextEnd::Cancelled:
      return WithStatus(ImportStatus::Cancelled);
    case TextEnd::Failed:
      return internal::Unreadable(read.Reason);
    case TextEnd::Adx:
      return WithStatus(ImportStatus::Adx);
    case TextEnd::TooLarge:
      return UnreadableError(EFBIG);
    case TextEnd::Stopped:
    case TextEnd::Ended:
      break;
  }
  return stopped;
}

// The pass over a regular file before its import, as the phase that reads
// it ("Reading ADIF file: NAME", a step per block).
ImportResult CountFileText(int fd, const platform::FileInfo& info, std::string_view name,
                           ProgressSink& progress, CountedText& counted) {
  const auto blocks = (info.Size + internal::kBlockSize - 1) / internal::kBlockSize;
  progress.Start("Reading ADIF file: " + std::string(name), static_cast<std::size_t>(blocks), true);
  internal::DescriptorSource raw(fd, true, progress);
  internal::ReadingSteps steps(raw, progress);
  internal::LineCountingPass pass(&steps);
  const TextRead read = internal::ReadLogText(raw, internal::kLargestLog + 1, pass);
  if (read.End != TextEnd::Ended) return NotRead(read, WithStatus(ImportStatus::Cancelled));
  counted = {pass.Lines(), pass.Length()};
  return {};
}

// Reads the text of a log from Fd, where it stands, and imports it. A display
// that shows totals gets the first phase's (the lines) from a first, quicker
// pass over a regular file, read again from where it stood; a pipe (or a
// display that shows nothing) is read only once, under a phase without a
// total.
ImportResult ImportInBlocks(int fd, const platform::FileInfo& info, std::uint8_t band,
                            std::string_view name, ProgressSink& progress) {
  internal::DescriptorSource raw(fd, info.IsRegular, progress);
  if (!info.IsRegular || !progress.WantsTotals())
    return internal::ImportFromSource(raw, band, name, progress);
  std::uint64_t start = 0;
  if (!platform::Tell(fd, start)) return UnreadableError(errno);
  CountedText counted;
  ImportResult counting = CountFileText(fd, info, name, progress, counted);
  if (counting.Status != ImportStatus::Done) return counting;
  if (!platform::SeekTo(fd, start)) return UnreadableError(errno);
  return internal::ImportFromSource(raw, band, name, progress, &counted);
}

}  // namespace

namespace internal {

ImportResult CountText(ByteSource& Source, CountedText& Counted) {
  LineCountingPass pass(nullptr);
  const TextRead read = ReadLogText(Source, kLargestLog + 1, pass);
  if (read.End != TextEnd::Ended) return NotRead(read, WithStatus(ImportStatus::Cancelled));
  Counted = {pass.Lines(), pass.Length()};
  return {};
}

ImportResult ImportFromSource(ByteSource& Source, std::uint8_t BandCode, std::string_view Name,
                              ProgressSink& Progress, const CountedText* Counted) {
  ImportRun run(BandCode, Name, Progress);
  if (Counted == nullptr)
    run.BeginWithoutTotal();
  else if (!run.Begin(Counted->Lines))
    return WithStatus(ImportStatus::NotAdif);  // nothing to read
  const TextRead read =
      ReadLogText(Source, Counted != nullptr ? Counted->Length : kLargestLog + 1, run);
  if (read.End != TextEnd::Ended) return NotRead(read, run.Stopped());
  return run.RunImportPhase();
}

}  // namespace internal

ImportResult ImportAdifFile(const std::string& Path, std::uint8_t BandCode,
                            ProgressSink& Progress) {
  FileDescriptor file(OpenForReading(Path));
  if (file.Get() < 0) return UnreadableError(errno);
  return ImportAdifDescriptor(file.Get(), BandCode, FileNameOf(Path), Progress);
}

ImportResult ImportAdifDescriptor(int Fd, std::uint8_t BandCode, std::string_view Name,
                                  ProgressSink& Progress) {
  platform::FileInfo info;
  if (!platform::Stat(Fd, info)) return UnreadableError(errno);
  if (info.IsDirectory) return UnreadableError(EISDIR);
  if (info.IsRegular && info.Size > internal::kLargestLog) return UnreadableError(EFBIG);
  return ImportInBlocks(Fd, info, BandCode, Name, Progress);
}

}  // namespace vorantis
