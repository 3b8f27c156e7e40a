/*
 * Fills a contact from one ADIF record, checking call, band and mode in that order; the first that
 * fails ends the parse with its fault text and the whole record as the reason.
 */
#include "QsoData.h"

#include "AdifField.h"
#include "BandMode.h"
#include "StrFunct.h"

namespace vorantis {
namespace {

bool Reject(std::string_view fault, std::string_view record, std::string& reason) {
  reason.assign(fault);
  reason.append(record);
  return false;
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
  // A nonzero band set beforehand wins over the record's BAND.
  if (Qso.Band == 0 && GetAdifField("BAND", Record, text)) Qso.Band = BandCode(text);
  if (Qso.Band == 0) return Reject(kInvalidBand, Record, Reason);

  // Without a readable MODE field, the code already in Qso stands.
  if (GetAdifField("MODE", Record, text)) Qso.Mode = ModeCode(ApplyModeAlias(UpperCaseStr(text)));
  if (Qso.Mode == 0) return Reject(kInvalidMode, Record, Reason);
  return true;
}

}  // namespace vorantis
