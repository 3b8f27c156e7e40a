// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextReport.h"

namespace vorantis::cli {

// Writes calls and search lines to out_ as they stand and hands notes and counts to messages_,
// flushing out_ before each message so that the two keep their order on a shared terminal.
// EndSearch needs the ResultWriter that BeginSearch made.
TextReport::TextReport(const Options& Given, CheckedStream& Out, CheckedStream& Err)
    : out_(Out),
      messages_(Err, Given.Files.size() > 1),
      headers_(Given.Files.size() > 1),
      quiet_(Given.Quiet) {}

void TextReport::BeginFile(const std::string& File) {
  messages_.SetFile(DisplayName(File));
  if (!headers_) return;
  // Written before a header, not after a file, so nothing trails the last one.
  if (!firstHeader_) out_.Write("\n");
  firstHeader_ = false;
  out_.WriteLine("==> " + DisplayName(File) + " <==");
}

void TextReport::Calls(const std::vector<std::string>& Calls) {
  out_.WriteLines(Calls);
}

ResultSink& TextReport::BeginSearch(const CallIndex& Index, bool) {
  results_ = std::make_unique<ResultWriter>(Index, out_);
  return *results_;
}

void TextReport::EndSearch() {
  results_->Flush();
  // The results come before the notes about them.
  out_.Flush();
  // The trace belongs to results_, so it is read before the reset.
  if (!quiet_) messages_.AboutFile(results_->Trace());
  results_.reset();
}

void TextReport::Stats(const ImportStats& Stats) {
  out_.Flush();
  messages_.AboutFile(FormatImportStats(Stats));
}

void TextReport::CannotRead(const std::string&, const std::string& Message) {
  out_.Flush();
  messages_.Say(Message);
}

}  // namespace vorantis::cli
