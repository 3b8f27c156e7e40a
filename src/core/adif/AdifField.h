// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one field of an ADIF record text by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/StrFunct.h"

namespace vorantis {

// Finds the first tag "<Name:" in Record (exact, case-sensitive) and takes the
// number of characters its length declares from behind its ">" (fewer when the
// record ends first). Both <NAME:LENGTH> and <NAME:LENGTH:TYPE> are read.
// Value is left as it was when no such tag exists and is emptied as soon as
// one is found; it holds the data only when the result is true. A tag without
// length digits, without a closing ">", or with a length above 2147483647 gives
// false.
bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value);

// The data of a tag whose name ends with the colon at Colon in Record (the
// colon before the length), read as GetAdifField reads it; false for a
// malformed tag. Data views Record; CutShort tells that the declared length
// ran past Record's end. Inline: it runs for every field the import reads,
// and a call would pass Data back through memory.
inline bool ReadAdifFieldAfterName(std::string_view Record, std::size_t Colon,
                                   std::string_view& Data, bool& CutShort) {
  constexpr std::uint64_t kLargestLength = 2147483647;

  const char* const text = Record.data();
  const std::size_t n = Record.size();
  std::size_t p = Colon + 1;
  const std::size_t digitsBegin = p;
  std::uint64_t length = 0;
  bool tooLong = false;
  for (; p < n && IsDigitChar(text[p]); ++p) {
    length = length * 10 + static_cast<std::uint64_t>(text[p] - '0');
    if (length > kLargestLength) {
      tooLong = true;
      length = kLargestLength + 1;  // stays put while the digits run on
    }
  }
  if (p == digitsBegin) return false;

  while (p < n && text[p] != '>') ++p;  // skips a type indicator such as ":S"
  if (p >= n || tooLong) return false;

  Data = Record.substr(p + 1, static_cast<std::size_t>(length));
  CutShort = Data.size() < length;
  return true;
}

// The same for the tag whose "<" stands at Tag: its name ends at the first
// colon, and a ">" before any colon makes it malformed.
inline bool ReadAdifFieldAt(std::string_view Record, std::size_t Tag, std::string_view& Data,
                            bool& CutShort) {
  const char* const text = Record.data();
  const std::size_t n = Record.size();
  std::size_t p = Tag + 1;
  while (p < n && text[p] != ':' && text[p] != '>') ++p;
  if (p >= n || text[p] != ':') return false;
  return ReadAdifFieldAfterName(Record, p, Data, CutShort);
}

// The fields of a record that decide about a contact, as the field reader
// gives them: no value for a field that is missing or cannot be read.
struct ContactFields {
  std::optional<std::string_view> Call;
  std::optional<std::string_view> Band;
  std::optional<std::string_view> Freq;
  std::optional<std::string_view> Mode;
};

// Whether the band comes from FREQ: only for a contact without a BAND text.
inline bool UsesFreq(const ContactFields& Fields) {
  return !Fields.Band || Fields.Band->empty();
}

}  // namespace vorantis
