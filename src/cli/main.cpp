// SPDX-License-Identifier: GPL-3.0-or-later
// vorantis-cli: imports ADIF logs for one band and prints the distinct base
// calls worked there in SSB, or the lines of one hand search over them.
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <algorithm>
#include <optional>
#include <string>

#include "CheckedStream.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "Import.h"
#include "Report.h"
#include "Session.h"
#include "StandardStreams.h"
#include "Terminal.h"
#include "TerminalProgress.h"
#include "Text.h"

namespace vorantis::cli {
namespace {

// What the progress captions and messages call the log read from "-".
constexpr std::string_view kStandardInputCaption = "standard input";

ImportResult Import(const Options& options, const std::string& file, ProgressSink& progress) {
  const std::uint8_t band = BandChoiceCode(options.Band);
  if (file != kStandardInputName) return ImportAdifFile(file, band, progress);
  return ImportAdifDescriptor(STDIN_FILENO, band, kStandardInputCaption, progress);
}

// Why a file was not imported: unreadable, not an ADIF log, an ADX log.
std::string NotImported(const std::string& file, const ImportResult& imported) {
  std::string name(kStandardInputCaption);
  if (file != kStandardInputName) name.assign(1, '"').append(ShownName(file)).append(1, '"');
  switch (imported.Status) {
    case ImportStatus::NotAdif:
      return name + " is not an ADIF log";
    case ImportStatus::Adx:
      return name + " is an ADX log: export it as ADI";
    default:
      return "cannot read " + name + ": " + imported.ErrorReason;
  }
}

bool ShowsBar(const Options& options) {
  if (options.Quiet || options.Bar == ProgressBar::Never) return false;
  return options.Bar == ProgressBar::Always || CanRedrawStandardError();
}

int RunFile(const Options& options, const std::string& file, Report& report, CheckedStream& err) {
  std::optional<TerminalProgress> bar;
  if (ShowsBar(options)) bar.emplace(err, [] { return TerminalColumns(STDERR_FILENO); });
  NullProgress none;
  ProgressSink& progress = bar ? static_cast<ProgressSink&>(*bar) : none;

  ImportResult imported = Import(options, file, progress);
  if (WasRefused(imported.Status)) {
    if (bar) bar->Finish(false);
    report.CannotRead(file, NotImported(file, imported));
    return kCannotRead;
  }

  if (options.Search != nullptr) {
    // The search's lines are written as they are found: on a terminal they
    // would run into the bar, so there the bar ends with the import.
    const bool searchBar = bar && !IsTerminal(STDOUT_FILENO);
    if (bar && !searchBar) bar->Finish(true);
    report.BeginFile(file);
    ResultSink& results = report.BeginSearch(imported.Index, ListsGroups(options.Search->Id));
    RunHandSearch(options.Search->Id, imported.Index, imported.InputList.size(),
                  searchBar ? progress : none, results);
    if (bar) bar->Finish(true);
    report.EndSearch();
  } else {
    if (bar) bar->Finish(true);  // the bar is erased before anything else is written
    report.BeginFile(file);
    report.Calls(imported.InputList);
  }
  if (options.Stats) report.Stats(imported.Stats);
  report.EndFile();
  return kSuccess;
}

// Every file is read, also after one that cannot be; once standard output
// has failed, the rest would be lost, so no more are.
int Run(const Options& options, CheckedStream& out, CheckedStream& err) {
  const std::unique_ptr<Report> report = MakeReport(options, out, err);
  int status = kSuccess;
  for (const std::string& file : options.Files) {
    if (out.Failed()) break;
    status = std::max(status, RunFile(options, file, *report, err));
  }
  report->End();
  return status;
}

int Answer(const CommandLine& line, CheckedStream& out, CheckedStream& err) {
  switch (line.What) {
    case Request::Help:
    case Request::Version:
      out.Write(line.Text);
      return kSuccess;
    case Request::Wrong:
      err.Write(line.Text);
      return kWrongCommandLine;
    case Request::Run:
      break;
  }
  return Run(line.Given, out, err);
}

}  // namespace
}  // namespace vorantis::cli

int main(int argc, char** argv) {
  using namespace vorantis::cli;
#ifdef _WIN32
  // The same bytes as on other systems: lines end in a bare line feed.
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
#endif
  ReserveStandardDescriptors();
  CheckedStream out(stdout, "standard output");
  CheckedStream err(stderr, "standard error");
  const int status = Answer(ParseCommandLine(argc, argv), out, err);
  return FinishStandardStreams(status, out, err);
}
