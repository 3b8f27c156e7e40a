#include "AdifRecords.h"

#include <algorithm>
#include <cstring>

#include "StrFunct.h"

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

// Upper-cases the letters inside angle brackets of one line, in place. A
// stretch opened by "<" ends at the next ">" or at the end of the line.
void UpperCaseTagsInPlace(char* line, std::size_t length) {
  bool inside = false;
  for (char* c = line; c != line + length; ++c) {
    if (inside) {
      if (*c == '>')
        inside = false;
      else
        *c = UpperCaseChar(*c);
    } else {
      inside = *c == '<';
    }
  }
}

// The first "<EOR>" that begins in [from, end), or end. Within one line the
// tag is upper-case already (its letters stand inside brackets), so only an
// occurrence that begins before LineBegin, split over two lines, can be in
// another letter case.
std::size_t FindEndOfRecord(const char* text, std::size_t from, std::size_t lineBegin,
                            std::size_t end) {
  for (std::size_t at = from; at < lineBegin && at + kEndOfRecord.size() <= end; ++at)
    if (SameTextIgnoringCase(std::string_view(text + at, kEndOfRecord.size()), kEndOfRecord))
      return at;
  // Searched a window at a time, so a line with very many records does not
  // hand the rest of the line to every search.
  constexpr std::size_t kWindow = std::size_t{1} << 16;
  for (std::size_t start = std::max(from, lineBegin); start < end; start += kWindow) {
    const std::size_t stop = std::min(end, start + kWindow + kEndOfRecord.size() - 1);
    const void* found =
        ::memmem(text + start, stop - start, kEndOfRecord.data(), kEndOfRecord.size());
    if (found != nullptr) return static_cast<std::size_t>(static_cast<const char*>(found) - text);
  }
  return end;
}

}  // namespace

std::string UpperCaseTags(std::string_view Line) {
  std::string result(Line);
  UpperCaseTagsInPlace(result.data(), result.size());
  return result;
}

bool HasEndOfRecord(std::string_view Text) {
  return UpperCaseStr(Text).find(kEndOfRecord) != std::string::npos;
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
// it), upper-cased inside its brackets, and the text it adds is searched for
// "<EOR>", reaching back four characters for a tag split over two lines.
bool AssembleRecords(ByteBuffer FileBytes, RecordList& Records, ProgressSink& Progress) {
  Records.spans_.clear();
  char* const text = FileBytes.Data();
  LineCursor lines(text, UpToCtrlZ(FileBytes.View()));
  std::size_t out = 0;
  std::size_t recordBegin = 0;

  while (!lines.AtEnd()) {
    std::size_t begin = 0;
    std::size_t end = 0;
    lines.Next(begin, end);
    const std::size_t length = end - begin;
    if (out != begin) std::memmove(text + out, text + begin, length);
    UpperCaseTagsInPlace(text + out, length);

    const std::size_t reachBack = kEndOfRecord.size() - 1;
    const std::size_t lineBegin = out;
    std::size_t from = std::max(recordBegin, out >= reachBack ? out - reachBack : 0);
    out += length;
    for (std::size_t tag = FindEndOfRecord(text, from, lineBegin, out); tag < out;
         tag = FindEndOfRecord(text, from, lineBegin, out)) {
      const std::size_t recordEnd = tag + kEndOfRecord.size();
      Records.spans_.push_back({recordBegin, recordEnd});
      recordBegin = from = recordEnd;
    }

    Progress.StepIt();
    if (Progress.Cancelled()) return false;
  }

  FileBytes.Resize(recordBegin);  // text after the last "<EOR>" is dropped
  Records.text_ = std::move(FileBytes);
  return true;
}

}  // namespace vorantis
