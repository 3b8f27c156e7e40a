// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/DecodedLog.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "io/Utf16Source.h"
#include "text/StrFunct.h"
#include "text/TextEnds.h"
#ifdef VORANTIS_HAVE_ZLIB
#include "io/GzipSource.h"
#endif

namespace vorantis::internal {
namespace {

// How far into a text that begins "<?xml" its "<ADX" is looked for.
constexpr std::size_t kXmlLookAhead = 16 * 1024;

// Bytes read once already, given again before the rest of the source.
class ReplaySource : public ByteSource {
 public:
  ReplaySource(std::string Bytes, ByteSource& Inner) : bytes_(std::move(Bytes)), inner_(Inner) {}

  std::ptrdiff_t Read(char* Into, std::size_t Count) override {
    if (at_ == bytes_.size()) {
      const std::ptrdiff_t failure = failure_;
      failure_ = 0;
      return failure != 0 ? failure : inner_.Read(Into, Count);
    }
    const std::size_t n = std::min(Count, bytes_.size() - at_);
    std::memcpy(Into, bytes_.data() + at_, n);
    at_ += n;
    // The rest of the room from the source itself, so that reads stay whole
    // blocks.
    if (Count - n < kSmallestRead) return static_cast<std::ptrdiff_t>(n);
    const std::ptrdiff_t got = inner_.Read(Into + n, Count - n);
    // A failure below waits for the next read: the bytes given again come
    // first, as they came when they were first read, a Ctrl-Z among them
    // included.
    if (got < 0) failure_ = got;
    return static_cast<std::ptrdiff_t>(n) + std::max<std::ptrdiff_t>(got, 0);
  }
  std::string Reason() const override { return inner_.Reason(); }
  void Skip(std::size_t Count) { at_ = std::min(bytes_.size(), at_ + Count); }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
  ByteSource& inner_;
  std::ptrdiff_t failure_ = 0;  // of the inner read after the last bytes given again
};

bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

bool HoldsCaseless(std::string_view text, std::string_view what) {
  return std::search(text.begin(), text.end(), what.begin(), what.end(), [](char a, char b) {
           return UpperCaseChar(a) == UpperCaseChar(b);
         }) != text.end();
}

// An XML document whose root is ADX: "<?xml" first (after a UTF-8 byte
// order mark and blanks), "<ADX" soon after. Only the look-ahead counts, and
// only up to a Ctrl-Z, so that the answer is the same however many bytes
// the reads happened to bring.
bool IsAdx(std::string_view text) {
  text = text.substr(0, kXmlLookAhead);
  text = text.substr(0, text.find(kCtrlZ));
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  text.remove_prefix(first);
  return text.size() >= 5 && SameTextIgnoringCase(text.substr(0, 5), "<?xml") &&
         HoldsCaseless(text, "<ADX");
}

}  // namespace

void DecodedLog::Push(std::unique_ptr<ByteSource> Source) {
  top_ = Source.get();
  stages_.push_back(std::move(Source));
}

std::ptrdiff_t DecodedLog::Peek(std::size_t Count, std::string& Bytes) {
  Bytes.resize(Count + kSmallestRead);  // a source may not be asked for fewer
  std::size_t filled = 0;
  // Nothing after a Ctrl-Z is read: the text ends there.
  while (filled < Count && std::memchr(Bytes.data(), kCtrlZ, filled) == nullptr) {
    const std::ptrdiff_t got = top_->Read(Bytes.data() + filled, Bytes.size() - filled);
    if (got < 0) return got;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  Bytes.resize(filled);
  Push(std::make_unique<ReplaySource>(Bytes, *top_));
  return static_cast<std::ptrdiff_t>(filled);
}

std::ptrdiff_t DecodedLog::Open() {
  std::string head;
  std::ptrdiff_t got = Peek(kSmallestRead, head);
  if (got < 0) return got;
#ifdef VORANTIS_HAVE_ZLIB
  if (StartsWith(head, "\x1F\x8B")) {
    Push(std::make_unique<GzipSource>(*top_));
    decodes_ = true;
    got = Peek(kSmallestRead, head);
    if (got < 0) return got;
  }
#endif
  const bool littleEndian = StartsWith(head, "\xFF\xFE");
  if (littleEndian || StartsWith(head, "\xFE\xFF")) {
    static_cast<ReplaySource*>(top_)->Skip(2);  // the byte order mark
    Push(std::make_unique<Utf16Source>(*top_, !littleEndian));
    decodes_ = true;
    got = Peek(kSmallestRead, head);
    if (got < 0) return got;
  }
  if (StartsWith(head, "<?") || StartsWith(head, "\xEF\xBB\xBF") ||
      head.find_first_not_of(" \t\r\n") != 0) {
    got = Peek(kXmlLookAhead, head);
    if (got < 0) return got;
    if (IsAdx(head)) form_ = LogForm::Adx;
  }
  return 0;
}

}  // namespace vorantis::internal
