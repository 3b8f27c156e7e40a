// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/QsoData.h"

#include "adif/AdifField.h"
#include "contacts/BandMode.h"
#include "contacts/FrequencyBand.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

// Reads one contact from a record text and decides whether it is valid. ParseQso extracts four
// fields and hands them to CheckContact, which turns band and mode into codes and stops at the
// first fault; Reject then writes that fault and the record into the reason. Codes already in the
// contact can count as input, so ClearQso belongs between unrelated records.
bool Reject(std::string_view fault, std::string_view record, std::string& reason) {
  reason.assign(fault);
  reason.append(record);
  return false;
}

// The result is a view into value, so each field needs its own string, left unchanged while the
// view is in use.
std::optional<std::string_view> FieldOf(std::string_view name, std::string_view record,
                                        std::string& value) {
  if (!GetAdifField(name, record, value)) return std::nullopt;
  return value;
}

}  // namespace

void ClearQso(TQsoData& Qso) {
  Qso.ReservedNumber1 = 0;
  Qso.ReservedNumber2 = 0;
  Qso.Call.clear();
  Qso.Band = 0;
  Qso.Mode = 0;
  Qso.ReservedText.clear();
}

ContactVerdict CheckContact(const ContactFields& Fields, std::uint8_t& Band, std::uint8_t& Mode) {
  if (!Fields.Call || Fields.Call->size() < 3) return ContactVerdict::InvalidCall;
  if (Band == 0) {
    // A BAND text decides alone, known or not; without one, FREQ names the band.
    if (!UsesFreq(Fields))
      Band = BandCode(*Fields.Band);
    else if (Fields.Freq)
      Band = BandCode(BandOfFrequency(*Fields.Freq));
  }
  // Also reached when FREQ lies in a band that BandCode does not list: 70.2 gives "4M", whose code
  // is 0.
  if (Band == 0) return ContactVerdict::InvalidBand;
  if (Fields.Mode) Mode = ModeCodeOfField(*Fields.Mode);
  if (Mode == 0) return ContactVerdict::InvalidMode;
  return ContactVerdict::Valid;
}

bool ParseQso(std::string_view Record, std::string& Reason, TQsoData& Qso) {
  std::string band;
  std::string freq;
  std::string mode;
  ContactFields fields;
  fields.Call = FieldOf("CALL", Record, Qso.Call);
  fields.Band = FieldOf("BAND", Record, band);
  fields.Freq = FieldOf("FREQ", Record, freq);
  fields.Mode = FieldOf("MODE", Record, mode);
  // Band and mode are written straight into Qso, so a record rejected for its mode leaves its band
  // code there.
  switch (CheckContact(fields, Qso.Band, Qso.Mode)) {
    case ContactVerdict::InvalidCall:
      return Reject(kInvalidCall, Record, Reason);
    case ContactVerdict::InvalidBand:
      return Reject(kInvalidBand, Record, Reason);
    case ContactVerdict::InvalidMode:
      return Reject(kInvalidMode, Record, Reason);
    case ContactVerdict::Valid:
      break;
  }
  return true;
}

}  // namespace vorantis
