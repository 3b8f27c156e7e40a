// SPDX-License-Identifier: GPL-3.0-or-later
// One contact as read from a record text, and its validation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "adif/AdifField.h"  // ContactFields, UsesFreq

namespace vorantis {

struct TQsoData {
  // Room for a later frequency and time of the contact and a free text; no
  // part of the program fills them yet.
  double ReservedNumber1 = 0;
  double ReservedNumber2 = 0;
  std::string Call;       // as logged: no change of case, no trimming
  std::uint8_t Band = 0;  // band code, 0 = none yet
  std::uint8_t Mode = 0;  // mode code, 0 = none yet
  std::string ReservedText;
};

inline constexpr std::string_view kInvalidCall = "INVALID CALL: ";
inline constexpr std::string_view kInvalidBand = "INVALID BAND: ";
inline constexpr std::string_view kInvalidMode = "INVALID MODE: ";

void ClearQso(TQsoData& Qso);

enum class ContactVerdict : std::uint8_t { Valid, InvalidCall, InvalidBand, InvalidMode };

// The rules of a valid contact, checked in this order: a call of at least
// three characters; a band (kept when Band is not 0 already, otherwise from
// the BAND text, or from FREQ when BAND is missing or empty, which sets
// Band); a mode (a MODE field that can be read always sets Mode, possibly to
// 0; without one Mode is kept).
ContactVerdict CheckContact(const ContactFields& Fields, std::uint8_t& Band, std::uint8_t& Mode);

// The design's routine for one record text, kept beside CheckContact (the
// same rules, applied by the import to fields read where they stand): fills
// Qso from Record. When the contact is not valid, Reason receives the fault
// ("INVALID CALL: ", "INVALID BAND: " or "INVALID MODE: ", checked in that
// order) followed by the whole record text; after a valid contact Reason is
// left as it was.
bool ParseQso(std::string_view Record, std::string& Reason, TQsoData& Qso);

}  // namespace vorantis
