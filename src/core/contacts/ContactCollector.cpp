// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/ContactCollector.h"

#include <algorithm>
#include <string_view>

#include "contacts/BandMode.h"
#include "contacts/BaseCall.h"
#include "contacts/QsoData.h"

namespace vorantis {
namespace {

// A byte search for the short texts of calls, quicker there than memchr.
bool Holds(std::string_view text, char c) {
  return std::find(text.begin(), text.end(), c) != text.end();
}

}  // namespace

std::string FormatImportStats(const ImportStats& s) {
  return "records " + std::to_string(s.Records) + ", invalid call " +
         std::to_string(s.InvalidCall) + ", invalid band " + std::to_string(s.InvalidBand) +
         ", invalid mode " + std::to_string(s.InvalidMode) + ", in other modes " +
         std::to_string(s.OtherModes) + ", other band or mode " +
         std::to_string(s.OtherBandOrMode) + ", kept " + std::to_string(s.Kept) +
         ", distinct calls " + std::to_string(s.DistinctCalls);
}

namespace internal {

void ContactCollector::OnRecord(const RecordSpan& Record) {
  ++stats_.Records;
  ContactFields fields;
  fields_.Read(Record, fields);
  Check(fields);
}

void ContactCollector::Check(const ContactFields& fields) {
  std::uint8_t band = 0;
  std::uint8_t mode = 0;
  switch (CheckContact(fields, band, mode)) {
    case ContactVerdict::InvalidCall:
      ++stats_.InvalidCall;
      return;
    case ContactVerdict::InvalidBand:
      ++stats_.InvalidBand;
      return;
    case ContactVerdict::InvalidMode:
      // A mode the code table does not hold is a mode all the same.
      ++(fields.Mode && !fields.Mode->empty() ? stats_.OtherModes : stats_.InvalidMode);
      return;
    case ContactVerdict::Valid:
      break;
  }
  if (band != band_ || mode != kSsbModeCode) {
    ++stats_.OtherBandOrMode;
    return;
  }
  ++stats_.Kept;
  const std::string_view call = *fields.Call;
  if (!Holds(call, '/'))
    calls_.AddUnique(call);  // the base call of a call without a slash is the call
  else
    calls_.AddUnique(BaseCall(call));
}

}  // namespace internal
}  // namespace vorantis
