// vorantis-cli: imports an ADIF log for one band and prints the distinct base
// calls worked there in SSB, or the lines of one hand search over them.
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FileReader.h"
#include "HandSearch.h"
#include "Import.h"
#include "TerminalProgress.h"

namespace vorantis::cli {
namespace {

constexpr int kUsageError = 2;
constexpr int kReadError = 1;

struct Options {
  std::string Band;
  std::string Search;
  std::string File;
  bool Progress = false;
  bool Stats = false;
};

std::string SearchNames() {
  std::string names;
  for (const HandSearchInfo& info : kHandSearches) {
    if (!names.empty()) names += ", ";
    names += info.Name;
  }
  return names;
}

const HandSearchInfo* FindSearch(const std::string& name) {
  for (const HandSearchInfo& info : kHandSearches)
    if (info.Name == name) return &info;
  return nullptr;
}

void WriteLines(std::FILE* out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
  }
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "vorantis-cli: %s\nRun 'vorantis-cli --help' for usage.\n", message.c_str());
  return kUsageError;
}

void Describe(CLI::App& app, Options& options) {
  app.description(
      "Imports an ADIF log, keeps the contacts made on one band in single sideband (SSB, LSB, "
      "USB) and prints the distinct base calls, one per line, in the order of their first "
      "contact. With --search it prints the lines of one hand search over those calls instead; "
      "groups end with a line \"------\".");
  app.add_option("--band", options.Band, "Band to keep: 40M, 75M (logged as 80M) or 160M")
      ->required();
  app.add_option("--search", options.Search, "Hand to look for: " + SearchNames());
  app.add_flag("--progress", options.Progress,
               "Draw a progress bar on standard error (automatic when it is a terminal)");
  app.add_flag("--stats", options.Stats,
               "After the run, print the import's counts on standard error");
  app.add_option("FILE", options.File, "The ADIF log (.adi or .adif)")->required();
  app.footer(
      "Examples:\n"
      "  vorantis-cli --band 40M mylog.adi\n"
      "  vorantis-cli --band 75m --search royal-flushes --stats mylog.adi\n\n"
      "Exit status: 0 on success (also for a log without matching contacts), 1 when the file "
      "cannot be read, 2 for a wrong command line. For royal-flushes the trace lines (calls "
      "whose suffix begins with CA) go to standard error.");
}

int Run(const Options& options) {
  const int band = FindBandChoice(options.Band);
  if (band < 0) return UsageError("unknown band \"" + options.Band + "\": choose 40M, 75M or 160M");
  const HandSearchInfo* search = nullptr;
  if (!options.Search.empty()) {
    search = FindSearch(options.Search);
    if (search == nullptr)
      return UsageError("unknown search \"" + options.Search + "\": choose " + SearchNames());
  }

  std::unique_ptr<ProgressSink> progress;
  if (options.Progress || ::isatty(STDERR_FILENO))
    progress = std::make_unique<TerminalProgress>(stderr);
  else
    progress = std::make_unique<NullProgress>();

  ImportResult imported = ImportAdifFile(options.File, BandChoiceCode(band), *progress);
  if (imported.Status == ImportStatus::Unreadable) {
    progress.reset();
    std::fprintf(stderr, "%s\n", CannotReadMessage(options.File, imported.ErrorReason).c_str());
    return kReadError;
  }

  SearchOutput found;
  if (search != nullptr)
    found = RunHandSearch(search->Id, imported.Index, imported.InputList.size(), *progress);
  progress.reset();  // ends the bar's line before anything else is printed

  WriteLines(stdout, search != nullptr ? found.Lines : imported.InputList);
  std::fflush(stdout);
  WriteLines(stderr, found.Trace);
  if (options.Stats) std::fprintf(stderr, "%s\n", FormatImportStats(imported.Stats).c_str());
  return 0;
}

}  // namespace
}  // namespace vorantis::cli

int main(int argc, char** argv) {
  using namespace vorantis::cli;
  CLI::App app{"", "vorantis-cli"};
  Options options;
  Describe(app, options);
#ifdef _WIN32
  // The same bytes as on other systems: lines end in a bare line feed, and a
  // path such as /logs/my.adi names a file, not a Windows-style option.
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  app.allow_windows_style_options(false);
#endif
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }
  return Run(options);
}
