// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/RecordScanner.h"

#include <algorithm>
#include <bit>

#include "adif/ByteMasks.h"

namespace vorantis::internal {
namespace {

// A "<" is looked at only when this many bytes follow it in the text, or the
// text ends: enough for "EOR>" and for the longest field name with its colon.
constexpr std::size_t kLookahead = 16;

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Letter C in either case: clearing bit 5 turns "a" to "z" into capitals and
// leaves no other byte equal to a capital.
bool IsLetter(char c, char capital) {
  return (c & ~0x20) == capital;
}

// Whether P (four bytes) reads "EOR>" with its letters in any case.
bool IsEndOfRecordTail(const char* p) {
  return IsLetter(p[0], 'E') && IsLetter(p[1], 'O') && IsLetter(p[2], 'R') && p[3] == '>';
}

// Which contact field the four letters at P name (CALL ... FREQ, in any
// case), or kContactKeys.
std::size_t KeyAt(const char* p) {
  switch (p[0] & ~0x20) {
    case 'C':
      return IsLetter(p[1], 'A') && IsLetter(p[2], 'L') && IsLetter(p[3], 'L') ? kCallKey
                                                                               : kContactKeys;
    case 'B':
      return IsLetter(p[1], 'A') && IsLetter(p[2], 'N') && IsLetter(p[3], 'D') ? kBandKey
                                                                               : kContactKeys;
    case 'M':
      return IsLetter(p[1], 'O') && IsLetter(p[2], 'D') && IsLetter(p[3], 'E') ? kModeKey
                                                                               : kContactKeys;
    case 'F':
      return IsLetter(p[1], 'R') && IsLetter(p[2], 'E') && IsLetter(p[3], 'Q') ? kFreqKey
                                                                               : kContactKeys;
    default:
      return kContactKeys;
  }
}

// Whether the Count bytes at P (fewer than five) may begin "CALL:",
// "BAND:", "MODE:" or "FREQ:", letters in any case: a name that a line end
// splits reads whole in the joined record text.
bool MayBeginKey(const char* p, std::size_t count) {
  static constexpr std::string_view kKeys[] = {"CALL:", "BAND:", "MODE:", "FREQ:"};
  for (std::string_view key : kKeys) {
    std::size_t same = 0;
    while (same < count && (key[same] == ':' ? p[same] == ':' : IsLetter(p[same], key[same])))
      ++same;
    if (same == count) return true;
  }
  return false;
}

}  // namespace

// Flattened: the helpers below run for every "<" and line end, too often to
// be calls.
[[gnu::flatten]] void RecordScanner::Scan(const char* Text, std::size_t End, bool AtEnd,
                                          RecordSink& Sink) {
  const std::size_t limit = AtEnd ? End : (End > kLookahead ? End - kLookahead : 0);
  // The masks of up to kBatch stretches of 64 bytes are made in one call on
  // the run's path, then their events are looked at one after another.
  constexpr std::size_t kBatch = 32;
  std::array<ByteMasks, kBatch> batch;
  std::size_t at = scanned_;
  while (at < limit) {
    // Whole stretches while the byte after each can be read too.
    const std::size_t whole = std::min((limit - at) / 64, (End - at - 1) / 64);
    const std::size_t made = std::min(whole, kBatch);
    if (made > 0) {
      MakeByteMasks(Text + at, made, batch.data());
    } else {
      batch[0] = MasksOfFew(Text + at, std::min<std::size_t>(64, limit - at), End - at);
    }
    for (std::size_t b = 0; b < std::max<std::size_t>(made, 1); ++b) {
      const ByteMasks& masks = batch[b];
      // The LF of a CR LF within these bytes is no event of its own: it ends
      // the line its CR ended, and the CR's event moves the line's end past it.
      const std::uint64_t pairedLf = masks.Lf & (masks.Cr << 1);
      for (std::uint64_t events = masks.Open | masks.Cr | (masks.Lf & ~pairedLf); events != 0;
           events &= events - 1) {
        const std::uint64_t bit = events & -events;
        const std::size_t pos = at + static_cast<std::size_t>(std::countr_zero(events));
        if ((masks.Open & bit) != 0) {
          if (pos >= contentBegin_) OnOpen(Text, pos, End, Sink);
        } else if (!OnLineEnd(Text, pos, End, AtEnd, Sink)) {
          scanned_ = pos;  // waits for the text that follows
          return;
        } else if ((pairedLf & (bit << 1)) != 0) {
          lineBegin_ = static_cast<std::int64_t>(pos) + 2;
        }
      }
      at += std::min<std::size_t>(64, limit - at);
    }
  }
  scanned_ = std::max(scanned_, limit);
  if (AtEnd && static_cast<std::int64_t>(End) > lineBegin_) {
    ++lines_;  // a last line without a line end
    lineBegin_ = static_cast<std::int64_t>(End);
  }
}

void RecordScanner::OnOpen(const char* text, std::size_t at, std::size_t end, RecordSink& sink) {
  BeginContent(at);
  const std::size_t following = end - at - 1;
  const char* next = text + at + 1;
  if (following < 4) return;
  if (IsEndOfRecordTail(next)) {
    Cut(text, at + 5, false, sink);
    return;
  }
  // Most tags name other fields: one look at the fifth byte settles it.
  if (following >= kKeyColon && next[kKeyColon - 1] == ':') {
    const std::size_t key = KeyAt(next);
    if (key != kContactKeys && keys_[key] == kNoKey) keys_[key] = at;
  }
}

bool RecordScanner::OnLineEnd(const char* text, std::size_t at, std::size_t end, bool atEnd,
                              RecordSink& sink) {
  // An "<EOR>" that this line end splits has its "<" among the four bytes
  // before it, a field name among the five. The LF of a CR LF has nothing
  // to add: the bytes before it were looked at for the CR, and a name that
  // the CR splits is not one that the LF splits too.
  const bool secondOfPair = text[at] == '\n' && lastCr_ == static_cast<std::int64_t>(at) - 1;
  const std::size_t from =
      at < contentBegin_ || secondOfPair ? at : at - std::min<std::size_t>(at - contentBegin_, 5);
  for (std::size_t open = from; open < at; ++open) {
    if (text[open] != '<') continue;
    BeginContent(open);
    const std::size_t split = SplitEndOfRecord(text, open, end, atEnd);
    if (split == kNoKey) return false;
    if (split != 0) {
      Cut(text, split, true, sink);
    } else if (MayBeginKey(text + open + 1, at - open - 1)) {
      tagSplit_ = true;
    }
  }
  const auto pos = static_cast<std::int64_t>(at);
  if (text[at] == '\r') {
    ++lines_;
    lastCr_ = pos;
  } else if (lastCr_ != pos - 1) {
    ++lines_;
  }
  lineBegin_ = pos + 1;
  // Line ends within an "<EOR>" split over lines (already cut) or before the
  // record's content join nothing.
  if (contentStarted_ && at > contentBegin_) lineEndInRecord_ = true;
  return true;
}

std::size_t RecordScanner::SplitEndOfRecord(const char* text, std::size_t at, std::size_t end,
                                            bool atEnd) {
  // The same "<" is asked about for each of the (up to five) line ends after
  // it, and again after each block while the text ends before its answer:
  // the bytes looked at stay looked at.
  if (tail_.Open != at) tail_ = {at, at + 1, 0, {}};
  for (; tail_.Pos < end && tail_.Taken < 4; ++tail_.Pos)
    if (!IsLineEnd(text[tail_.Pos])) tail_.Bytes[tail_.Taken++] = text[tail_.Pos];
  if (tail_.Taken < 4) return atEnd ? 0 : kNoKey;
  return IsEndOfRecordTail(tail_.Bytes) ? tail_.Pos : 0;
}

void RecordScanner::BeginContent(std::size_t at) {
  if (contentStarted_) return;
  contentStarted_ = true;
  contentBegin_ = at;
}

void RecordScanner::Cut(const char* text, std::size_t after, bool split, RecordSink& sink) {
  RecordSpan span;
  span.Bytes = std::string_view(text + contentBegin_, after - contentBegin_);
  span.LeadHeld = contentBegin_ - recordBegin_;
  span.HasLineEnds = lineEndInRecord_ || split;
  span.TagsWhole = !tagSplit_ && !split;
  for (std::size_t k = 0; k < kContactKeys; ++k)
    span.Keys[k] = keys_[k] == kNoKey ? kNoKey : keys_[k] - contentBegin_;
  sink.OnRecord(span);
  recordBegin_ = after;
  contentBegin_ = after;
  contentStarted_ = false;
  lineEndInRecord_ = false;
  tagSplit_ = false;
  keys_.fill(kNoKey);
}

void RecordScanner::Rebase(std::size_t Shift) {
  const auto shift = static_cast<std::int64_t>(Shift);
  scanned_ -= Shift;
  contentBegin_ = contentBegin_ > Shift ? contentBegin_ - Shift : 0;
  recordBegin_ = recordBegin_ > Shift ? recordBegin_ - Shift : 0;
  if (tail_.Open == kNoKey || tail_.Open < Shift) {
    tail_ = {};
  } else {
    tail_.Open -= Shift;
    tail_.Pos -= Shift;
  }
  lineBegin_ -= shift;
  lastCr_ -= shift;
  for (std::size_t& key : keys_)
    if (key != kNoKey) key -= Shift;
}

std::size_t RecordScanner::Kept() const {
  if (contentStarted_) return std::min(contentBegin_, scanned_);
  // Before its first "<", a record holds nothing the import reads; only the
  // last few bytes looked at may still hold the "<" of a tag a line end
  // splits.
  const std::size_t recent = scanned_ > kLookahead ? scanned_ - kLookahead : 0;
  return std::min(std::max(contentBegin_, recent), scanned_);
}

}  // namespace vorantis::internal
