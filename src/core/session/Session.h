// SPDX-License-Identifier: GPL-3.0-or-later
// A session of the program as an operator lives it, whatever draws it: the
// band chosen, the log last imported, the input list and its index, the
// results of the last search with their caption, the royal-flush notes
// (Memo1's lines), what each list says about itself, the names "Save As..."
// suggests and the message a step leaves to show. Every rule of a step is
// here, so that the window and the page behave alike:
//
// - An import (done, cancelled, unreadable, not ADIF, refused) first empties
//   the results and gives them back their first caption, "Search Results":
//   results are entry numbers of the index the import replaces.
// - A band chosen after a successful import reads the same log again, so
//   that the lists always hold the chosen band's calls. A band chosen while
//   a read runs is kept, and once that read ends the log is read again for
//   the last band chosen (the read is not broken off: its lists stay whole).
// - A log dropped or named at start before a band is chosen waits for one.
//   A drop that cannot be taken (several files, a name that is no log's)
//   leaves a message saying why.
// - A cancelled search keeps the complete groups it wrote, and its note says
//   it was cancelled, also beside those lines.
//
// The steps are synchronous calls on one thread; the long ones take a
// ProgressSink for their progress and the Cancel question. A front end that
// lets events run inside a step (the window's progress dialog) may call
// ChooseBand meanwhile; any other step called while one runs is ignored.
// State is read through the accessors; texts are UTF-8 but for the bytes of
// file names and of the log's calls.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CompactResults.h"
#include "HandSearch.h"
#include "Import.h"
#include "Progress.h"
#include "session/ListNotes.h"

namespace vorantis {

// SearchBox's caption (and the results list's name) until the first search.
inline constexpr std::string_view kNoSearchCaption = "Search Results";

class Session {
 public:
  // ----- Steps -----------------------------------------------------------

  // Ticks band Index of kBandChoices. Reads nothing itself: see ReadDue.
  void ChooseBand(int Index);
  // Whether the chosen band calls for a read: a log waits for a band, or the
  // lists hold the imported log on another band. False while a step runs.
  bool ReadDue() const;
  // Reads as long as ReadDue: the waiting log, or the imported log again.
  void ReadForBand(ProgressSink& Progress);

  // Whether an import can start: with no band chosen leaves kNoBandMessage
  // and gives false. The window asks before it opens its file dialog.
  bool ReadyToImport();
  // Imports the log at Path on the chosen band (when ReadyToImport).
  void Import(const std::string& Path, ProgressSink& Progress);

  // A log named at start: it waits for a band, named in the input list's
  // note while none is chosen (then ReadDue is true at once).
  void Await(const std::string& Path);
  // Files dropped on the front end. One log's name is taken: it waits as
  // Await makes it wait (ReadDue tells whether to read it now). Anything
  // else leaves a message saying why it is not taken. False when not taken.
  bool Drop(const std::vector<std::string>& Paths);

  // Runs Search over the index; a cancel keeps the complete groups.
  void RunSearch(HandSearch Search, ProgressSink& Progress);

  // For a front end's idle time: works out about Budget entries' worth of
  // what the searches take from the index alone (PreparedIndex), so that a
  // search starts at its writing. Changes nothing a step shows. True when
  // there is nothing to do now: all is worked out, or a step runs.
  bool PrepareSearches(std::size_t Budget = kIdleEntries);
  // A budget that keeps a call of PrepareSearches to a millisecond or two
  // in the slowest build (WebAssembly), so that a command the operator
  // gives meanwhile hardly waits.
  static constexpr std::size_t kIdleEntries = 16384;

  // ----- State -----------------------------------------------------------

  // Whether a step is running (a front end letting events run within it).
  bool Running() const { return running_; }
  // The band ticked, as an index of kBandChoices (-1 for none), and its name.
  int Band() const { return band_; }
  std::string_view BandName() const;
  // The log waiting for a band, if any.
  const std::string& PendingLog() const { return pending_; }
  // The log of the last import that ran (also a refused one), as given, and
  // the band it ran on; empty before any.
  const std::string& LogPath() const { return logPath_; }
  std::string_view LogBand() const { return logBand_; }
  // The outcome of that import.
  std::optional<ImportStatus> LastImport() const { return lastImport_; }
  // Whether the lists hold LogPath's calls on LogBand.
  bool Loaded() const { return loaded_; }

  const std::vector<std::string>& InputLines() const { return input_; }
  const CallIndex& Index() const { return index_; }
  const ListNote& InputNote() const { return inputNote_; }

  // The search since the last import, if any, and whether it was cancelled.
  std::optional<HandSearch> Search() const { return search_; }
  bool SearchCancelled() const { return cancelled_; }
  // "Results for Pairs", or kNoSearchCaption before a search.
  std::string_view ResultsCaption() const;
  // The results as entry numbers of Index, and line I of them as bytes.
  const CompactResults& Results() const { return results_; }
  std::size_t ResultCount() const { return results_.Count(); }
  std::string ResultLine(std::size_t I) const { return results_.Line(index_, I); }
  // How many calls of the input list the results were searched among.
  std::size_t ResultsFrom() const { return resultsFrom_; }
  const ListNote& ResultsNote() const { return resultsNote_; }

  // The royal-flush notes of every run, in order (Memo1 appends them).
  const std::vector<std::string>& MemoLines() const { return memo_; }

  // The names "Save As..." suggests for the two lists (see
  // SuggestedSaveName), in the log's folder.
  std::string InputSaveName() const;
  std::string ResultsSaveName() const;

  // What the last step asks the front end to show the operator (an error
  // box): empty for nothing. Each step begins with none.
  const std::string& Message() const { return message_; }

 private:
  void ForgetResults();
  void ReadLog(const std::string& Path, ProgressSink& Progress);
  void ReadWhileDue(ProgressSink& Progress);

  int band_ = -1;
  std::string pending_;
  std::string logPath_;
  std::string logBand_;
  std::optional<ImportStatus> lastImport_;
  bool loaded_ = false;
  std::vector<std::string> input_;
  CallIndex index_;
  PreparedIndex prepared_{index_};  // forgotten whenever index_ changes
  ListNote inputNote_;
  std::optional<HandSearch> search_;
  bool cancelled_ = false;
  CompactResults results_;
  std::size_t resultsFrom_ = 0;
  ListNote resultsNote_;
  std::vector<std::string> memo_;
  std::string message_;
  bool running_ = false;
};

}  // namespace vorantis
