// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program (vorantis-cli) in a child process, as a shell script would,
// with its standard descriptors set up as scripts leave them: files, pipes,
// /dev/full, or closed. Arguments reach it as they are: no shell, no quoting.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorantis::testing {

enum class Input {
  Null,       // </dev/null
  File,       // <FILE (Streams::InputText names it)
  Pipe,       // from a pipe that delivers Streams::InputText, then ends
  Directory,  // <DIR, the run's folder
  Closed,     // <&-
};

enum class Output {
  Capture,     // into a file, read back into the outcome
  Full,        // >/dev/full
  Closed,      // >&-
  ClosedPipe,  // a pipe whose reader has already gone
};

struct Streams {
  Input In = Input::Null;
  std::string InputText;
  Output Out = Output::Capture;
  Output Err = Output::Capture;
  // SIGPIPE ignored, as some parents leave it; then writes fail with EPIPE.
  bool IgnoreSigpipe = false;
};

struct Outcome {
  // The exit status, or minus the signal that ended the program.
  int Status = 0;
  std::string Out;
  std::string Err;
};

// Runs the program with Args in the folder Dir (which also holds the
// captured output).
Outcome RunProgram(const std::string& Program, const std::vector<std::string>& Args,
                   const Streams& Streams, const std::filesystem::path& Dir);

}  // namespace vorantis::testing
