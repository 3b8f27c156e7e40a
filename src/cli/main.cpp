// vorantis-cli: imports an ADIF log for one band and prints the distinct base
// calls worked there in SSB, or the lines of one hand search over them.
#include <unistd.h>

#include <memory>
#include <string>

#include "CheckedStream.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "FileReader.h"
#include "Import.h"
#include "StandardStreams.h"
#include "TerminalProgress.h"

namespace vorantis::cli {
namespace {

// What the progress captions and messages call the log read from "-".
constexpr std::string_view kStandardInputCaption = "standard input";

ImportResult Import(const Options& options, ProgressSink& progress) {
  if (options.File != kStandardInputName)
    return ImportAdifFile(options.File, BandChoiceCode(options.Band), progress);
  ByteBuffer bytes;
  ImportResult unreadable;
  if (!ReadToEnd(STDIN_FILENO, bytes, unreadable.ErrorReason)) {
    unreadable.Status = ImportStatus::Unreadable;
    return unreadable;
  }
  return ImportAdifBytes(std::move(bytes), BandChoiceCode(options.Band), kStandardInputCaption,
                         progress);
}

std::string CannotRead(const Options& options, const std::string& reason) {
  if (options.File == kStandardInputName)
    return "Cannot read " + std::string(kStandardInputCaption) + ": " + reason;
  return CannotReadMessage(options.File, reason);
}

int Run(const Options& options, CheckedStream& out, CheckedStream& err) {
  std::unique_ptr<ProgressSink> progress;
  if (options.Progress || ::isatty(STDERR_FILENO))
    progress = std::make_unique<TerminalProgress>(err);
  else
    progress = std::make_unique<NullProgress>();

  ImportResult imported = Import(options, *progress);
  if (imported.Status == ImportStatus::Unreadable) {
    progress.reset();
    err.WriteLine(CannotRead(options, imported.ErrorReason));
    return kCannotRead;
  }

  SearchOutput found;
  if (options.Search != nullptr)
    found = RunHandSearch(options.Search->Id, imported.Index, imported.InputList.size(), *progress);
  progress.reset();  // ends the bar's line before anything else is printed

  out.WriteLines(options.Search != nullptr ? found.Lines : imported.InputList);
  out.Flush();  // the results come before the notes on standard error
  err.WriteLines(found.Trace);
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
  ReserveStandardDescriptors();
  CheckedStream out(stdout, "standard output");
  CheckedStream err(stderr, "standard error");
  const int status = Answer(ParseCommandLine(argc, argv), out, err);
  return FinishStandardStreams(status, out, err);
}
