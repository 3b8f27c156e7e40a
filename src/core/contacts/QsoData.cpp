#include "contacts/QsoData.h"

#include "adif/AdifField.h"
#include "contacts/BandMode.h"
#include "contacts/FrequencyBand.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

bool Reject(std::string_view fault, std::string_view record, std::string& reason) {
  reason.assign(fault);
  reason.append(record);
  return false;
}

// The band named by the record's BAND field; a record without a BAND text
// names its band by FREQ. A BAND text decides alone, known or not.
std::uint8_t BandCodeOfRecord(std::string_view record, std::string& text) {
  if (GetAdifField("BAND", record, text) && !text.empty()) return BandCode(text);
  if (GetAdifField("FREQ", record, text)) return BandCode(BandOfFrequency(text));
  return 0;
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

bool ParseQso(std::string_view Record, std::string& Reason, TQsoData& Qso) {
  if (!GetAdifField("CALL", Record, Qso.Call) || Qso.Call.size() < 3)
    return Reject(kInvalidCall, Record, Reason);

  std::string text;
  if (Qso.Band == 0) Qso.Band = BandCodeOfRecord(Record, text);
  if (Qso.Band == 0) return Reject(kInvalidBand, Record, Reason);

  if (GetAdifField("MODE", Record, text)) Qso.Mode = ModeCode(ApplyModeAlias(UpperCaseStr(text)));
  if (Qso.Mode == 0) return Reject(kInvalidMode, Record, Reason);
  return true;
}

}  // namespace vorantis
