// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker drives one Session of the core, as the window does: each
// request of the page (a band, an import, a drop, a search) is one step of
// it, and after each step the worker sends the page what changed, in the
// core's words: the lists' lines, their notes, tool tips and save names, the
// caption, Memo1's new lines and the message to show. The page draws them;
// it holds no rule and no wording of its own. Everything goes out through
// the calls into worker.js below (web_*).
//
// The worker runs a step to its end on its one thread. So that Cancel can
// reach a search, its progress lets the worker's messages in (a pause of
// the step, made possible by Asyncify) at most every kYieldMs, and the
// page's Cancel sets the flag the search asks about: the session stays
// whole and keeps the complete groups, as in the window. A read pauses
// only to wait for the File's next slice (worker.js), and its progress
// never (code that can pause is slower, and the scan is the hot loop): the
// page ends the worker and has a new one make the session a cancelled read
// leaves (vorantis_cancelled_import).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "HandSearch.h"
#include "Import.h"  // the band choices
#include "Progress.h"
#include "Session.h"
#include "Version.h"

namespace {

using namespace vorantis;

// clang-format off
EM_JS(void, web_progress_start, (const char* caption, std::size_t size, double total, bool cancellable), {
  self.vorantisProgressStart(UTF8ToString(caption, size), total, cancellable);
});
EM_JS(void, web_progress, (double position), { self.vorantisProgress(position); });
// A text of the answer being made (Key: its name), or one more of a list.
EM_JS(void, web_text, (const char* key, const char* text, std::size_t size, bool more), {
  self.vorantisText(UTF8ToString(key), UTF8ToString(text, size), more);
});
EM_JS(void, web_number, (const char* key, double value), { self.vorantisNumber(UTF8ToString(key), value); });
// Lines of the list named List, as bytes, with where each of them starts in
// the list (Count offsets); First when they replace what it held.
EM_JS(void, web_lines, (const char* list, const char* bytes, std::size_t size,
                        const std::uint32_t* starts, std::size_t count, bool first), {
  self.vorantisLines(UTF8ToString(list), HEAPU8.slice(bytes, bytes + size),
                     HEAPU32.slice(starts >> 2, (starts >> 2) + count), first);
});
// The results as the entries of the index that their lines are, Count of
// them, for the answer being made (the page holds the index's full calls).
EM_JS(void, web_results, (const std::uint32_t* entries, std::size_t count), {
  self.vorantisResults(HEAPU32.slice(entries >> 2, (entries >> 2) + count));
});
EM_JS(void, web_send, (const char* type), { self.vorantisSend(UTF8ToString(type)); });
// clang-format on

// Lines travel to the page in blocks of this size at most (a longer line
// goes in a block of its own).
constexpr std::size_t kChunk = std::size_t{4} << 20;
// How long a step runs at most before the worker's messages are let in.
constexpr double kYieldMs = 50;

Session gSession;
std::size_t gMemoSent = 0;

void Text(const char* Key, std::string_view Value, bool More = false) {
  web_text(Key, Value.data(), Value.size(), More);
}

// Cancel pressed during the step (or asked for before it): every phase of
// the step starts cancelled.
bool gCancelled = false;

// The progress dialog's counting, drawn by the page; Cancel from the page
// is heard when a Pausing step lets the worker's messages in.
class WorkerProgress : public ProgressCounter {
 public:
  explicit WorkerProgress(bool Pausing) : pausing_(Pausing) {}
  // The File is read once: worker.js shows the reading phase's progress in
  // bytes of the file, so no first pass counts its lines.
  bool WantsTotals() const override { return false; }
  void RunPendingEvents() override { LetMessagesIn(); }

 protected:
  void OnStart(const std::string& Caption) override {
    if (gCancelled) RequestCancel();
    web_progress_start(Caption.data(), Caption.size(), static_cast<double>(Total()), Cancellable());
  }
  // The bar moves at most once a frame: a message per redraw (a hundred a
  // phase) would cost a short search more than its drawing is worth. A
  // redraw never pauses: a search lets the messages in at its questions
  // (RunPendingEvents, every few passes), and a read never does; so the
  // progress's counting is not made able to pause, which would slow every
  // step of a search.
  void OnRedraw() override {
    const double now = emscripten_get_now();
    if (now - lastStep_ < kFrameMs) return;
    web_progress(static_cast<double>(Position()));
    lastStep_ = now;
  }

 private:
  // Asks the clock only every stride_-th time: a search may come here every
  // few microseconds, where the clock's answer costs about as much as the
  // search's work between. The stride adapts so that the clock is asked
  // about every kClockMs, however long the work between two calls takes; it
  // never exceeds kLongestStride, so that work that slows down between two
  // looks (a search's phases differ) is seen within that many calls, and it
  // shrinks at once to what the last interval calls for.
  void LetMessagesIn() {
    if (!pausing_ || ++calls_ < stride_) return;
    calls_ = 0;
    const double now = emscripten_get_now();
    const double elapsed = now - lastClock_;
    if (elapsed < kClockMs / 2 && stride_ < kLongestStride)
      stride_ *= 2;
    else if (elapsed > kClockMs * 2)
      stride_ = std::max(1u, static_cast<unsigned>(stride_ * kClockMs / elapsed));
    lastClock_ = now;
    if (now - lastPause_ < kYieldMs) return;
    emscripten_sleep(0);
    lastPause_ = lastClock_ = emscripten_get_now();
  }
  static constexpr double kClockMs = 2;
  static constexpr double kFrameMs = 1000.0 / 60;
  static constexpr unsigned kLongestStride = 1u << 10;
  bool pausing_;
  double lastPause_ = emscripten_get_now();
  double lastClock_ = lastPause_;
  double lastStep_ = lastPause_;
  unsigned calls_ = 0;
  unsigned stride_ = 1;
};

WorkerProgress* gProgress = nullptr;

// Runs Step under a progress the page's Cancel reaches (when Pausing).
template <typename Step>
void WithProgress(Step step, bool Pausing = false) {
  WorkerProgress progress(Pausing);
  gProgress = &progress;
  step(progress);
  gProgress = nullptr;
  gCancelled = false;
}

// A list's lines on their way to the page: copied into a block (each line
// ends with a line feed) with where each starts in the whole list, so that
// the page takes them in without looking for the line ends. The block is
// sent when the next line would overfill it.
class LineBlocks {
 public:
  explicit LineBlocks(const char* List) : list_(List), block_(new char[kChunk]) {
    starts_.reserve(kChunk / 8);  // room for a block of lines of seven bytes or more
  }
  // A line made of Head and then Tail.
  void Add(std::string_view Head, std::string_view Tail = {}) {
    const std::size_t size = Head.size() + Tail.size() + 1;
    if (used_ + size > capacity_) MakeRoom(size);
    starts_.push_back(static_cast<std::uint32_t>(sent_ + used_));
    char* at = block_.get() + used_;
    std::memcpy(at, Head.data(), Head.size());
    if (!Tail.empty()) std::memcpy(at + Head.size(), Tail.data(), Tail.size());
    at[size - 1] = '\n';
    used_ += size;
  }
  void End() {
    if (first_ || used_ > 0) Send();
  }

 private:
  // Sends the lines so far; a line longer than a block gets a block of its own.
  void MakeRoom(std::size_t Size) {
    if (used_ > 0) Send();
    if (Size <= capacity_) return;
    block_.reset(new char[Size]);
    capacity_ = Size;
  }
  void Send() {
    web_lines(list_, block_.get(), used_, starts_.data(), starts_.size(), first_);
    first_ = false;
    sent_ += used_;
    used_ = 0;
    starts_.clear();
  }
  const char* list_;
  std::unique_ptr<char[]> block_;
  std::size_t capacity_ = kChunk;
  std::size_t used_ = 0;
  std::vector<std::uint32_t> starts_;
  std::size_t sent_ = 0;  // bytes of the earlier blocks
  bool first_ = true;
};

void SendInputLines() {
  LineBlocks blocks("input-list");
  for (const std::string& line : gSession.InputLines()) blocks.Add(line);
  blocks.End();
}

// The index's full calls, entry K as line K: the page's copy of the index,
// which the results' entries stand for. Sent whenever the index may have
// been replaced (every step that reads, or drops, a log).
void SendFullCalls() {
  LineBlocks blocks("full-calls");
  const CallIndex& index = gSession.Index();
  for (std::size_t k = 0; k < index.Count(); ++k)
    blocks.Add(index.PrefixList[k], index.SuffixList[k]);
  blocks.End();
}

// The results go as their entry numbers, four bytes a line: their text is
// the page's full calls, so none is copied here.
void SendResults() {
  const std::span<const std::uint32_t> items = gSession.Results().Items();
  web_results(items.data(), items.size());
}

void SendNote(const char* Prefix, const ListNote& Note) {
  const std::string prefix(Prefix);
  Text((prefix + "Note").c_str(), Note.Note);
  Text((prefix + "ToolTip").c_str(), Note.ToolTip);
  web_number((prefix + "NoteWithLines").c_str(), Note.WithLines ? 1 : 0);
}

// What the page shows of the session after a step; the lists' lines first
// when the step may have changed them.
enum class Changed { Nothing, Results, Both };
void SendState(Changed Lists, std::string_view Message) {
  if (Lists == Changed::Both) {
    SendInputLines();
    SendFullCalls();
  }
  if (Lists != Changed::Nothing) SendResults();
  web_number("band", gSession.Band());
  Text("caption", gSession.ResultsCaption());
  SendNote("input", gSession.InputNote());
  SendNote("results", gSession.ResultsNote());
  Text("inputSaveName", FileNameOf(gSession.InputSaveName()));
  Text("resultsSaveName", FileNameOf(gSession.ResultsSaveName()));
  Text("message", Message);
  // The files the session may read again: the worker keeps only these.
  Text("logPath", gSession.LogPath());
  Text("pendingLog", gSession.PendingLog());
  const std::vector<std::string>& memo = gSession.MemoLines();
  for (; gMemoSent < memo.size(); ++gMemoSent) Text("memo", memo[gMemoSent], true);
  web_send("state");
}

}  // namespace

extern "C" {

// The facts the page shows around the session: the version, the band
// choices, the line that closes a group of results and the entry number that
// stands for it among a search's entries, the searches' names and captions.
EMSCRIPTEN_KEEPALIVE void vorantis_facts() {
  Text("version", kVersion);
  for (std::string_view band : kBandChoices) Text("bands", band, true);
  Text("separator", kGroupSeparator);
  web_number("separatorEntry", CompactResults::kSeparator);
  for (const HandSearchInfo& search : kHandSearches) {
    Text("searchNames", search.Name, true);
    Text("searchCaptions", search.Caption, true);
  }
  web_send("facts");
  SendState(Changed::Nothing, {});
}

// Band choice Band (an index of kBandChoices), and the read it calls for.
EMSCRIPTEN_KEEPALIVE void vorantis_choose_band(int Band) {
  gSession.ChooseBand(Band);
  const bool read = gSession.ReadDue();
  if (read) WithProgress([](ProgressSink& progress) { gSession.ReadForBand(progress); });
  // The message of an earlier step is not this one's.
  SendState(read ? Changed::Both : Changed::Nothing, read ? gSession.Message() : std::string());
}

// Whether the file picker may open (a band is chosen); else the message.
EMSCRIPTEN_KEEPALIVE void vorantis_ready_to_import() {
  gSession.ReadyToImport();
  SendState(Changed::Nothing, gSession.Message());
}

// Imports the log at Path (in the worker's file system) on the chosen band.
EMSCRIPTEN_KEEPALIVE void vorantis_import(const char* Path) {
  WithProgress([Path](ProgressSink& progress) { gSession.Import(Path, progress); });
  SendState(Changed::Both, gSession.Message());
}

// In a new worker, the session that a read of the log at Path on band Band,
// cancelled, leaves: as the page's Cancel of that read leaves it.
EMSCRIPTEN_KEEPALIVE void vorantis_cancelled_import(int Band, const char* Path) {
  gSession.ChooseBand(Band);
  gCancelled = true;
  WithProgress([Path](ProgressSink& progress) { gSession.Import(Path, progress); });
  SendState(Changed::Both, gSession.Message());
}

// Files dropped on the page, their paths one a line: one log is taken (and
// read when a band is chosen), anything else says why not.
EMSCRIPTEN_KEEPALIVE void vorantis_drop(const char* Paths) {
  std::vector<std::string> paths;
  std::string_view text(Paths);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    paths.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  const bool read = gSession.Drop(paths) && gSession.ReadDue();
  if (read) WithProgress([](ProgressSink& progress) { gSession.ReadForBand(progress); });
  SendState(Changed::Both, gSession.Message());
}

// Runs search Search (an index of kHandSearches).
EMSCRIPTEN_KEEPALIVE void vorantis_search(int Search) {
  WithProgress(
      [Search](ProgressSink& progress) {
        gSession.RunSearch(kHandSearches[static_cast<std::size_t>(Search)].Id, progress);
      },
      true);
  SendState(Changed::Results, gSession.Message());
}

// Idle time between the page's requests: works out a part of what the
// searches take from the index alone; true when nothing is left to do.
EMSCRIPTEN_KEEPALIVE bool vorantis_prepare() {
  return gSession.PrepareSearches();
}

// Cancel pressed: the running step hears it at its next question.
EMSCRIPTEN_KEEPALIVE void vorantis_cancel() {
  gCancelled = true;
  if (gProgress != nullptr) gProgress->RequestCancel();
}

}  // extern "C"
