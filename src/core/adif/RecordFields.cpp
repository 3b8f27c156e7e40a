// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/RecordFields.h"

#include <algorithm>

#include "adif/AdifRecords.h"

namespace vorantis::internal {

// Flattened: it runs for every record, and its fields are read in a few
// dozen instructions, less than the calls between its parts would cost.
[[gnu::flatten]] void RecordFieldReader::Read(const RecordSpan& Record, ContactFields& Fields) {
  if (!Record.TagsWhole || !ReadInPlace(Record, Fields)) ReadJoined(Record.Bytes, Fields);
}

// Reads the fields from the record's bytes as they stand, allowing for
// what the record text would differ in: tag names are found in any letter
// case (the scanner did so), letters after a "<" in a field's data are
// upper-cased, and data that runs past the record's end takes its closing
// carriage return. False when a line end falls inside a field the import
// reads (or keeps it from being read): then only the joined text tells.
bool RecordFieldReader::ReadInPlace(const RecordSpan& record, ContactFields& fields) {
  if (!FieldAt(record, kCallKey, fields.Call) || !FieldAt(record, kBandKey, fields.Band) ||
      (UsesFreq(fields) && !FieldAt(record, kFreqKey, fields.Freq)) ||
      !FieldAt(record, kModeKey, fields.Mode))
    return false;
  // A byte loop: calls are too short for memchr's call to pay.
  if (fields.Call &&
      std::find(fields.Call->begin(), fields.Call->end(), '<') != fields.Call->end()) {
    callText_ = UpperCaseTags(*fields.Call);
    fields.Call = callText_;
  }
  return true;
}

bool RecordFieldReader::FieldAt(const RecordSpan& record, std::size_t key,
                                std::optional<std::string_view>& field) {
  const std::size_t tag = record.Keys[key];
  if (tag == kNoKey) return true;
  std::string_view data;
  bool cutShort = false;
  // The scanner found the name's four letters and its colon.
  const bool read = ReadAdifFieldAfterName(record.Bytes, tag + kKeyColon, data, cutShort);
  if (record.HasLineEnds) {
    if (!read || cutShort) return false;
    const std::string_view span(
        record.Bytes.data() + tag,
        static_cast<std::size_t>(data.data() + data.size() - (record.Bytes.data() + tag)));
    if (std::any_of(span.begin(), span.end(), [](char c) { return c == '\r' || c == '\n'; }))
      return false;
  }
  if (!read) return true;
  if (cutShort) {
    std::string& text = cutShortText_[key];
    text.assign(data);
    text.push_back('\r');
    data = text;
  }
  field = data;
  return true;
}

// Joins the record into its record text and reads the fields there: the
// first tag of each name, found in one pass over the text's "<"s (its tags
// are upper-cased).
void RecordFieldReader::ReadJoined(std::string_view bytes, ContactFields& fields) {
  MakeRecordText(bytes, recordText_);
  static constexpr std::string_view kNames[kContactKeys] = {"CALL:", "BAND:", "MODE:", "FREQ:"};
  std::array<std::size_t, kContactKeys> tags{kNoKey, kNoKey, kNoKey, kNoKey};
  const std::string_view text = recordText_;
  // A byte loop: most record texts joined are a few dozen bytes, too short
  // for memchr's calls to pay.
  for (std::size_t at = 0; at + kKeyColon < text.size(); ++at) {
    if (text[at] != '<' || text[at + kKeyColon] != ':') continue;
    for (std::size_t key = 0; key < kContactKeys; ++key)
      if (tags[key] == kNoKey && text.compare(at + 1, 5, kNames[key]) == 0) tags[key] = at;
  }
  fields.Call = FieldOf(tags[kCallKey], callText_);
  fields.Band = FieldOf(tags[kBandKey], bandText_);
  fields.Freq = UsesFreq(fields) ? FieldOf(tags[kFreqKey], freqText_) : std::nullopt;
  fields.Mode = FieldOf(tags[kModeKey], modeText_);
}

std::optional<std::string_view> RecordFieldReader::FieldOf(std::size_t tag, std::string& value) {
  std::string_view data;
  bool cutShort = false;
  if (tag == kNoKey || !ReadAdifFieldAt(recordText_, tag, data, cutShort)) return std::nullopt;
  value.assign(data);
  return value;
}

}  // namespace vorantis::internal
