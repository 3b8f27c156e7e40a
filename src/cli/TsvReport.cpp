// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsvReport.h"

namespace vorantis::cli {

// Writes one table for the run: the constructor puts out the header, and each call becomes a row
// that begins with the escaped file name BeginFile stored. A search streams its rows through Rows,
// made by BeginSearch and dropped by EndSearch, which first passes on the trace lines it
// collected.
std::string TsvValue(std::string_view Text) {
  std::string value;
  value.reserve(Text.size());
  for (const char c : Text) {
    switch (c) {
      case '\\':
        // Doubling the backslash keeps a real tab, written \t, apart from a backslash followed by
        // the letter t, written \\t.
        value += "\\\\";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\r':
        value += "\\r";
        break;
      default:
        value += c;
    }
  }
  return value;
}

// A search's rows, written as the calls are found.
class TsvReport::Rows : public ResultSink {
 public:
  // File must be escaped already, and it must outlive this object, which keeps only a reference.
  Rows(const CallIndex& Index, CheckedStream& Out, const std::string& File, bool Grouped)
      : index_(Index), out_(Out), file_(File), grouped_(Grouped) {}

  void AddCall(std::size_t Entry) override {
    out_.Append(file_);
    out_.Append("\t");
    if (grouped_) {
      out_.Append(std::to_string(group_));
      out_.Append("\t");
    }
    out_.Append(TsvValue(index_.FullCall(Entry)));
    out_.Append("\n");
  }
  // Rows after the first separator carry group 2. A separator after the last group adds no row.
  void AddSeparator() override { ++group_; }
  void AddTrace(std::string_view Line) override { trace_.emplace_back(Line); }
  // Lets a search end early once its output can no longer be written.
  bool Stopped() const override { return out_.Failed(); }

  void Flush() { out_.Flush(); }
  const std::vector<std::string>& Trace() const { return trace_; }

 private:
  const CallIndex& index_;
  OutputBuffer out_;
  const std::string& file_;
  bool grouped_;
  std::size_t group_ = 1;
  std::vector<std::string> trace_;
};

TsvReport::TsvReport(const Options& Given, CheckedStream& Out, CheckedStream& Err)
    : out_(Out), messages_(Err, Given.Files.size() > 1), quiet_(Given.Quiet) {
  // The caller must pass BeginSearch the same ListsGroups answer, or rows and header would differ
  // in their number of columns.
  const bool grouped = Given.Search != nullptr && ListsGroups(Given.Search->Id);
  out_.WriteLine(grouped ? "file\tgroup\tcall" : "file\tcall");
}

// Defined here because unique_ptr needs the complete Rows to delete it.
TsvReport::~TsvReport() = default;

void TsvReport::BeginFile(const std::string& File) {
  messages_.SetFile(DisplayName(File));
  file_ = TsvValue(File);
}

void TsvReport::Calls(const std::vector<std::string>& Calls) {
  OutputBuffer buffer(out_);
  for (const std::string& call : Calls) {
    buffer.Append(file_);
    buffer.Append("\t");
    buffer.Append(TsvValue(call));
    buffer.Append("\n");
  }
}

ResultSink& TsvReport::BeginSearch(const CallIndex& Index, bool Grouped) {
  rows_ = std::make_unique<Rows>(Index, out_, file_, Grouped);
  return *rows_;
}

void TsvReport::EndSearch() {
  rows_->Flush();
  out_.Flush();
  if (!quiet_) messages_.AboutFile(rows_->Trace());
  rows_.reset();
}

void TsvReport::Stats(const ImportStats& Stats) {
  out_.Flush();
  messages_.AboutFile(FormatImportStats(Stats));
}

void TsvReport::CannotRead(const std::string&, const std::string& Message) {
  out_.Flush();
  messages_.Say(Message);
}

}  // namespace vorantis::cli
