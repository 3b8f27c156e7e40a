// SPDX-License-Identifier: GPL-3.0-or-later
#include "Import.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "adif/AdifField.h"
#include "adif/AdifRecords.h"
#include "adif/RecordScanner.h"
#include "contacts/BandMode.h"
#include "contacts/BaseCall.h"
#include "contacts/QsoData.h"
#include "io/BlockBuffer.h"
#include "io/FileReader.h"
#include "io/Platform.h"
#include "text/DistinctCalls.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

using internal::BlockBuffer;
using internal::kBlockSize;
using internal::kScanPadding;
using internal::RecordSpan;

// The caption of the phase that reads the file before it is analysed.
constexpr std::string_view kReadingCaption = "Reading ADIF file: ";

// Far beyond any real log, and below what record positions can count.
constexpr std::uint64_t kLargestFile = (std::uint64_t{4} << 30) - 1;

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

// Checks every record as it is found and keeps the calls of the contacts on
// the chosen band in single sideband.
class ContactCollector : public internal::RecordSink {
 public:
  ContactCollector(std::uint8_t band, ImportStats& stats) : band_(band), stats_(stats) {}

  void OnRecord(const RecordSpan& record) override {
    ++stats_.Records;
    ContactFields fields;
    if (!record.TagsWhole || !ReadInPlace(record, fields)) ReadJoined(record.Bytes, fields);
    Check(fields);
  }

  std::vector<std::string> TakeCalls() { return calls_.TakeLines(); }

 private:
  // Reads the fields from the record's bytes as they stand, allowing for
  // what the record text would differ in: tag names are found in any letter
  // case (the scanner did so), letters after a "<" in a field's data are
  // upper-cased, and data that runs past the record's end takes its closing
  // carriage return. False when a line end falls inside a field the import
  // reads (or keeps it from being read): then only the joined text tells.
  bool ReadInPlace(const RecordSpan& record, ContactFields& fields) {
    if (!FieldAt(record, internal::kCallKey, fields.Call) ||
        !FieldAt(record, internal::kBandKey, fields.Band) ||
        (NeedsFreq(fields) && !FieldAt(record, internal::kFreqKey, fields.Freq)) ||
        !FieldAt(record, internal::kModeKey, fields.Mode))
      return false;
    if (fields.Call && Holds(*fields.Call, '<')) {
      callText_ = UpperCaseTags(*fields.Call);
      fields.Call = callText_;
    }
    return true;
  }

  // FREQ counts only for a contact without a BAND text.
  static bool NeedsFreq(const ContactFields& fields) {
    return !fields.Band || fields.Band->empty();
  }

  bool FieldAt(const RecordSpan& record, std::size_t key, std::optional<std::string_view>& field) {
    const std::size_t tag = record.Keys[key];
    if (tag == internal::kNoKey) return true;
    std::string_view data;
    bool cutShort = false;
    const bool read = ReadAdifFieldAt(record.Bytes, tag, data, cutShort);
    if (record.HasLineEnds) {
      if (!read || cutShort) return false;
      const std::string_view span(
          record.Bytes.data() + tag,
          static_cast<std::size_t>(data.data() + data.size() - (record.Bytes.data() + tag)));
      if (std::any_of(span.begin(), span.end(), [](char c) { return c == '\r' || c == '\n'; }))
        return false;
    }
    if (!read) return true;
    if (cutShort) {
      std::string& text = cutShortText_[key];
      text.assign(data);
      text.push_back('\r');
      data = text;
    }
    field = data;
    return true;
  }

  // Joins the record into its record text and reads the fields there.
  void ReadJoined(std::string_view bytes, ContactFields& fields) {
    MakeRecordText(bytes, recordText_);
    fields.Call = FieldOf("CALL", callText_);
    fields.Band = FieldOf("BAND", bandText_);
    fields.Freq = NeedsFreq(fields) ? FieldOf("FREQ", freqText_) : std::nullopt;
    fields.Mode = FieldOf("MODE", modeText_);
  }

  std::optional<std::string_view> FieldOf(std::string_view name, std::string& value) {
    if (!GetAdifField(name, recordText_, value)) return std::nullopt;
    return value;
  }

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
        ++stats_.InvalidMode;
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
  std::string recordText_;
  std::string callText_;
  std::string bandText_;
  std::string freqText_;
  std::string modeText_;
  std::array<std::string, internal::kContactKeys> cutShortText_;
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
  // The same for a display that shows no totals: the lines are not counted
  // first, and an empty text imports nothing all the same.
  void BeginWithoutTotal() { progress_.Start("Analyzing ADIF data: " + name_, 0, true); }

  // Scans Text up to End (Text holds kScanPadding bytes more unless AtEnd);
  // false when the operator cancelled.
  bool Scan(const char* text, std::size_t end, bool atEnd) {
    scanner_.Scan(text, end, atEnd, collector_);
    const std::size_t lines = scanner_.Lines() - linesStepped_;
    linesStepped_ = scanner_.Lines();
    return !progress_.StepsCancelled(lines);
  }

  internal::RecordScanner& Scanner() { return scanner_; }

  ImportResult Finish() {
    progress_.Start("Importing ADIF file: " + name_, result_.Stats.Records, true);
    if (progress_.StepsCancelled(result_.Stats.Records)) return Cancelled();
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
};

// The first pass over a regular file, as the phase that reads it: its lines,
// and how many of its bytes come before a Ctrl-Z. Failed leaves errno set.
ReadStatus CountFileLines(int fd, std::string_view name, BlockBuffer& buffer,
                          ProgressSink& progress, std::size_t& lines, std::uint64_t& length) {
  platform::FileInfo info;
  if (!platform::Stat(fd, info)) return ReadStatus::Failed;
  const auto blocks = (info.Size + kBlockSize - 1) / kBlockSize;
  progress.Start(std::string(kReadingCaption) + std::string(name), static_cast<std::size_t>(blocks),
                 true);
  LineCounter counter;
  length = 0;
  for (;;) {
    const std::ptrdiff_t got = platform::Read(fd, buffer.Room(), kBlockSize);
    if (got < 0) return ReadStatus::Failed;
    if (got == 0) break;
    const std::string_view block(buffer.Room(), static_cast<std::size_t>(got));
    const std::string_view text = UpToCtrlZ(block);
    counter.Add(text);
    length += text.size();
    if (length > kLargestFile) {
      errno = EFBIG;
      return ReadStatus::Failed;
    }
    if (text.size() < block.size()) break;
    if (progress.StepsCancelled(1)) return ReadStatus::Cancelled;
  }
  lines = counter.Total();
  return ReadStatus::Read;
}

// The bytes of Fd before any Ctrl-Z, block after block: the scan of the
// import. A display that shows totals gets the first phase's (the lines) from
// a first, quicker pass over a regular file, read again from where it stood;
// one that shows nothing is spared it, and a pipe is then read only once.
ImportResult ImportInBlocks(int fd, std::uint8_t band, std::string_view name,
                            ProgressSink& progress, bool countFirst) {
  BlockBuffer buffer;
  ImportRun run(band, name, progress);
  std::uint64_t left = kLargestFile + 1;
  if (countFirst) {
    std::uint64_t start = 0;
    if (!platform::Tell(fd, start)) return Unreadable(errno);
    std::size_t lines = 0;
    switch (CountFileLines(fd, name, buffer, progress, lines, left)) {
      case ReadStatus::Failed:
        return Unreadable(errno);
      case ReadStatus::Cancelled:
        return Cancelled();
      case ReadStatus::Read:
        break;
    }
    if (!run.Begin(lines)) return {};
    if (!platform::SeekTo(fd, start)) return Unreadable(errno);
  } else {
    run.BeginWithoutTotal();
  }

  std::uint64_t read = 0;
  for (bool atEnd = false; !atEnd;) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBlockSize));
    const std::ptrdiff_t got = want == 0 ? 0 : platform::Read(fd, buffer.Room(), want);
    if (got < 0) return Unreadable(errno);
    const std::string_view block(buffer.Room(), static_cast<std::size_t>(got));
    const std::string_view text = UpToCtrlZ(block);
    buffer.Added(text.size());
    read += text.size();
    if (read > kLargestFile) return Unreadable(EFBIG);
    left -= static_cast<std::uint64_t>(got);
    atEnd = got == 0 || left == 0 || text.size() < block.size();
    if (!run.Scan(buffer.Data(), buffer.Filled(), atEnd)) return Cancelled();
    const std::size_t kept = run.Scanner().Kept();
    buffer.DropFront(kept);
    run.Scanner().Rebase(kept);
  }
  return run.Finish();
}

}  // namespace

std::string FormatImportStats(const ImportStats& s) {
  return "records " + std::to_string(s.Records) + ", invalid call " +
         std::to_string(s.InvalidCall) + ", invalid band " + std::to_string(s.InvalidBand) +
         ", invalid mode " + std::to_string(s.InvalidMode) + ", other band or mode " +
         std::to_string(s.OtherBandOrMode) + ", kept " + std::to_string(s.Kept) +
         ", distinct calls " + std::to_string(s.DistinctCalls);
}

ImportResult ImportAdifBytes(ByteBuffer Bytes, std::uint8_t BandCode, std::string_view FileName,
                             ProgressSink& Progress) {
  const std::string_view text = UpToCtrlZ(Bytes.View());
  ImportRun run(BandCode, FileName, Progress);
  if (!run.Begin(CountLines(text))) return {};
  // Scanned a block at a time, so that Cancel is looked at as often as when
  // reading a file; the text beyond each block pads the scanner's look ahead.
  for (std::size_t end = 0; end < text.size();) {
    end = text.size() - end > kBlockSize + kScanPadding ? end + kBlockSize : text.size();
    if (!run.Scan(text.data(), end, end == text.size())) return Cancelled();
  }
  return run.Finish();
}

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
  const std::string name(Name);
  if (info.IsRegular) {
    if (info.Size > kLargestFile) return Unreadable(EFBIG);
    return ImportInBlocks(Fd, BandCode, name, Progress, Progress.WantsTotals());
  }
  if (!Progress.WantsTotals()) {
    // Nothing to show: a pipe or a device is read once, in blocks, waiting
    // for its writer as long as it takes.
    if (!platform::MakeReadsWait(Fd)) return Unreadable(errno);
    return ImportInBlocks(Fd, BandCode, name, Progress, false);
  }
  // A pipe or a device can be read only once, and its lines must be counted
  // before the first phase: it is held in memory. A descriptor opened without
  // waiting lets a pipe whose writer sends nothing be waited for a slice at a
  // time, Cancel taken meanwhile.
  ByteBuffer bytes;
  ImportResult result;
  switch (ReadToEnd(Fd, bytes, result.ErrorReason, Progress, std::string(kReadingCaption) + name)) {
    case ReadStatus::Failed:
      result.Status = ImportStatus::Unreadable;
      return result;
    case ReadStatus::Cancelled:
      return Cancelled();
    case ReadStatus::Read:
      break;
  }
  return ImportAdifBytes(std::move(bytes), BandCode, name, Progress);
}

}  // namespace vorantis
