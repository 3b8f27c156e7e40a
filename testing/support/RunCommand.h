// Running a program as a user would from the shell, for the tests of the
// command-line tool: arguments quoted, nothing on standard input, and what
// it writes to standard output and standard error collected byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorantis::testing {

struct CommandOutcome {
  int ExitCode = -1;  // -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Text quoted for the POSIX shell, so that it reaches the program as one
// argument whatever bytes it holds.
std::string ShellQuoted(std::string_view Text);

// Runs Program with Arguments, standard input from /dev/null.
CommandOutcome RunCommand(const std::string& Program, const std::vector<std::string>& Arguments);

}  // namespace vorantis::testing
