// SPDX-License-Identifier: GPL-3.0-or-later
// vorantis-cli: imports an ADIF log for one band and prints the distinct base
// calls worked there in SSB, or the lines of one hand search over them.
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <memory>
#include <string>
#include <vector>

#include "CheckedStream.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "Import.h"
#include "ResultWriter.h"
#include "StandardStreams.h"
#include "TerminalProgress.h"

namespace vorantis::cli {
namespace {

// What the progress captions and messages call the log read from "-".
constexpr std::string_view kStandardInputCaption = "standard input";

ImportResult Import(const Options& options, ProgressSink& progress) {
  const std::uint8_t band = BandChoiceCode(options.Band);
  if (options.File != kStandardInputName) return ImportAdifFile(options.File, band, progress);
  return ImportAdifDescriptor(STDIN_FILENO, band, kStandardInputCaption, progress);
}

// Why the log was not imported: unreadable, not an ADIF log, an ADX log.
std::string NotImported(const Options& options, const ImportResult& imported) {
  if (options.File != kStandardInputName) return NotImportedMessage(options.File, imported);
  const std::string name(kStandardInputCaption);
  switch (imported.Status) {
    case ImportStatus::NotAdif:
      return name + " is not an ADIF log";
    case ImportStatus::Adx:
      return name + " is an ADX log: export it as ADI";
    default:
      return "Cannot read " + name + ": " + imported.ErrorReason;
  }
}

int Run(const Options& options, CheckedStream& out, CheckedStream& err) {
  std::unique_ptr<ProgressSink> progress;
  if (options.Progress || ::isatty(STDERR_FILENO))
    progress = std::make_unique<TerminalProgress>(err);
  else
    progress = std::make_unique<NullProgress>();

  ImportResult imported = Import(options, *progress);
  if (imported.Status == ImportStatus::Unreadable || imported.Status == ImportStatus::NotAdif ||
      imported.Status == ImportStatus::Adx) {
    progress.reset();
    err.WriteLine(NotImported(options, imported));
    return kCannotRead;
  }

  std::vector<std::string> trace;
  if (options.Search != nullptr) {
    // The search's lines are written as they are found: on a terminal they
    // would run into the bar, so the bar ends with the import there.
    if (::isatty(STDOUT_FILENO)) progress = std::make_unique<NullProgress>();
    ResultWriter results(imported.Index, out);
    RunHandSearch(options.Search->Id, imported.Index, imported.InputList.size(), *progress,
                  results);
    results.Flush();
    trace = results.Trace();
  }
  progress.reset();  // ends the bar's line before anything else is printed

  if (options.Search == nullptr) out.WriteLines(imported.InputList);
  out.Flush();  // the results come before the notes on standard error
  err.WriteLines(trace);
  if (options.Stats) err.WriteLine(FormatImportStats(imported.Stats));
  return kSuccess;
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
