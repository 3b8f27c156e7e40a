// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "Import.h"

namespace vorantis::cli {
namespace {

struct Words {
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

CommandLine Wrong(const std::string& message) {
  return {
      Request::Wrong, {}, "vorantis-cli: " + message + "\nRun 'vorantis-cli --help' for usage.\n"};
}

void Describe(CLI::App& app, Words& words) {
  app.description(
      "Imports an ADIF log, keeps the contacts made on one band in single sideband (SSB, LSB, "
      "USB) and prints the distinct base calls, one per line, in the order of their first "
      "contact. With --search it prints the lines of one hand search over those calls instead; "
      "groups end with a line \"------\".");
  app.add_option("--band", words.Band, "Band to keep: 40M, 75M (logged as 80M) or 160M")
      ->required();
  app.add_option("--search", words.Search, "Hand to look for: " + SearchNames());
  app.add_flag("--progress", words.Progress,
               "Draw a progress bar on standard error (automatic when it is a terminal)");
  app.add_flag("--stats", words.Stats,
               "After the run, print the import's counts on standard error");
  app.set_version_flag("--version", "vorantis-cli " VORANTIS_VERSION,
                       "Print the program's name and version and exit");
  app.add_option("FILE", words.File, "The ADIF log (.adi or .adif); - reads standard input")
      ->required();
  app.footer(
      "Examples:\n"
      "  vorantis-cli --band 40M mylog.adi\n"
      "  vorantis-cli --band 75m --search royal-flushes --stats mylog.adi\n"
      "  zcat mylog.adi.gz | vorantis-cli --band 160M -\n\n"
      "For royal-flushes the trace lines (calls whose suffix begins with CA) go to standard "
      "error.\n\n"
      "Exit status:\n"
      "  0  success, also for a log without matching contacts\n"
      "  1  the file cannot be read\n"
      "  2  wrong command line\n"
      "  3  standard output or standard error cannot be written (a full disk, a closed\n"
      "     descriptor); a reader that stops early, as in '| head -1', is no error");
}

// The words in the order the parser wants them (last first). "--search="
// would make the parser take the next word as the value; it is split so the
// empty value stays empty and is refused like "--search ''".
std::vector<std::string> ParserWords(int argc, const char* const* argv) {
  std::vector<std::string> words;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--") options = false;
    if (options && word.size() > 3 && word.starts_with("--") && word.ends_with('=')) {
      words.push_back(word.substr(0, word.size() - 1));
      words.emplace_back();
    } else {
      words.push_back(word);
    }
  }
  std::reverse(words.begin(), words.end());
  return words;
}

bool IsOption(const std::string& word) {
  return word.size() > 1 && word.front() == '-';
}

// Words before "--": only there can a word be an option.
std::vector<std::string> OptionWords(int argc, const char* const* argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) words.emplace_back(argv[i]);
  return words;
}

// What the parser could not place: an unknown option, or a second FILE.
std::optional<std::string> Leftover(const CLI::App& app,
                                    const std::vector<std::string>& optionWords,
                                    const std::string& file) {
  std::optional<std::string> extra;
  for (const std::string& word : app.remaining()) {
    if (word == "--") continue;
    const bool option = IsOption(word) && std::find(optionWords.begin(), optionWords.end(), word) !=
                                              optionWords.end();
    if (!option) {
      if (!extra) extra = "unexpected argument \"" + word + "\": give one FILE";
      continue;
    }
    std::string message = "unknown option \"" + word + "\"";
    // A dash-led word in place of a missing FILE that does not look like an
    // option (-log.adi, not -V or --bnd), or any that names an existing file,
    // was most likely meant as the log.
    const bool looksLikeFile = word.size() > 2 && !word.starts_with("--");
    std::error_code ignored;
    if ((file.empty() && looksLikeFile) || std::filesystem::exists(word, ignored))
      message += "\nTo read a file whose name begins with \"-\", write \"-- " + word +
                 "\" or \"./" + word + "\".";
    return message;
  }
  return extra;
}

CommandLine Check(const Words& words, bool searchGiven) {
  CommandLine line;
  line.Given.Band = FindBandChoice(words.Band);
  if (line.Given.Band < 0)
    return Wrong("unknown band \"" + words.Band + "\": choose 40M, 75M or 160M");
  if (searchGiven) {
    if (words.Search.empty()) return Wrong("empty search name: choose " + SearchNames());
    line.Given.Search = FindSearch(words.Search);
    if (line.Given.Search == nullptr)
      return Wrong("unknown search \"" + words.Search + "\": choose " + SearchNames());
  }
  line.Given.File = words.File;
  line.Given.Progress = words.Progress;
  line.Given.Stats = words.Stats;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(int Argc, const char* const* Argv) {
  CLI::App app{"", "vorantis-cli"};
  // A path such as /logs/my.adi names a file on Windows too, not an option.
  app.allow_windows_style_options(false);
  Words words;
  Describe(app, words);
  // Unknown words are collected instead of refused at once, so the message
  // can name them even when a required option looks missing because of them.
  app.allow_extras();
  const std::vector<std::string> optionWords = OptionWords(Argc, Argv);
  try {
    app.parse(ParserWords(Argc, Argv));
  } catch (const CLI::CallForHelp&) {
    return {Request::Help, {}, app.help()};
  } catch (const CLI::CallForVersion& version) {
    return {Request::Version, {}, std::string(version.what()) + "\n"};
  } catch (const CLI::RequiredError& error) {
    return Wrong(Leftover(app, optionWords, words.File).value_or(error.what()));
  } catch (const CLI::ParseError& error) {
    return Wrong(error.what());
  }
  if (const auto leftover = Leftover(app, optionWords, words.File)) return Wrong(*leftover);
  return Check(words, app.count("--search") > 0);
}

}  // namespace vorantis::cli
