// SPDX-License-Identifier: GPL-3.0-or-later
#include "Import.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "ImportSource.h"
#include "adif/AdifField.h"
#include "adif/AdifRecords.h"
#include "adif/AdifTagFinder.h"
#include "adif/RecordFields.h"
#include "adif/RecordScanner.h"
#include "contacts/BandMode.h"
#include "contacts/BaseCall.h"
#include "contacts/QsoData.h"
#include "io/BlockBuffer.h"
#include "io/DecodedLog.h"
#include "io/DescriptorSource.h"
#include "io/FileReader.h"
#include "io/MemorySource.h"
#include "io/Platform.h"
#include "text/DistinctCalls.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

using internal::BlockBuffer;
using internal::ByteSource;
using internal::kBlockSize;
using internal::RecordSpan;

// The caption of the phase that reads the file before it is analysed.
constexpr std::string_view kReadingCaption = "Reading ADIF file: ";

// A byte search for the short texts of calls, quicker there than memchr.
bool Holds(std::string_view text, char c) {
  return std::find(text.begin(), text.end(), c) != text.end();
}

ImportResult Cancelled() {
  ImportResult result;
  result.Status = ImportStatus::Cancelled;
  return result;
}

ImportResult Unreadable(int error) {
  ImportResult result;
  result.Status = ImportStatus::Unreadable;
  result.ErrorReason = std::strerror(error);
  return result;
}

// A log with a record longer than any the import holds.
ImportResult TooLong(std::size_t record) {
  ImportResult result;
  result.Status = ImportStatus::Unreadable;
  result.ErrorReason = "record " + std::to_string(record) + " is longer than " +
                       std::to_string(internal::kLongestRecord >> 20) + " MiB";
  return result;
}

// Checks every record as it is found and keeps the calls of the contacts on
// the chosen band in single sideband.
class ContactCollector : public internal::RecordSink {
 public:
  ContactCollector(std::uint8_t band, ImportStats& stats) : band_(band), stats_(stats) {}

  void OnRecord(const RecordSpan& record) override {
    ++stats_.Records;
    ContactFields fields;
    fields_.Read(record, fields);
    Check(fields);
  }

  std::vector<std::string> TakeCalls() { return calls_.TakeLines(); }

 private:
  void Check(const ContactFields& fields) {
    std::uint8_t band = 0;
    std::uint8_t mode = 0;
    switch (CheckContact(fields, band, mode)) {
      case ContactVerdict::InvalidCall:
        ++stats_.InvalidCall;
        return;
      case ContactVerdict::InvalidBand:
        ++stats_.InvalidBand;
        return;
      case ContactVerdict::InvalidMode:
        // A mode the code table does not hold is a mode all the same.
        ++(fields.Mode && !fields.Mode->empty() ? stats_.OtherModes : stats_.InvalidMode);
        return;
      case ContactVerdict::Valid:
        break;
    }
    if (band != band_ || mode != kSsbModeCode) {
      ++stats_.OtherBandOrMode;
      return;
    }
    ++stats_.Kept;
    const std::string_view call = *fields.Call;
    if (!Holds(call, '/'))
      calls_.AddUnique(call);  // the base call of a call without a slash is the call
    else
      calls_.AddUnique(BaseCall(call));
  }

  std::uint8_t band_;
  ImportStats& stats_;
  internal::DistinctCalls calls_;
  internal::RecordFieldReader fields_;
};

// The import's two phases over a text that arrives in pieces: the first
// steps once per line while the records are found and checked, the second
// once per record.
class ImportRun {
 public:
  ImportRun(std::uint8_t band, std::string_view fileName, ProgressSink& progress)
      : name_(fileName), progress_(progress), collector_(band, result_.Stats) {}

  // Begins the first phase; false when the text has no line at all.
  bool Begin(std::size_t lines) {
    if (lines == 0) return false;
    progress_.Start("Analyzing ADIF data: " + name_, lines, true);
    return true;
  }
  // The same without a total: for a display that shows none, and for a pipe,
  // whose lines cannot be counted first. Such a phase steps once per block
  // read, not per line: a display redraws at every step of a phase without
  // a total.
  void BeginWithoutTotal() {
    progress_.Start("Analyzing ADIF data: " + name_, 0, true);
    stepsPerLine_ = false;
  }

  // Scans Text up to End; false when the operator cancelled.
  bool Scan(const char* text, std::size_t end, bool atEnd) {
    scanner_.Scan(text, end, atEnd, collector_);
    const std::size_t lines = scanner_.Lines() - linesStepped_;
    linesStepped_ = scanner_.Lines();
    return !progress_.StepsCancelled(stepsPerLine_ ? lines : 1);
  }

  internal::RecordScanner& Scanner() { return scanner_; }

  std::size_t Records() const { return result_.Stats.Records; }

  // The second phase. TagsFound: whether the text held an ADIF tag, which
  // makes it an ADIF log even without a record.
  ImportResult Finish(bool tagsFound) {
    progress_.Start("Importing ADIF file: " + name_, result_.Stats.Records, true);
    if (progress_.StepsCancelled(result_.Stats.Records)) return Cancelled();
    if (result_.Stats.Records == 0 && !tagsFound) {
      result_.Status = ImportStatus::NotAdif;
      return std::move(result_);
    }
    result_.InputList = collector_.TakeCalls();
    result_.Stats.DistinctCalls = result_.InputList.size();
    BuildCallIndex(result_.InputList, result_.Index);
    return std::move(result_);
  }

 private:
  std::string name_;
  ProgressSink& progress_;
  ImportResult result_;
  ContactCollector collector_;
  internal::RecordScanner scanner_;
  std::size_t linesStepped_ = 0;
  bool stepsPerLine_ = true;
};

ImportResult WithStatus(ImportStatus status) {
  ImportResult result;
  result.Status = status;
  return result;
}

ImportResult FailedRead(std::ptrdiff_t status, const ByteSource& source) {
  if (status == internal::kReadCancelled) return Cancelled();
  ImportResult result = WithStatus(ImportStatus::Unreadable);
  result.ErrorReason = source.Reason();
  return result;
}

// Puts the decoded text of a log held in memory (gzip, UTF-16) in place of
// its bytes; false, with the result to give, for a log that is not read.
bool DecodeInMemory(ByteBuffer& bytes, ImportResult& failure) {
  internal::MemorySource memory(bytes.View());
  internal::DecodedLog log(memory);
  std::ptrdiff_t got = log.Open();
  if (got == 0 && log.Form() == internal::LogForm::Adx) got = internal::kReadFailed;
  if (got == 0 && !log.Decodes()) return true;
  std::string text;
  while (got >= 0) {
    const std::size_t before = text.size();
    text.resize(before + kBlockSize);
    got = log.Read(text.data() + before, kBlockSize);
    text.resize(before + static_cast<std::size_t>(std::max<std::ptrdiff_t>(got, 0)));
    // Decoding stops at the first Ctrl-Z, as reading a file does: what
    // follows it is never looked at, damaged or not.
    const bool endsAtCtrlZ = got > 0 && UpToCtrlZ(std::string_view(text).substr(before)).size() <
                                            static_cast<std::size_t>(got);
    if (got == 0 || endsAtCtrlZ) {
      bytes = ByteBuffer(std::move(text));
      return true;
    }
    if (text.size() > internal::kLargestLog) {
      failure = Unreadable(EFBIG);
      return false;
    }
  }
  failure =
      log.Form() == internal::LogForm::Adx ? WithStatus(ImportStatus::Adx) : FailedRead(got, log);
  return false;
}

// A step of the reading phase for every block of the file read since the
// last: false when the operator cancelled. The phase counts the file's
// blocks; a decoder may read fewer at a time, and Cancel is asked for after
// every read all the same.
class ReadingSteps {
 public:
  ReadingSteps(const internal::DescriptorSource& raw, ProgressSink& progress)
      : raw_(raw), progress_(progress) {}
  bool Cancelled() {
    const std::uint64_t blocks = (raw_.Consumed() + kBlockSize - 1) / kBlockSize;
    const auto steps = static_cast<std::size_t>(blocks - stepped_);
    stepped_ = blocks;
    return steps > 0 ? progress_.StepsCancelled(steps) : progress_.Cancelled();
  }

 private:
  const internal::DescriptorSource& raw_;
  ProgressSink& progress_;
  std::uint64_t stepped_ = 0;
};

// The first pass over a regular file, as the phase that reads it: the lines
// of its text, and how many bytes of that text come before a Ctrl-Z (after
// which nothing is read). Not 0: why it could not be counted.
std::ptrdiff_t CountFileLines(int fd, const platform::FileInfo& info, std::string_view name,
                              BlockBuffer& buffer, ProgressSink& progress, std::size_t& lines,
                              std::uint64_t& length, ImportResult& failure) {
  const auto blocks = (info.Size + kBlockSize - 1) / kBlockSize;
  progress.Start(std::string(kReadingCaption) + std::string(name), static_cast<std::size_t>(blocks),
                 true);
  internal::DescriptorSource raw(fd, true, progress);
  internal::DecodedLog log(raw);
  ReadingSteps steps(raw, progress);
  std::ptrdiff_t status = log.Open();
  if (status == 0 && log.Form() == internal::LogForm::Adx) {
    failure = WithStatus(ImportStatus::Adx);
    return 1;
  }
  LineCounter counter;
  length = 0;
  while (status >= 0) {
    status = log.Read(buffer.Room(), kBlockSize);
    if (status <= 0) break;
    const std::string_view block(buffer.Room(), static_cast<std::size_t>(status));
    const std::string_view text = UpToCtrlZ(block);
    counter.Add(text);
    length += text.size();
    if (length > internal::kLargestLog) {
      failure = Unreadable(EFBIG);
      return 1;
    }
    if (text.size() < block.size()) break;
    if (steps.Cancelled()) status = internal::kReadCancelled;
  }
  if (status < 0) {
    failure = FailedRead(status, log);
    return status;
  }
  lines = counter.Total();
  return 0;
}

// Decodes Raw and imports its text, read block after block up to its first
// Ctrl-Z, but no more than Left bytes of it (what the first pass counted).
ImportResult ImportText(ByteSource& raw, std::uint64_t left, BlockBuffer& buffer, ImportRun& run) {
  internal::DecodedLog log(raw);
  const std::ptrdiff_t opened = log.Open();
  if (opened < 0) return FailedRead(opened, log);
  if (log.Form() == internal::LogForm::Adx) return WithStatus(ImportStatus::Adx);
  AdifTagFinder tags;
  std::uint64_t read = 0;
  for (bool atEnd = left == 0; !atEnd;) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBlockSize));
    const std::ptrdiff_t got = log.Read(buffer.Room(), std::max(want, internal::kSmallestRead));
    if (got < 0) return FailedRead(got, log);
    const std::string_view block(buffer.Room(), std::min(static_cast<std::size_t>(got), want));
    const std::string_view text = UpToCtrlZ(block);
    tags.Add(text);
    buffer.Added(text.size());
    read += text.size();
    if (read > internal::kLargestLog) return Unreadable(EFBIG);
    left -= block.size();
    atEnd = got == 0 || left == 0 || text.size() < block.size();
    if (!run.Scan(buffer.Data(), buffer.Filled(), atEnd)) return Cancelled();
    if (run.Scanner().TooLongRecord() != 0) return TooLong(run.Scanner().TooLongRecord());
    const std::size_t kept = run.Scanner().Kept();
    buffer.DropFront(kept);
    run.Scanner().Rebase(kept);
  }
  return run.Finish(tags.Found());
}

// Reads the text of a log from Fd, where it stands, block after block up to
// its first Ctrl-Z, and imports it. A display that shows totals gets the
// first phase's (the lines) from a first, quicker pass over a regular file,
// read again from where it stood; a pipe (or a display that shows nothing)
// is read only once, under a phase without a total.
ImportResult ImportInBlocks(int fd, const platform::FileInfo& info, std::uint8_t band,
                            std::string_view name, ProgressSink& progress) {
  BlockBuffer buffer;
  ImportRun run(band, name, progress);
  std::uint64_t left = internal::kLargestLog + 1;
  if (info.IsRegular && progress.WantsTotals()) {
    std::uint64_t start = 0;
    if (!platform::Tell(fd, start)) return Unreadable(errno);
    std::size_t lines = 0;
    ImportResult failure;
    if (CountFileLines(fd, info, name, buffer, progress, lines, left, failure) != 0) return failure;
    if (!platform::SeekTo(fd, start)) return Unreadable(errno);
    if (!run.Begin(lines)) return WithStatus(ImportStatus::NotAdif);  // nothing to read
  } else {
    run.BeginWithoutTotal();
  }

  internal::DescriptorSource raw(fd, info.IsRegular, progress);
  return ImportText(raw, left, buffer, run);
}

}  // namespace

std::string FormatImportStats(const ImportStats& s) {
  return "records " + std::to_string(s.Records) + ", invalid call " +
         std::to_string(s.InvalidCall) + ", invalid band " + std::to_string(s.InvalidBand) +
         ", invalid mode " + std::to_string(s.InvalidMode) + ", in other modes " +
         std::to_string(s.OtherModes) + ", other band or mode " +
         std::to_string(s.OtherBandOrMode) + ", kept " + std::to_string(s.Kept) +
         ", distinct calls " + std::to_string(s.DistinctCalls);
}

ImportResult ImportAdifBytes(ByteBuffer Bytes, std::uint8_t BandCode, std::string_view FileName,
                             ProgressSink& Progress) {
  ImportResult failure;
  if (!DecodeInMemory(Bytes, failure)) return failure;
  const std::string_view text = UpToCtrlZ(Bytes.View());
  ImportRun run(BandCode, FileName, Progress);
  if (!run.Begin(CountLines(text))) return WithStatus(ImportStatus::NotAdif);
  // Scanned a block at a time, so that Cancel is looked at as often as when
  // reading a file.
  for (std::size_t end = 0; end < text.size();) {
    end = std::min(end + kBlockSize, text.size());
    if (!run.Scan(text.data(), end, end == text.size())) return Cancelled();
    if (run.Scanner().TooLongRecord() != 0) return TooLong(run.Scanner().TooLongRecord());
  }
  return run.Finish(run.Records() > 0 || HoldsAdifTag(text));
}

namespace internal {

ImportResult ImportFromSource(ByteSource& Source, std::uint8_t BandCode, std::string_view Name,
                              ProgressSink& Progress) {
  BlockBuffer buffer;
  ImportRun run(BandCode, Name, Progress);
  run.BeginWithoutTotal();
  return ImportText(Source, kLargestLog + 1, buffer, run);
}

}  // namespace internal

std::string FileNameOf(const std::string& Path) {
  const std::size_t slash = Path.find_last_of(platform::kPathSeparators);
  return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

ImportResult ImportAdifFile(const std::string& Path, std::uint8_t BandCode,
                            ProgressSink& Progress) {
  FileDescriptor file(OpenForReading(Path));
  if (file.Get() < 0) return Unreadable(errno);
  return ImportAdifDescriptor(file.Get(), BandCode, FileNameOf(Path), Progress);
}

ImportResult ImportAdifDescriptor(int Fd, std::uint8_t BandCode, std::string_view Name,
                                  ProgressSink& Progress) {
  platform::FileInfo info;
  if (!platform::Stat(Fd, info)) return Unreadable(errno);
  if (info.IsDirectory) return Unreadable(EISDIR);
  if (info.IsRegular && info.Size > internal::kLargestLog) return Unreadable(EFBIG);
  return ImportInBlocks(Fd, info, BandCode, Name, Progress);
}

std::string NotImportedMessage(const std::string& Name, const ImportResult& Result) {
  switch (Result.Status) {
    case ImportStatus::NotAdif:
      return "\"" + Name + "\" is not an ADIF log";
    case ImportStatus::Adx:
      return "\"" + Name + "\" is an ADX log: export it as ADI";
    default:
      return CannotReadMessage(Name, Result.ErrorReason);
  }
}

}  // namespace vorantis
