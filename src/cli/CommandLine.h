// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of vorantis-cli: what it asks for, or why it is wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "HandSearch.h"

namespace vorantis::cli {

// FILE "-" reads the log from standard input.
inline constexpr std::string_view kStandardInputName = "-";

enum class Format { Text, Json, Tsv };

// Whether the progress bar is drawn: Auto draws it on a terminal that can
// redraw a line in place.
enum class ProgressBar { Auto, Always, Never };

struct Options {
  int Band = -1;                           // index into kBandChoices
  const HandSearchInfo* Search = nullptr;  // none: list the imported calls
  std::vector<std::string> Files;
  Format Output = Format::Text;
  ProgressBar Bar = ProgressBar::Auto;
  bool Quiet = false;  // no bar and no notes on standard error
  bool Stats = false;
};

enum class Request { Run, Help, Version, Wrong };

struct CommandLine {
  Request What = Request::Run;
  Options Given;  // for Run
  // Help: the help text; Version: the version text; Wrong: the message,
  // every line beginning with the program's name, ready for standard error.
  std::string Text;
};

CommandLine ParseCommandLine(int Argc, const char* const* Argv);

}  // namespace vorantis::cli
