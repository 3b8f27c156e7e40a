// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the page's worker calls it: an import of a file from the
// worker's file system, a search over the calls it kept, and the index
// rebuilt from those calls in a fresh worker. Everything the page learns
// comes as messages from the calls into worker.js below (web_*).
//
// Cancel ends the worker (it runs one call to its end and cannot hear the
// page meanwhile), so the progress here never reports a cancel: the page
// keeps what arrived before it pressed Cancel.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HandSearch.h"
#include "Import.h"
#include "Progress.h"

namespace {

using namespace vorantis;

// clang-format off
EM_JS(void, web_progress_start, (const char* caption, std::size_t size, double total, bool cancellable), {
  self.vorantisProgressStart(UTF8ToString(caption, size), total, cancellable);
});
EM_JS(void, web_progress, (double position), { self.vorantisProgress(position); });
EM_JS(void, web_lines, (const char* bytes, std::size_t size), {
  self.vorantisLines(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, web_imported, (int status, const char* reason, std::size_t size, double records,
                           double invalidCall, double invalidBand, double invalidMode,
                           double otherModes, double otherBandOrMode, double kept, double distinct), {
  self.vorantisImported({status: status, message: UTF8ToString(reason, size), records: records,
    invalidCall: invalidCall, invalidBand: invalidBand, invalidMode: invalidMode,
    otherModes: otherModes, otherBandOrMode: otherBandOrMode, kept: kept, distinctCalls: distinct});
});
// clang-format on

// Results travel to the page in blocks of this size at most, and at every
// redraw of the progress bar, so that a search the page ends early has sent
// the groups it wrote before.
constexpr std::size_t kChunk = std::size_t{4} << 20;

CallIndex gIndex;
std::size_t gInputCount = 0;

// The lines of a search as the command-line tool writes them, sent on in
// blocks; the royal-flush notes collected for the end.
class LineSender : public ResultSink {
 public:
  explicit LineSender(const CallIndex& Index) : index_(Index) {}
  void AddCall(std::size_t Entry) override {
    buffer_.append(index_.PrefixList[Entry]);
    buffer_.append(index_.SuffixList[Entry]);
    Append("\n");
  }
  void AddSeparator() override {
    buffer_.append(kGroupSeparator);
    Append("\n");
  }
  void AddTrace(std::string_view Line) override {
    trace_.append(Line);
    trace_.push_back('\n');
  }
  void Send() {
    if (!buffer_.empty()) web_lines(buffer_.data(), buffer_.size());
    buffer_.clear();
  }
  const std::string& Trace() const { return trace_; }

 private:
  void Append(std::string_view Text) {
    buffer_.append(Text);
    if (buffer_.size() >= kChunk) Send();
  }
  const CallIndex& index_;
  std::string buffer_;
  std::string trace_;
};

// The progress dialog's counting, drawn by the page.
class WorkerProgress : public ProgressCounter {
 public:
  explicit WorkerProgress(LineSender* Lines = nullptr) : lines_(Lines) {}
  // The File is read once: worker.js shows the reading phase's progress in
  // bytes of the file, so no first pass counts its lines.
  bool WantsTotals() const override { return false; }

 protected:
  void OnStart(const std::string& Caption) override {
    web_progress_start(Caption.data(), Caption.size(), static_cast<double>(Total()), Cancellable());
  }
  void OnRedraw() override {
    if (lines_ != nullptr) lines_->Send();
    web_progress(static_cast<double>(Position()));
  }

 private:
  LineSender* lines_;
};

void SendLines(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& line : Lines) {
    text.append(line);
    text.push_back('\n');
  }
  web_lines(text.data(), text.size());
}

}  // namespace

extern "C" {

// Imports the log at Path for band choice Band (0 40M, 1 75M, 2 160M): its
// calls as lines, then the outcome with the counts.
EMSCRIPTEN_KEEPALIVE void vorantis_import(const char* Path, int Band) {
  WorkerProgress progress;
  ImportResult imported = ImportAdifFile(Path, BandChoiceCode(Band), progress);
  gIndex = std::move(imported.Index);
  gInputCount = imported.InputList.size();
  SendLines(imported.InputList);
  const ImportStats& s = imported.Stats;
  // A file that was not imported (unreadable, no ADIF log, an ADX log) is
  // named without the worker's folder, as the window names it.
  const bool failed =
      imported.Status != ImportStatus::Done && imported.Status != ImportStatus::Cancelled;
  const std::string reason =
      failed ? NotImportedMessage(FileNameOf(Path), imported) : std::string();
  web_imported(static_cast<int>(imported.Status), reason.data(), reason.size(), s.Records,
               s.InvalidCall, s.InvalidBand, s.InvalidMode, s.OtherModes, s.OtherBandOrMode, s.Kept,
               s.DistinctCalls);
}

// The index of the calls of an earlier import, one a line, as a new worker
// needs it after Cancel ended the one that imported them.
EMSCRIPTEN_KEEPALIVE void vorantis_rebuild(const char* Lines, std::size_t Size) {
  std::vector<std::string> calls;
  std::string_view text(Lines, Size);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    calls.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  gIndex.Clear();
  BuildCallIndex(calls, gIndex);
  gInputCount = calls.size();
}

// Runs search Search (in the order of kHandSearches) over the index: its
// lines in blocks; the royal-flush notes are returned, for the caller to free.
EMSCRIPTEN_KEEPALIVE char* vorantis_search(int Search) {
  LineSender lines(gIndex);
  WorkerProgress progress(&lines);
  RunHandSearch(kHandSearches[static_cast<std::size_t>(Search)].Id, gIndex, gInputCount, progress,
                lines);
  lines.Send();
  const std::string& trace = lines.Trace();
  char* notes = static_cast<char*>(std::malloc(trace.size() + 1));
  std::copy(trace.begin(), trace.end(), notes);
  notes[trace.size()] = '\0';
  return notes;
}

}  // extern "C"
