#include "adif/AdifRecords.h"

#include <algorithm>
#include <cstring>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr char kCtrlZ = 26;
constexpr std::string_view kEndOfRecord = "<EOR>";

std::size_t FindByte(const char* text, std::size_t from, std::size_t end, char c) {
  const void* found = std::memchr(text + from, c, end - from);
  return found == nullptr ? end : static_cast<std::size_t>(static_cast<const char*>(found) - text);
}

// Walks the lines of a text: a line ends at CR LF, at a lone CR or at a lone
// LF. The next CR and the next LF are each looked up once and remembered, so
// a file that has only one kind of line end is not searched again and again
// for the other.
class LineCursor {
 public:
  explicit LineCursor(const char* text, std::size_t end)
      : text_(text),
        end_(end),
        nextCr_(FindByte(text, 0, end, '\r')),
        nextLf_(FindByte(text, 0, end, '\n')) {}

  bool AtEnd() const { return at_ >= end_; }

  // The next line as [Begin, End); moves past its line end.
  void Next(std::size_t& begin, std::size_t& end) {
    if (nextCr_ < at_) nextCr_ = FindByte(text_, at_, end_, '\r');
    if (nextLf_ < at_) nextLf_ = FindByte(text_, at_, end_, '\n');
    begin = at_;
    end = std::min(nextCr_, nextLf_);
    at_ = end + 1;
    if (end < end_ && text_[end] == '\r' && at_ < end_ && text_[at_] == '\n') ++at_;
  }

 private:
  const char* text_;
  std::size_t end_;
  std::size_t nextCr_;
  std::size_t nextLf_;
  std::size_t at_ = 0;
};

std::size_t UpToCtrlZ(std::string_view bytes) {
  return FindByte(bytes.data(), 0, bytes.size(), kCtrlZ);
}

// Upper-cases the letters inside angle brackets of the line [Begin, End) of
// Text, in place: a stretch opened by "<" ends at the next ">" or at the end
// of the line. Closed(At) is called for every ">" that ends a stretch.
template <class ClosedFn>
void UpperCaseTagsInPlace(char* text, std::size_t begin, std::size_t end, ClosedFn Closed) {
  bool insideBrackets = false;
  for (std::size_t at = begin; at < end; ++at) {
    char& c = text[at];
    if (!insideBrackets) {
      insideBrackets = c == '<';
    } else if (c != '>') {
      c = UpperCaseChar(c);
    } else {
      insideBrackets = false;
      Closed(at);
    }
  }
}

// The first "<EOR>" (any letter case) that begins in [from, before) and ends
// by end, or end. The assembly asks it for a tag split over two lines, one
// that begins before the line in hand.
std::size_t FindEndOfRecordInAnyCase(const char* text, std::size_t from, std::size_t before,
                                     std::size_t end) {
  for (std::size_t at = from; at < before && at + kEndOfRecord.size() <= end; ++at)
    if (SameTextIgnoringCase(std::string_view(text + at, kEndOfRecord.size()), kEndOfRecord))
      return at;
  return end;
}

// Whether the ">" at Close ends "<EOR>" within the line: letters inside
// brackets are upper-case by then, so the tag reads exactly "<EOR>".
bool ClosesEndOfRecord(const char* text, std::size_t lineBegin, std::size_t close) {
  return close >= lineBegin + 4 && std::memcmp(text + close - 4, "<EOR", 4) == 0;
}

}  // namespace

std::string UpperCaseTags(std::string_view Line) {
  std::string result(Line);
  UpperCaseTagsInPlace(result.data(), 0, result.size(), [](std::size_t) {});
  return result;
}

bool HasEndOfRecord(std::string_view Text) {
  return FindEndOfRecordInAnyCase(Text.data(), 0, Text.size(), Text.size()) < Text.size();
}

std::size_t CountLines(std::string_view FileBytes) {
  LineCursor lines(FileBytes.data(), UpToCtrlZ(FileBytes));
  std::size_t count = 0;
  for (std::size_t begin = 0, end = 0; !lines.AtEnd(); ++count) lines.Next(begin, end);
  return count;
}

std::string_view RecordList::Body(std::size_t I) const {
  return text_.View().substr(spans_[I].Begin, spans_[I].End - spans_[I].Begin);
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

// Each line is moved down over the line ends already dropped (the joined text
// is never longer than what has been read, so the file's own storage holds
// it) and upper-cased inside its brackets; a record is cut at every "<EOR>",
// found as its ">" is reached, or reaching back four characters for a tag
// split over two lines.
bool AssembleRecords(ByteBuffer FileBytes, RecordList& Records, ProgressSink& Progress) {
  Records.spans_.clear();
  char* const text = FileBytes.Data();
  LineCursor lines(text, UpToCtrlZ(FileBytes.View()));
  std::size_t out = 0;
  std::size_t recordBegin = 0;
  const auto cutAfter = [&](std::size_t recordEnd) {
    Records.spans_.push_back({recordBegin, recordEnd});
    recordBegin = recordEnd;
  };

  while (!lines.AtEnd()) {
    std::size_t begin = 0;
    std::size_t end = 0;
    lines.Next(begin, end);
    const std::size_t lineBegin = out;
    const std::size_t lineEnd = out + (end - begin);
    if (out != begin) std::memmove(text + out, text + begin, end - begin);

    const std::size_t reachBack = kEndOfRecord.size() - 1;
    const std::size_t from = std::max(recordBegin, out >= reachBack ? out - reachBack : 0);
    const std::size_t split = FindEndOfRecordInAnyCase(text, from, lineBegin, lineEnd);
    if (split < lineEnd) cutAfter(split + kEndOfRecord.size());

    UpperCaseTagsInPlace(text, lineBegin, lineEnd, [&](std::size_t close) {
      if (ClosesEndOfRecord(text, lineBegin, close)) cutAfter(close + 1);
    });
    out = lineEnd;

    Progress.StepIt();
    if (Progress.Cancelled()) return false;
  }

  FileBytes.Resize(recordBegin);  // text after the last "<EOR>" is dropped
  Records.text_ = std::move(FileBytes);
  return true;
}

}  // namespace vorantis
