// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ListNotes.h"

#include <algorithm>

#include "session/ImportOutcome.h"
#include "text/ShownName.h"

namespace vorantis {
namespace {

// Words the counts of an import or a search as a list's note and tool tip, from the arguments
// alone and with no state kept. ImportNote deals with refused and cancelled imports first and
// gives those no tool tip; after that the tool tip is filled in and the note is set only when the
// list is empty. SearchNote follows the same rule, except that a cancelled search has a note even
// beside its lines.
std::string Count(std::size_t Number, std::string_view One, std::string_view Many) {
  return std::to_string(Number) + " " + std::string(Number == 1 ? One : Many);
}

std::string NameIn(std::string_view Path) {
  return ShownName(FileNameOf(std::string(Path)));
}

// Why the records of a log gave no contact on the band: each kind of
// rejection that occurred, with its count.
std::string WhyNoneKept(const ImportStats& Stats) {
  // Kinds with a count of zero are left out: 5 records, 2 with a bad call and 3 in other modes,
  // give "5 records, 2 without a valid call, 3 in other modes".
  std::string reasons = Count(Stats.Records, "record", "records");
  const auto add = [&reasons](std::size_t Number, std::string_view What) {
    if (Number > 0) reasons += ", " + std::to_string(Number) + " " + std::string(What);
  };
  add(Stats.InvalidCall, "without a valid call");
  add(Stats.InvalidBand, "without a known band");
  add(Stats.InvalidMode, "without a known mode");
  add(Stats.OtherModes, "in other modes");
  add(Stats.OtherBandOrMode, "on other bands or modes");
  return reasons;
}

// "three-of-a-kind" as the command line names it: "three of a kind".
std::string HandName(HandSearch Search) {
  std::string name(InfoOf(Search).Name);
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

}  // namespace

ListNote ImportNote(std::string_view Path, std::string_view Band, const ImportResult& Result) {
  if (WasRefused(Result.Status)) return {RefusedMessage(Path, Result), {}};
  const std::string file = NameIn(Path);
  if (Result.Status == ImportStatus::Cancelled) return {"Import of " + file + " cancelled", {}};
  const ImportStats& stats = Result.Stats;
  ListNote note;
  note.ToolTip = file + " on " + std::string(Band) + ": " +
                 Count(stats.Records, "record", "records") + " read, " +
                 Count(stats.Kept, "SSB contact", "SSB contacts") + " kept, " +
                 Count(stats.DistinctCalls, "distinct call", "distinct calls");
  // The record count is tested first, because WhyNoneKept would have no reasons to list for a log
  // without records.
  if (stats.Records == 0)
    note.Note = "No ADIF records in " + file;
  else if (stats.Kept == 0)
    note.Note = "No " + std::string(Band) + " SSB contacts in " + file + ": " + WhyNoneKept(stats);
  return note;
}

ListNote PendingNote(std::string_view Path) {
  return {"Choose a band to import " + NameIn(Path), {}};
}

ListNote NothingToSearchNote() {
  return {"Import a log first, then search its calls", {}};
}

ListNote SearchNote(HandSearch Search, std::size_t InputCount, std::size_t Lines,
                    std::size_t Groups, bool Cancelled) {
  const bool groups = InfoOf(Search).WritesGroups;
  const std::string among = Count(InputCount, "call", "calls");
  ListNote note;
  // Built from the middle outwards: "15 lines from 120 calls", then "3 groups, " in front for a
  // search that writes groups, then " (cancelled)" behind.
  note.ToolTip = Count(Lines, "line", "lines") + " from " + among;
  if (groups) note.ToolTip = Count(Groups, "group", "groups") + ", " + note.ToolTip;
  if (Cancelled) note.ToolTip += " (cancelled)";
  // Tested before the empty result, so that a search stopped early does not claim that the calls
  // hold no such hand.
  if (Cancelled) {
    note.Note = "Search for " + HandName(Search) + " cancelled";
    // The lines kept are what was found before the stop, not the answer.
    if (Lines > 0) {
      note.Note += ": " +
                   (groups ? Count(Groups, "complete group", "complete groups")
                           : Count(Lines, "line", "lines")) +
                   " kept";
      // Stays false when nothing was kept, since the note then stands in an empty list.
      note.WithLines = true;
    }
  } else if (Lines == 0) {
    note.Note = "No " + HandName(Search) + " among " + among;
  }
  return note;
}

}  // namespace vorantis
