#include "AdifRecords.h"

#include <cstring>

#include "StrFunct.h"

namespace vorantis {
namespace {

constexpr char kCtrlZ = 26;
constexpr std::string_view kEndOfRecord = "<EOR>";

std::string_view UpToCtrlZ(std::string_view bytes) {
  const void* stop = std::memchr(bytes.data(), kCtrlZ, bytes.size());
  if (stop == nullptr) return bytes;
  return bytes.substr(0, static_cast<const char*>(stop) - bytes.data());
}

bool EndsWithEndOfRecord(const std::string& text, std::size_t recordBegin, std::size_t end) {
  if (end - recordBegin < kEndOfRecord.size()) return false;
  return SameTextIgnoringCase(std::string_view(text).substr(end - kEndOfRecord.size(), 5),
                              kEndOfRecord);
}

}  // namespace

std::string UpperCaseTags(std::string_view Line) {
  std::string result(Line);
  bool insideBrackets = false;
  for (char& c : result) {
    if (insideBrackets) {
      if (c == '>')
        insideBrackets = false;
      else
        c = UpperCaseChar(c);
    } else if (c == '<') {
      insideBrackets = true;
    }
  }
  return result;
}

bool HasEndOfRecord(std::string_view Text) {
  return UpperCaseStr(Text).find(kEndOfRecord) != std::string::npos;
}

std::size_t CountLines(std::string_view FileBytes) {
  const std::string_view bytes = UpToCtrlZ(FileBytes);
  std::size_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      ++lines;
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (bytes[i] == '\n') {
      ++lines;
    }
  }
  const bool unterminatedLast = !bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n';
  return lines + (unterminatedLast ? 1 : 0);
}

std::string_view RecordList::Body(std::size_t I) const {
  return std::string_view(text_).substr(spans_[I].Begin, spans_[I].End - spans_[I].Begin);
}

void RecordList::CopyRecordText(std::size_t I, std::string& Out) const {
  const std::string_view body = Body(I);
  Out.assign(body.data(), body.size());
  Out.push_back('\r');
}

std::string RecordList::RecordText(std::size_t I) const {
  std::string text;
  CopyRecordText(I, text);
  return text;
}

// One pass over the bytes, writing the joined text over the file's own
// storage (it is never longer than what has been read). Each "<EOR>" is
// detected as its ">" is written, so no text is searched twice.
bool AssembleRecords(std::string FileBytes, RecordList& Records, ProgressSink& Progress) {
  Records.spans_.clear();
  std::string& text = FileBytes;
  const std::size_t end = UpToCtrlZ(text).size();
  std::size_t out = 0;
  std::size_t recordBegin = 0;
  bool insideBrackets = false;
  bool lineHasText = false;

  auto endLine = [&]() {
    insideBrackets = false;
    lineHasText = false;
    Progress.StepIt();
    return !Progress.Cancelled();
  };

  for (std::size_t i = 0; i < end; ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < end && text[i + 1] == '\n') ++i;
      if (!endLine()) return false;
      continue;
    }
    lineHasText = true;
    if (insideBrackets) {
      if (c == '>')
        insideBrackets = false;
      else
        c = UpperCaseChar(c);
    } else if (c == '<') {
      insideBrackets = true;
    }
    text[out++] = c;
    if (c == '>' && EndsWithEndOfRecord(text, recordBegin, out)) {
      Records.spans_.push_back({recordBegin, out});
      recordBegin = out;
    }
  }
  if (lineHasText && !endLine()) return false;

  text.resize(recordBegin);  // text after the last "<EOR>" is dropped
  Records.text_ = std::move(text);
  return true;
}

}  // namespace vorantis
