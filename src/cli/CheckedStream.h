// SPDX-License-Identifier: GPL-3.0-or-later
// Writing to standard output or standard error without losing a failure: a
// full disk or a closed descriptor must end the run with an error, never with
// a cut-off output and a success code.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vorantis::cli {

class CheckedStream {
 public:
  // Name is how messages call the stream ("standard output").
  CheckedStream(std::FILE* File, std::string_view Name) : file_(File), name_(Name) {}
  CheckedStream(const CheckedStream&) = delete;
  CheckedStream& operator=(const CheckedStream&) = delete;

  // Once a write has failed, later ones are skipped: the output is lost anyway.
  void Write(std::string_view Text);
  void WriteLine(std::string_view Line);
  // Each line followed by a line feed, gathered into blocks.
  void WriteLines(const std::vector<std::string>& Lines);
  void Flush();
  // Flushes and closes the stream, which catches a failure that only the
  // last write or the close itself reports. Nothing is written after it.
  void Close();

  bool Failed() const { return error_ != 0; }
  // The errno of the first failure, 0 while there is none.
  int Error() const { return error_; }
  const std::string& Name() const { return name_; }

 private:
  void Check(bool Ok);
  std::FILE* file_;
  std::string name_;
  int error_ = 0;
};

}  // namespace vorantis::cli
