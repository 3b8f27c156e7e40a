// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of vorantis-cli: what it asks for, or why it is wrong.
#pragma once

#include <string>

#include "HandSearch.h"

namespace vorantis::cli {

// FILE "-" reads the log from standard input.
inline constexpr std::string_view kStandardInputName = "-";

struct Options {
  int Band = -1;                           // index into kBandChoices
  const HandSearchInfo* Search = nullptr;  // none: list the imported calls
  std::string File;
  bool Progress = false;
  bool Stats = false;
};

enum class Request { Run, Help, Version, Wrong };

struct CommandLine {
  Request What = Request::Run;
  Options Given;  // for Run
  // Help: the help text; Version: the version line; Wrong: the message,
  // ending in a newline, ready for standard error.
  std::string Text;
};

CommandLine ParseCommandLine(int Argc, const char* const* Argv);

}  // namespace vorantis::cli
