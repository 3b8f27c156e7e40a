// SPDX-License-Identifier: GPL-3.0-or-later
// The text form: the lines the window lists, one per line; notes and counts
// on standard error. Several files each get the lines of a run on that file
// alone, after a line "==> FILE <==" and with an empty line between files,
// as head(1) marks them.
#pragma once

#include <memory>

#include "Messages.h"
#include "Report.h"
#include "ResultWriter.h"

namespace vorantis::cli {

class TextReport : public Report {
 public:
  TextReport(const Options& Given, CheckedStream& Out, CheckedStream& Err);
  void BeginFile(const std::string& File) override;
  void Calls(const std::vector<std::string>& Calls) override;
  ResultSink& BeginSearch(const CallIndex& Index, bool Grouped) override;
  void EndSearch() override;
  void Stats(const ImportStats& Stats) override;
  void EndFile() override {}
  void CannotRead(const std::string& File, const std::string& Message) override;
  void End() override {}

 private:
  CheckedStream& out_;
  Messages messages_;
  bool headers_;
  bool quiet_;
  bool firstHeader_ = true;
  std::unique_ptr<ResultWriter> results_;
};

}  // namespace vorantis::cli
