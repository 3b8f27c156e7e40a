// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Session.h"

#include <utility>

#include "session/ImportOutcome.h"
#include "session/LogNames.h"
#include "text/ShownName.h"

namespace vorantis {
namespace {

// Carries an operator's session from step to step. Await and Drop only leave a path in pending_;
// ReadForBand reads it, and ReadWhileDue repeats the read while the chosen band differs from the
// one the lists hold. ReadLog replaces the input list and its index together, after dropping the
// results and prepared work that rest on the old index. running_ guards reads and searches against
// steps called from within them.
constexpr std::string_view kCaptionStart = "Results for ";

// Marks a step as running for its whole length, on every way out.
class RunningStep {
 public:
  explicit RunningStep(bool& Running) : running_(Running) { running_ = true; }
  // Clears the flag rather than restoring it, so steps must not nest: callers test running_ first.
  ~RunningStep() { running_ = false; }
  RunningStep(const RunningStep&) = delete;
  RunningStep& operator=(const RunningStep&) = delete;

 private:
  bool& running_;
};

}  // namespace

void Session::ChooseBand(int Index) {
  // Chosen while a read runs, the band leaves that read's message alone.
  if (!running_) message_.clear();
  // An index out of range leaves the earlier band chosen.
  if (Index >= 0 && static_cast<std::size_t>(Index) < kBandChoices.size()) band_ = Index;
}

std::string_view Session::BandName() const {
  return band_ < 0 ? std::string_view() : kBandChoices[static_cast<std::size_t>(band_)];
}

bool Session::ReadDue() const {
  if (running_ || band_ < 0) return false;
  // After a refused or cancelled read pending_ is empty and loaded_ false, so ReadWhileDue stops
  // instead of trying the same file for ever.
  return !pending_.empty() || (loaded_ && BandName() != logBand_);
}

void Session::ReadForBand(ProgressSink& Progress) {
  if (running_) return;
  message_.clear();
  ReadWhileDue(Progress);
}

// A band chosen while a read ran calls for one more.
void Session::ReadWhileDue(ProgressSink& Progress) {
  while (ReadDue()) ReadLog(pending_.empty() ? logPath_ : std::exchange(pending_, {}), Progress);
}

bool Session::ReadyToImport() {
  if (running_) return false;
  message_.clear();
  if (band_ >= 0) return true;
  message_ = kNoBandMessage;
  return false;
}

void Session::Import(const std::string& Path, ProgressSink& Progress) {
  if (!ReadyToImport()) return;
  // Reads even when this log is already loaded on this band; the loop after it only acts if the
  // band changed meanwhile.
  ReadLog(Path, Progress);
  ReadWhileDue(Progress);
}

void Session::ForgetResults() {
  search_.reset();
  cancelled_ = false;
  results_ = CompactResults();
  resultsFrom_ = 0;
  resultsNote_ = ListNote();
}

void Session::ReadLog(const std::string& Path, ProgressSink& Progress) {
  const RunningStep step(running_);
  ForgetResults();
  loaded_ = false;
  // Path must not refer to pending_, which is emptied before Path is used; ReadWhileDue passes a
  // copy.
  pending_.clear();
  logPath_ = Path;
  // Kept before the import starts, because band_ may change while it runs and ReadDue then
  // compares the two.
  logBand_ = BandName();
  input_.clear();
  index_.Clear();
  // PrepareSearches does no work while running_ is set, so the index moved in below still meets a
  // freshly reset prepared_.
  prepared_.Reset();
  ImportResult imported = ImportAdifFile(Path, BandChoiceCode(band_), Progress);
  lastImport_ = imported.Status;
  inputNote_ = ImportNote(Path, logBand_, imported);
  if (imported.Status == ImportStatus::Done) {
    input_ = std::move(imported.InputList);
    index_ = std::move(imported.Index);
    loaded_ = true;
  } else if (WasRefused(imported.Status)) {
    // A message is shown once per read; the last read's stands.
    message_ = RefusedMessage(Path, imported);
  }
}

void Session::Await(const std::string& Path) {
  if (running_) return;
  message_.clear();
  pending_ = Path;
  if (band_ >= 0) return;
  // The lists keep an earlier log meanwhile, but no longer as the band's.
  loaded_ = false;
  inputNote_ = PendingNote(Path);
}

bool Session::Drop(const std::vector<std::string>& Paths) {
  if (running_) return false;
  message_.clear();
  // Turns away an empty drop too, so front() below has a path to give.
  if (Paths.size() != 1) {
    message_ = "Drop one log at a time: " + std::to_string(Paths.size()) + " files were dropped";
    return false;
  }
  if (!IsLogName(Paths.front())) {
    message_.assign(1, '"')
        .append(ShownName(FileNameOf(Paths.front())))
        .append("\" is not named as an ADIF log: .adi or .adif, also with .gz");
    return false;
  }
  Await(Paths.front());
  return true;
}

void Session::RunSearch(HandSearch Search, ProgressSink& Progress) {
  if (running_) return;
  const RunningStep step(running_);
  message_.clear();
  search_ = Search;
  results_ = CompactResults();
  resultsFrom_ = input_.size();
  cancelled_ = !RunHandSearch(Search, prepared_, input_.size(), Progress, results_);
  resultsNote_ = loaded_ ? SearchNote(Search, resultsFrom_, results_.Count(), results_.Separators(),
                                      cancelled_)
                         : NothingToSearchNote();
  // Notes of earlier runs stay, even across imports: ForgetResults leaves memo_ alone.
  memo_.insert(memo_.end(), results_.Trace().begin(), results_.Trace().end());
}

bool Session::PrepareSearches(std::size_t Budget) {
  return running_ || prepared_.Work(Budget);
}

std::string_view Session::ResultsCaption() const {
  return search_ ? InfoOf(*search_).Caption : kNoSearchCaption;
}

std::string Session::InputSaveName() const {
  return SuggestedSaveName(logPath_, logBand_, {});
}

// Relies on every search's caption beginning with kCaptionStart, whose 12 characters are cut off
// unchecked; substr throws on a shorter caption.
std::string Session::ResultsSaveName() const {
  // "Results for Pairs" lists pairs; before any search there is no name.
  const std::string_view what =
      search_ ? ResultsCaption().substr(kCaptionStart.size()) : std::string_view("results");
  return SuggestedSaveName(logPath_, logBand_, what);
}

}  // namespace vorantis
