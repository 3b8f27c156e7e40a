/*
 * Builds one shell command line from quoted words, runs it through std::system() and reads back
 * what was written. Both output streams go to files in a scratch folder, which has to live until
 * they are read and is removed on return.
 */
#include "support/RunCommand.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace vorantis::testing {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::string ShellQuoted(std::string_view Text) {
  std::string quoted = "'";
  // No escape works inside single quotes, so each one closes the quoting, adds an escaped quote
  // and opens it again: it's becomes 'it'\''s'.
  for (char c : Text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

CommandOutcome RunCommand(const std::string& Program, const std::vector<std::string>& Arguments) {
  const TempDir scratch("run");
  const std::string out = scratch.Path("out");
  const std::string err = scratch.Path("err");
  std::string command = ShellQuoted(Program);
  for (const std::string& argument : Arguments) command.append(" ").append(ShellQuoted(argument));
  command.append(" </dev/null >").append(ShellQuoted(out));
  command.append(" 2>").append(ShellQuoted(err));

  const int status = std::system(command.c_str());
  CommandOutcome outcome;
  if (status != -1 && WIFEXITED(status)) outcome.ExitCode = WEXITSTATUS(status);
  outcome.Out = ReadAll(out);
  outcome.Err = ReadAll(err);
  return outcome;
}

}  // namespace vorantis::testing
