// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON form: one document for the run, a block for each file in
// "files", written as the run goes (a search's groups as they are found).
//   {"format_version": 1, "band": "40M", "search": "pairs", "files": [
//     {"file": "a.adi", "groups": [["Q7XY", "Q5XY"]], "notes": [], "stats": {...}},
//     {"file": "b.adi", "error": "cannot read ..."}]}
// A list run has "calls" in place of "groups" and "notes" ("search" is then
// null), a search without groups (three-of-a-kind, straights) "calls" in
// place of "groups"; "stats" is there with --stats. "band" is the band
// choice's name (80M given: "75M"), "search" the search's. Strings are
// UTF-8: a byte that is not UTF-8 becomes U+FFFD.
#pragma once

#include <memory>

#include "Messages.h"
#include "OutputBuffer.h"
#include "Report.h"

namespace vorantis::cli {

// The version of the form above, its first member. The names of the members
// are kept for scripts: a member may be added under the same version, but a
// member renamed, removed or given another meaning raises it.
inline constexpr int kJsonFormatVersion = 1;

// Text as a JSON string, quotes included.
std::string JsonString(std::string_view Text);

class JsonReport : public Report {
 public:
  JsonReport(const Options& Given, CheckedStream& Out, CheckedStream& Err);
  ~JsonReport() override;
  void BeginFile(const std::string& File) override;
  void Calls(const std::vector<std::string>& Calls) override;
  ResultSink& BeginSearch(const CallIndex& Index, bool Grouped) override;
  void EndSearch() override;
  void Stats(const ImportStats& Stats) override;
  void EndFile() override;
  void CannotRead(const std::string& File, const std::string& Message) override;
  void End() override;

 private:
  class Groups;
  void Member(std::string_view Key, std::string_view Value);
  // An array of strings, each on a line of its own; More: another member
  // follows.
  void Lines(std::string_view Key, const std::vector<std::string>& Lines, bool More);

  CheckedStream& out_;
  Messages messages_;
  std::size_t files_;        // in the run
  std::size_t written_ = 0;  // blocks ended
  bool stats_;
  std::unique_ptr<Groups> groups_;
};

}  // namespace vorantis::cli
