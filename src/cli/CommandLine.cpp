// SPDX-License-Identifier: GPL-3.0-or-later
// The options follow the GNU conventions (long options and unique
// abbreviations of them, "--name=value", bundled short options, "--" before
// file names, options after file names). The parser is the program's own so
// that every message is in its words and the same on every system.
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "Import.h"
#include "Text.h"
#include "Usage.h"

namespace vorantis::cli {
namespace {

enum class Key { Band, Search, Stats, Format, Progress, NoProgress, Quiet, Help, Version };

struct OptionInfo {
  Key Id;
  char Short;  // 0: none
  std::string_view Long;
  std::string_view Value;  // the placeholder; empty: takes no value
};

constexpr std::array<OptionInfo, 9> kOptions{{
    {Key::Band, 'b', "band", "BAND"},
    {Key::Search, 's', "search", "NAME"},
    {Key::Stats, 0, "stats", ""},
    {Key::Format, 0, "format", "FORMAT"},
    {Key::Progress, 0, "progress", ""},
    {Key::NoProgress, 0, "no-progress", ""},
    {Key::Quiet, 'q', "quiet", ""},
    {Key::Help, 'h', "help", ""},
    {Key::Version, 'V', "version", ""},
}};

constexpr std::array<std::pair<std::string_view, Format>, 3> kFormats{{
    {"text", Format::Text},
    {"json", Format::Json},
    {"tsv", Format::Tsv},
}};

std::string SearchNames() {
  std::string names;
  for (std::size_t i = 0; i < kHandSearches.size(); ++i) {
    if (i > 0) names += i + 1 == kHandSearches.size() ? " or " : ", ";
    names += kHandSearches[i].Name;
  }
  return names;
}

const std::string kBandNames = BandChoiceList(" (also called %)");
const std::string kFormatNames = "text, json or tsv";

CommandLine Wrong(const std::string& message) {
  std::string text;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = message.find('\n', start);
    text += std::string(kProgramName) + ": " + message.substr(start, end - start) + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  text += std::string(kProgramName) + ": " + std::string(kUsageHint) + "\n";
  return {Request::Wrong, {}, text};
}

// A word of the command line as a message shows it: quoted, its control
// characters escaped as in a file name.
std::string Quoted(std::string_view word) {
  std::string quoted(1, '"');
  return quoted.append(ShownName(word)).append(1, '"');
}

// What the words have asked for so far.
struct Given {
  std::optional<std::string> Band, Search, Format;
  Options Flags;
  std::optional<Request> Answer;  // --help or --version, the first given
};

// Whether two values of an option name the same choice: in any letter case,
// and for a band by either of its names (75M and 80M). Unknown values are
// compared as words, and told apart later.
bool SameChoice(Key key, std::string_view a, std::string_view b) {
  if (SameTextIgnoringCase(a, b)) return true;
  return key == Key::Band && FindBandChoice(a) >= 0 && FindBandChoice(a) == FindBandChoice(b);
}

// Sets an option that takes a value; giving it again with a value that
// means another choice is a mistake, since which one was meant is unclear.
// The value given first is kept.
std::optional<std::string> SetValue(std::optional<std::string>& slot, const OptionInfo& option,
                                    std::string_view value) {
  if (slot && !SameChoice(option.Id, *slot, value))
    return "--" + std::string(option.Long) + " given twice (" + Quoted(*slot) + " and " +
           Quoted(value) + "): give it once";
  if (!slot) slot = std::string(value);
  return std::nullopt;
}

std::optional<std::string> Apply(Given& given, const OptionInfo& option, std::string_view value) {
  switch (option.Id) {
    case Key::Band:
      return SetValue(given.Band, option, value);
    case Key::Search:
      return SetValue(given.Search, option, value);
    case Key::Format:
      return SetValue(given.Format, option, value);
    case Key::Stats:
      given.Flags.Stats = true;
      break;
    case Key::Progress:
      given.Flags.Bar = ProgressBar::Always;
      break;
    case Key::NoProgress:
      given.Flags.Bar = ProgressBar::Never;
      break;
    case Key::Quiet:
      given.Flags.Quiet = true;
      break;
    case Key::Help:
      if (!given.Answer) given.Answer = Request::Help;
      break;
    case Key::Version:
      if (!given.Answer) given.Answer = Request::Version;
      break;
  }
  return std::nullopt;
}

std::string NeedsValue(const OptionInfo& option) {
  std::string message = "--" + std::string(option.Long) + " needs a " + std::string(option.Value);
  if (option.Id == Key::Band) message += ": " + kBandNames;
  if (option.Id == Key::Search) message += ": " + SearchNames();
  if (option.Id == Key::Format) message += ": " + kFormatNames;
  return message;
}

// A dash-led word that names an existing file, or that looks like a file
// name rather than an option (-log.adi, not -x or --bnd), was most likely
// meant as a log.
std::string UnknownOption(std::string_view word) {
  std::string message = "unknown option " + Quoted(word);
  std::error_code ignored;
  const bool looksLikeFile =
      word.size() > 2 && !word.starts_with("--") && word.find('.') != std::string_view::npos;
  if (looksLikeFile || std::filesystem::exists(std::string(word), ignored))
    message += "\nto read a file whose name begins with \"-\", write \"-- " + ShownName(word) +
               "\" or \"./" + ShownName(word) + "\"";
  return message;
}

// The long option a word names, in full or by a unique beginning.
std::optional<std::string> FindLong(std::string_view name, const OptionInfo*& found) {
  std::vector<const OptionInfo*> matches;
  for (const OptionInfo& option : kOptions) {
    if (option.Long == name) {
      found = &option;
      return std::nullopt;
    }
    if (!name.empty() && option.Long.starts_with(name)) matches.push_back(&option);
  }
  if (matches.empty()) return UnknownOption("--" + std::string(name));
  if (matches.size() == 1) {
    found = matches.front();
    return std::nullopt;
  }
  std::string message = "option " + Quoted("--" + std::string(name)) + " is ambiguous: ";
  for (std::size_t i = 0; i < matches.size(); ++i)
    message += (i == 0 ? "--" : " or --") + std::string(matches[i]->Long);
  return message;
}

class Parser {
 public:
  Parser(int argc, const char* const* argv) : argv_(argv + 1, argv + std::max(argc, 1)) {}

  // The first mistake, if any; the words are all read all the same, so that
  // --help or --version anywhere is still answered.
  std::optional<std::string> Read(Given& given) {
    std::optional<std::string> mistake;
    bool options = true;
    for (next_ = 0; next_ < argv_.size();) {
      const std::string_view word = argv_[next_++];
      std::optional<std::string> wrong;
      if (options && word == "--")
        options = false;
      else if (options && word.starts_with("--"))
        wrong = ReadLong(given, word.substr(2));
      else if (options && word.size() > 1 && word.front() == '-')
        wrong = ReadShort(given, word);
      else
        given.Flags.Files.emplace_back(word);
      if (wrong && !mistake) mistake = wrong;
    }
    return mistake;
  }

 private:
  std::optional<std::string> ReadLong(Given& given, std::string_view word) {
    const std::size_t equals = word.find('=');
    const OptionInfo* option = nullptr;
    if (auto wrong = FindLong(word.substr(0, equals), option)) return wrong;
    if (option->Value.empty()) {
      if (equals != std::string_view::npos)
        return "--" + std::string(option->Long) + " takes no value";
      return Apply(given, *option, "");
    }
    if (equals != std::string_view::npos) return Apply(given, *option, word.substr(equals + 1));
    if (next_ == argv_.size()) return NeedsValue(*option);
    return Apply(given, *option, argv_[next_++]);
  }

  std::optional<std::string> ReadShort(Given& given, std::string_view word) {
    for (std::size_t i = 1; i < word.size(); ++i) {
      const auto option = std::find_if(kOptions.begin(), kOptions.end(),
                                       [&](const OptionInfo& s) { return s.Short == word[i]; });
      if (option == kOptions.end())
        return i == 1 ? UnknownOption(word) : UnknownOption(std::string{'-', word[i]});
      if (option->Value.empty()) {
        if (auto wrong = Apply(given, *option, "")) return wrong;
        continue;
      }
      // The rest of the word is the value ("-b40M"), else the next word.
      if (i + 1 < word.size()) return Apply(given, *option, word.substr(i + 1));
      if (next_ == argv_.size()) return NeedsValue(*option);
      return Apply(given, *option, argv_[next_++]);
    }
    return std::nullopt;
  }

  std::vector<std::string_view> argv_;
  std::size_t next_ = 0;
};

std::optional<std::string> Check(const Given& given, Options& options) {
  if (!given.Band) return "--band is required: " + kBandNames;
  options.Band = FindBandChoice(*given.Band);
  if (options.Band < 0) return "unknown band " + Quoted(*given.Band) + ": choose " + kBandNames;
  if (given.Search) {
    if (given.Search->empty()) return "empty search name: choose " + SearchNames();
    for (const HandSearchInfo& info : kHandSearches)
      if (SameTextIgnoringCase(info.Name, *given.Search)) options.Search = &info;
    if (options.Search == nullptr)
      return "unknown search " + Quoted(*given.Search) + ": choose " + SearchNames();
  }
  if (given.Format) {
    const auto format = std::find_if(kFormats.begin(), kFormats.end(), [&](const auto& f) {
      return SameTextIgnoringCase(f.first, *given.Format);
    });
    if (format == kFormats.end())
      return "unknown format " + Quoted(*given.Format) + ": choose " + kFormatNames;
    options.Output = format->second;
  }
  if (options.Files.empty()) return "no FILE given: name an ADIF log, or - for standard input";
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(int Argc, const char* const* Argv) {
  Given given;
  Parser parser(Argc, Argv);
  const std::optional<std::string> mistake = parser.Read(given);
  if (given.Answer == Request::Help) return {Request::Help, {}, HelpText()};
  if (given.Answer == Request::Version) return {Request::Version, {}, VersionText()};
  if (mistake) return Wrong(*mistake);
  CommandLine line;
  line.Given = given.Flags;
  if (const auto wrong = Check(given, line.Given)) return Wrong(*wrong);
  return line;
}

}  // namespace vorantis::cli
