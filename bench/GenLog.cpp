// SPDX-License-Identifier: GPL-3.0-or-later
// gen-log: writes a realistic ADIF log of any size for the benchmarks. The
// same contact count and variant always give the same bytes.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "LogGenerator.h"

namespace {

// Turns the command line into a LogShape and an output name, then has the generator write the log.
// Options are read left to right, and nothing is written until all of them are accepted, so a bad
// option leaves an existing file as it was. The log goes out chunk by chunk, through a callback to
// standard output or through WriteLogFile to a named file. The exit code is 0 on success or after
// the help text, 1 when writing fails and 2 for a bad command line.
constexpr int kUsageError = 2;

void PrintUsage(std::FILE* out) {
  std::fputs(
      "Usage: gen-log [--contacts N] [--variant N] [--dense] [--output FILE]\n"
      "\n"
      "Writes a realistic ADIF log: a header, then one well-formed record per contact\n"
      "(CR LF lines), about 40% of them on 40M in SSB, LSB or USB, with many repeat\n"
      "contacts. The same options always give the same file.\n"
      "\n"
      "  -n, --contacts N   number of contacts (default 100000; suffixes k and M allowed,\n"
      "                     as in 10k or 1M)\n"
      "  -v, --variant N    which of many different logs of that size (default 1)\n"
      "  -d, --dense        one contact per line, 39% of them 40M SSB, from hundreds of\n"
      "                     thousands of calls (a quarter portable or with a prefix)\n"
      "  -o, --output FILE  where to write it (default, or \"-\": standard output)\n"
      "  -h, --help         show this text\n",
      out);
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "gen-log: %s\n", message.c_str());
  PrintUsage(stderr);
  return kUsageError;
}

// A count such as 250000, 10k or 1M.
bool ParseCount(std::string_view text, std::uint64_t& value) {
  std::uint64_t multiplier = 1;
  if (!text.empty() && (text.back() == 'k' || text.back() == 'K')) {
    multiplier = 1000;
    text.remove_suffix(1);
  } else if (!text.empty() && (text.back() == 'm' || text.back() == 'M')) {
    multiplier = 1000000;
    text.remove_suffix(1);
  }
  // A lone suffix such as k leaves nothing by now and is no count.
  if (text.empty()) return false;
  // For an unsigned type from_chars takes digits alone, with no sign or leading space, and stops
  // at the first other character. Asking that it stops at the end of the text refuses 10x and 1kk;
  // 10k arrives here as 10 and becomes 10000.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value *= multiplier;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  vorantis::bench::LogShape shape;
  std::string output = "-";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      PrintUsage(stdout);
      return 0;
    }
    if (arg == "-d" || arg == "--dense") {
      shape.Style = vorantis::bench::LogStyle::Dense;
      continue;
    }
    const bool takesValue = arg == "-n" || arg == "--contacts" || arg == "-v" ||
                            arg == "--variant" || arg == "-o" || arg == "--output";
    if (!takesValue) return UsageError("unknown option \"" + std::string(arg) + "\"");
    if (i + 1 >= argc) return UsageError("option " + std::string(arg) + " needs a value");
    // Steps past the value, which is taken as it stands even when it starts with a dash, as in -o
    // -.
    const std::string_view value = argv[++i];
    if (arg == "-o" || arg == "--output") {
      output = value;
      continue;
    }
    std::uint64_t number = 0;
    if (!ParseCount(value, number))
      return UsageError("\"" + std::string(value) + "\" is not a count for " + std::string(arg));
    if (arg == "-n" || arg == "--contacts")
      shape.Contacts = static_cast<std::size_t>(number);
    else
      shape.Variant = number;
  }

  if (output == "-") {
    const bool written = vorantis::bench::WriteLog(shape, [](std::string_view chunk) {
      return std::fwrite(chunk.data(), 1, chunk.size(), stdout) == chunk.size();
    });
    // Part of the text may still sit in the stdio buffer, so a full disk can show up only in this
    // flush.
    if (!written || std::fflush(stdout) != 0) {
      std::fprintf(stderr, "gen-log: cannot write to standard output: %s\n", std::strerror(errno));
      return 1;
    }
    return 0;
  }
  std::string reason;
  if (!vorantis::bench::WriteLogFile(shape, output, reason)) {
    std::fprintf(stderr, "gen-log: cannot write \"%s\": %s\n", output.c_str(), reason.c_str());
    return 1;
  }
  return 0;
}
