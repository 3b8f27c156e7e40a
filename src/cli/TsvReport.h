// SPDX-License-Identifier: GPL-3.0-or-later
// The tab-separated form: one table for the run, after a header line. A list
// run, and a search without groups, has the columns "file" and "call", a
// search with groups "file", "group" (numbered from 1 in each file) and
// "call", a row for each call. A backslash, tab,
// line feed or carriage return in a value is written \\, \t, \n or \r.
// Notes and counts go to standard error as in the text form.
#pragma once

#include <memory>

#include "Messages.h"
#include "OutputBuffer.h"
#include "Report.h"

namespace vorantis::cli {

// Text as a value of a row.
std::string TsvValue(std::string_view Text);

class TsvReport : public Report {
 public:
  TsvReport(const Options& Given, CheckedStream& Out, CheckedStream& Err);
  ~TsvReport() override;
  void BeginFile(const std::string& File) override;
  void Calls(const std::vector<std::string>& Calls) override;
  ResultSink& BeginSearch(const CallIndex& Index, bool Grouped) override;
  void EndSearch() override;
  void Stats(const ImportStats& Stats) override;
  void EndFile() override {}
  void CannotRead(const std::string& File, const std::string& Message) override;
  void End() override {}

 private:
  class Rows;
  CheckedStream& out_;
  Messages messages_;
  bool quiet_;
  std::string file_;  // the file column, written
  std::unique_ptr<Rows> rows_;
};

}  // namespace vorantis::cli
