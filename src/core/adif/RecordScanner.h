// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the records of an ADIF text as it arrives, block after block,
// without copying it.
//
// The program reads a log as lines (ending at CR LF, a lone CR or a lone LF)
// joined with nothing between them, and cuts the joined text after every
// "<EOR>" in any letter case. Since every CR and LF byte belongs to a line
// end, the joined text is simply the bytes without their CRs and LFs: the
// scanner works on the bytes as they are and notes, for each record, whether
// a line end falls inside it and whether one may split a tag the import
// reads. Where none does, the record's fields can be read from its bytes as
// they stand, allowing for the upper-casing of tags; otherwise the record is
// joined into its record text first (MakeRecordText).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorantis::internal {

// The fields the import reads, in the order of RecordSpan::Keys.
enum ContactKey : std::size_t { kCallKey, kBandKey, kModeKey, kFreqKey, kContactKeys };

inline constexpr std::size_t kNoKey = SIZE_MAX;

// The longest record read, from its first "<" to the end of its "<EOR>":
// far beyond any real record (a few hundred bytes). A longer one is not
// held: the scanner reads on past it and tells its number
// (RecordScanner::TooLongRecord), and the import refuses the log. An
// unfinished record, dropped at the end of the text, may grow as it likes.
inline constexpr std::size_t kLongestRecord = std::size_t{16} << 20;
// Where the colon after a key's name stands, from its "<": the names are
// four letters long.
inline constexpr std::size_t kKeyColon = 5;

struct RecordSpan {
  // The record's content: its bytes from its first "<" (what comes before
  // holds no field) to the ">" of its "<EOR>", line ends inside.
  std::string_view Bytes;
  // Whether a line end falls inside Bytes.
  bool HasLineEnds = false;
  // Whether the record's tags can be found in Bytes as they stand: false
  // when a line end may split a field name (or its "<EOR>"), so that only
  // the joined record text shows it.
  bool TagsWhole = true;
  // Where the first "<CALL:", "<BAND:", "<MODE:" and "<FREQ:" stand in
  // Bytes (names in any letter case), or kNoKey; meaningful when TagsWhole.
  std::array<std::size_t, kContactKeys> Keys{};
};

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void OnRecord(const RecordSpan& Record) = 0;
};

class RecordScanner {
 public:
  // Looks at Text from where the last call stopped looking up to End: counts its
  // lines and reports every record completed there to Sink. Nothing at or beyond
  // End is read. Unless AtEnd, the last 16 bytes are not looked at yet (a "<" is
  // looked at only with that many bytes behind it: enough for "EOR>" and the
  // longest field name the import reads), nor is a line end that may split an
  // "<EOR>" whose end has not arrived; they wait for the next call, with the
  // text that follows. AtEnd says that nothing follows End: the last line is
  // counted, and text after the last "<EOR>" is dropped.
  void Scan(const char* Text, std::size_t End, bool AtEnd, RecordSink& Sink);

  // Lines counted so far.
  std::size_t Lines() const { return lines_; }
  // The number (from 1) of the first record longer than kLongestRecord, 0
  // while there is none. Such a record is not reported to the sink.
  std::size_t TooLongRecord() const { return tooLongRecord_; }
  // The caller keeps Text from here on: the unfinished record's content and
  // what is not looked at yet. The bytes before a record's first "<" (blank
  // lines, text between records) are not kept, beyond the last few looked
  // at.
  std::size_t Kept() const;
  // Tells the scanner that the caller dropped the first Shift bytes of the
  // text (Shift at most Kept()); every position moves down by Shift.
  void Rebase(std::size_t Shift);

 private:
  // Looks at the "<" at At: an "<EOR>" within its line, or a contact field.
  // Always inlined: it runs for most "<"s, and WebAssembly's compilers
  // would call it.
  [[gnu::always_inline]] inline void OnOpen(const char* text, std::size_t at, std::size_t end,
                                            RecordSink& sink);
  // Counts the line end at At, after cutting at an "<EOR>" that it splits;
  // false when the text ends too soon to tell.
  [[gnu::always_inline]] inline bool OnLineEnd(const char* text, std::size_t at, std::size_t end,
                                               bool atEnd, RecordSink& sink);
  // Reports the record that ends just before After. Split: its "<EOR>" has a
  // line end inside.
  void Cut(const char* text, std::size_t after, bool split, RecordSink& sink);
  // The position just after an "<EOR>" whose "<" stands at At and which a
  // line end splits, 0 when there is none, kNoKey when the text ends first.
  std::size_t SplitEndOfRecord(const char* text, std::size_t at, std::size_t end, bool atEnd);
  // The record's content begins at the "<" at At unless it began earlier.
  void BeginContent(std::size_t at);
  // Stops holding the unfinished record once it is longer than
  // kLongestRecord.
  void LetGoOfLongRecord();

  std::size_t scanned_ = 0;  // everything before was looked at
  // Where the unfinished record's content begins: at its first "<" once
  // contentStarted_, before that just after the last record (or less, once
  // the bytes there were dropped).
  std::size_t contentBegin_ = 0;
  bool contentStarted_ = false;
  // The unfinished record is longer than kLongestRecord: its bytes are not
  // kept, and contentBegin_ no longer says where it began.
  bool tooLong_ = false;
  std::size_t records_ = 0;  // records cut so far
  std::size_t tooLongRecord_ = 0;
  // The bytes after a "<" that a line end follows, as far as looked at: the
  // first four that are not line ends tell whether it begins an "<EOR>".
  struct SplitTail {
    std::size_t Open = kNoKey;  // where the "<" stands
    std::size_t Pos = 0;        // the next byte to look at
    std::size_t Taken = 0;
    char Bytes[4] = {};
  };
  SplitTail tail_;
  // The "<"s before this were asked about for the line end that first
  // followed them: just after the last line end looked at.
  std::size_t askedFrom_ = 0;
  std::int64_t lineBegin_ = 0;  // just after the last line end
  std::int64_t lastCr_ = -2;    // the last CR looked at
  bool lineEndInRecord_ = false;
  bool tagSplit_ = false;
  std::array<std::size_t, kContactKeys> keys_{kNoKey, kNoKey, kNoKey, kNoKey};
  std::size_t lines_ = 0;
};

}  // namespace vorantis::internal
