// SPDX-License-Identifier: GPL-3.0-or-later
// The import command: a file or a descriptor read in one pass or two, each
// through the one loop of import/TextReader.h.
#include "Import.h"

#include <cerrno>

#include "ImportSource.h"
#include "import/ImportRun.h"
#include "import/TextReader.h"
#include "io/DecodedLog.h"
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

// Reads Source's text into Run, no more than StopAt bytes of it, and runs
// the second phase.
ImportResult ReadAndImport(internal::ByteSource& source, std::uint64_t stopAt,
                           internal::ImportRun& run) {
  const TextRead read = ReadLogText(source, stopAt, run);
  if (read.End != TextEnd::Ended) return NotRead(read, run.Stopped());
  return run.RunImportPhase();
}

std::size_t BlocksOf(const platform::FileInfo& info) {
  return static_cast<std::size_t>((info.Size + internal::kBlockSize - 1) / internal::kBlockSize);
}

// Whether the log at Fd, read from where it stands, is decoded as it is read
// (gzip, UTF-16). False when its first bytes cannot be read: the import that
// follows says why.
bool DecodesAsRead(int fd, ProgressSink& progress) {
  internal::DescriptorSource raw(fd, true, progress);
  internal::DecodedLog log(raw);
  return log.Open() == 0 && log.Decodes();
}

// The pass over a regular file before its import, as the phase that reads
// it ("Reading ADIF file: NAME", a step per block).
ImportResult CountFileText(int fd, const platform::FileInfo& info, std::string_view name,
                           ProgressSink& progress, CountedText& counted) {
  progress.Start("Reading ADIF file: " + std::string(name), BlocksOf(info), true);
  internal::DescriptorSource raw(fd, true, progress);
  internal::ReadingSteps steps(raw, progress);
  return internal::CountText(raw, counted, &steps);
}

// Imports a regular file decoded as it is read (gzip, UTF-16) from Raw in one
// pass, its first phase a step per block of the file.
ImportResult ImportDecoded(internal::DescriptorSource& raw, const platform::FileInfo& info,
                           std::uint8_t band, std::string_view name, ProgressSink& progress) {
  internal::ImportRun run(band, name, progress);
  internal::ReadingSteps steps(raw, progress);
  run.BeginPerBlock(BlocksOf(info), steps);
  return ReadAndImport(raw, internal::kLargestLog + 1, run);
}

// Reads the text of a log from Fd, where it stands, and imports it. A display
// that shows totals gets the first phase's (the lines) from a first, quicker
// pass over a regular file, read again from where it stood; a log decoded as
// it is read is read once, its first phase over the file's blocks, since
// counting its lines would decode it twice. A pipe (or a display that shows
// nothing) is read only once, under a phase without a total.
ImportResult ImportInBlocks(int fd, const platform::FileInfo& info, std::uint8_t band,
                            std::string_view name, ProgressSink& progress) {
  internal::DescriptorSource raw(fd, info.IsRegular, progress);
  if (!info.IsRegular || !progress.WantsTotals())
    return internal::ImportFromSource(raw, band, name, progress);
  std::uint64_t start = 0;
  if (!platform::Tell(fd, start)) return UnreadableError(errno);
  const bool decodes = DecodesAsRead(fd, progress);
  if (!platform::SeekTo(fd, start)) return UnreadableError(errno);
  if (decodes) return ImportDecoded(raw, info, band, name, progress);
  CountedText counted;
  ImportResult counting = CountFileText(fd, info, name, progress, counted);
  if (counting.Status != ImportStatus::Done) return counting;
  if (!platform::SeekTo(fd, start)) return UnreadableError(errno);
  return internal::ImportFromSource(raw, band, name, progress, &counted);
}

}  // namespace

namespace internal {

ImportResult CountText(ByteSource& Source, CountedText& Counted, ReadingSteps* Steps) {
  LineCountingPass pass(Steps);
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
  return ReadAndImport(Source, Counted != nullptr ? Counted->Length : kLargestLog + 1, run);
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
