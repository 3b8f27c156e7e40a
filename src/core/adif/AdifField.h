// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one field of an ADIF record text by name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorantis {

// Finds the first tag "<Name:" in Record (exact, case-sensitive) and takes the
// number of characters its length declares from behind its ">" (fewer when the
// record ends first). Both <NAME:LENGTH> and <NAME:LENGTH:TYPE> are read.
// Value is left as it was when no such tag exists and is emptied as soon as
// one is found; it holds the data only when the result is true. A tag without
// length digits, without a closing ">", or with a length above 2147483647 gives
// false.
bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value);

// The data of the tag whose "<" stands at Tag in Record, read as GetAdifField
// reads it once it has found the tag; false for a malformed tag. Data views
// Record; CutShort tells that the declared length ran past Record's end.
bool ReadAdifFieldAt(std::string_view Record, std::size_t Tag, std::string_view& Data,
                     bool& CutShort);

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
