// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordList.h"

#include "adif/AdifRecords.h"
#include "adif/LineCounter.h"
#include "adif/RecordScanner.h"

namespace vorantis {
namespace {

// Cuts a log held in memory into one text per record and counts its lines. AssembleRecords passes
// the text up to Ctrl-Z to the scanner, which reports records to the collector; the collector
// appends each text straight to the RecordList through a reference. CountLines cuts its input with
// the same call, so both work on the same bytes.
class RecordCollector : public internal::RecordSink {
 public:
  RecordCollector(const char* text, std::vector<std::string>& texts)
      : recordBegin_(text), texts_(texts) {}
  void OnRecord(const internal::RecordSpan& record) override {
    // The whole text is at hand: the record's text begins just after the
    // record before, its lead (what comes before its first "<") included.
    const char* end = record.Bytes.data() + record.Bytes.size();
    MakeRecordText(std::string_view(recordBegin_, static_cast<std::size_t>(end - recordBegin_)),
                   texts_.emplace_back());
    recordBegin_ = end;
  }

 private:
  const char* recordBegin_;
  std::vector<std::string>& texts_;
};

}  // namespace

std::string_view RecordList::Body(std::size_t I) const {
  return std::string_view(texts_[I]).substr(0, texts_[I].size() - 1);
}

bool AssembleRecords(std::string_view FileBytes, RecordList& Records, ProgressSink& Progress) {
  Records.texts_.clear();
  const std::string_view text = UpToCtrlZ(FileBytes);
  internal::RecordScanner scanner;
  RecordCollector collector(text.data(), Records.texts_);
  scanner.Scan(text.data(), text.size(), true, collector);
  // The scan is over before the first step is reported, so a cancelled run returns false but
  // leaves the list filled.
  for (std::size_t line = 0; line < scanner.Lines(); ++line) {
    Progress.StepIt();
    if (Progress.Cancelled()) return false;
  }
  return true;
}

std::size_t CountLines(std::string_view FileBytes) {
  LineCounter counter;
  counter.Add(UpToCtrlZ(FileBytes));
  return counter.Total();
}

}  // namespace vorantis
