// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorantis::testing {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Require(int result, const char* what) {
  if (result < 0) throw std::runtime_error(std::string(what) + " failed");
  return result;
}

// The descriptor the child gets as Target, opened before fork() so the
// child only has to dup2() it; -1 means the child closes Target.
int OutputDescriptor(Output kind, const fs::path& capture) {
  switch (kind) {
    case Output::Capture:
      // O_CLOEXEC, here and below, closes the opened descriptor at execv(); the copy that dup2()
      // makes does not carry the flag and stays open.
      return Require(::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
                     "open capture");
    case Output::Full:
      return Require(::open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full");
    case Output::Closed:
      return -1;
    case Output::ClosedPipe: {
      int ends[2];
      // Once the read end is closed the pipe has no reader, so a write raises SIGPIPE or, with
      // that signal ignored, fails with EPIPE.
      Require(::pipe2(ends, O_CLOEXEC), "pipe");
      ::close(ends[0]);
      return ends[1];
    }
  }
  return -1;
}

int InputDescriptor(const Streams& streams, const fs::path& dir) {
  switch (streams.In) {
    case Input::Null:
      return Require(::open("/dev/null", O_RDONLY | O_CLOEXEC), "open /dev/null");
    case Input::File:
      return Require(::open(streams.InputText.c_str(), O_RDONLY | O_CLOEXEC), "open input");
    case Input::Directory:
      return Require(::open(dir.c_str(), O_RDONLY | O_CLOEXEC), "open folder");
    case Input::Closed:
      return -1;
    case Input::Pipe: {
      // Written whole before the child starts: the pipe's buffer holds it.
      if (streams.InputText.size() > 60000) throw std::runtime_error("input too large for a pipe");
      int ends[2];
      Require(::pipe2(ends, O_CLOEXEC), "pipe");
      const std::string& text = streams.InputText;
      // Nobody reads yet, so a text larger than the pipe's buffer would block here for good. A
      // short write counts as a failure too.
      if (::write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("write to pipe failed");
      ::close(ends[1]);
      return ends[0];
    }
  }
  return -1;
}

// Runs in the child after fork(). It leaves through _exit(), so that the parent's exit handlers
// and buffered output are not run a second time. The statuses 126 (no such folder) and 127
// (program not started) reach the caller as if the program had returned them.
[[noreturn]] void StartChild(const std::vector<char*>& argv, const int (&fds)[3],
                             const fs::path& dir, bool ignoreSigpipe) {
  for (int target = 0; target < 3; ++target) {
    if (fds[target] < 0)
      ::close(target);
    else
      ::dup2(fds[target], target);
  }
  ::signal(SIGPIPE, ignoreSigpipe ? SIG_IGN : SIG_DFL);
  // execv() comes after this, so a relative program path is looked up from dir, while a relative
  // input file was opened from the caller's folder.
  if (::chdir(dir.c_str()) != 0) ::_exit(126);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

Outcome RunProgram(const std::string& Program, const std::vector<std::string>& Args,
                   const Streams& Streams, const fs::path& Dir) {
  std::vector<std::string> words{Program};
  words.insert(words.end(), Args.begin(), Args.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here on. execv() needs
  // the null pointer at the end.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const fs::path outFile = Dir / "captured-out";
  const fs::path errFile = Dir / "captured-err";
  // Without this, a stream that is not captured would return the text of an earlier run in the
  // same folder. A missing file reads as empty.
  fs::remove(outFile);
  fs::remove(errFile);
  const int fds[3] = {InputDescriptor(Streams, Dir), OutputDescriptor(Streams.Out, outFile),
                      OutputDescriptor(Streams.Err, errFile)};
  const pid_t child = Require(::fork(), "fork");
  if (child == 0) StartChild(argv, fds, Dir, Streams.IgnoreSigpipe);
  for (int fd : fds)
    if (fd >= 0) ::close(fd);

  int status = 0;
  // A signal handled by the parent can interrupt the wait, which is then started again.
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  Outcome outcome;
  // An exit with status 2 gives 2; an end by SIGKILL, signal 9, gives -9.
  outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  outcome.Out = Slurp(outFile);
  outcome.Err = Slurp(errFile);
  return outcome;
}

}  // namespace vorantis::testing
