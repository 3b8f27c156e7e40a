// SPDX-License-Identifier: GPL-3.0-or-later
// What a run writes about each FILE, in the form --format chose: the calls
// or the search's groups, the notes of the search, the import's counts, or
// why the file could not be read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CheckedStream.h"
#include "CommandLine.h"
#include "HandSearch.h"
#include "Import.h"

namespace vorantis::cli {

class Report {
 public:
  virtual ~Report() = default;
  // File as given on the command line ("-" for standard input).
  virtual void BeginFile(const std::string& File) = 0;
  virtual void Calls(const std::vector<std::string>& Calls) = 0;
  // The sink takes the search's lines as they are found, until EndSearch.
  // Grouped: the search ends each group with a separator; the others list
  // calls as the list of a file does (see ListsGroups).
  virtual ResultSink& BeginSearch(const CallIndex& Index, bool Grouped) = 0;
  virtual void EndSearch() = 0;
  virtual void Stats(const ImportStats& Stats) = 0;
  virtual void EndFile() = 0;
  // In place of the calls of a file that could not be read: Message says
  // why, without the program's name.
  virtual void CannotRead(const std::string& File, const std::string& Message) = 0;
  // After the last file.
  virtual void End() = 0;
};

std::unique_ptr<Report> MakeReport(const Options& Given, CheckedStream& Out, CheckedStream& Err);

// Whether Search gives groups of calls, each ended by a separator line,
// rather than calls that are hands each by itself (three of a kind,
// straights).
bool ListsGroups(HandSearch Search);

// What messages and headers call FILE: its control characters escaped, so
// that no name can drive the terminal.
std::string DisplayName(const std::string& File);

}  // namespace vorantis::cli
