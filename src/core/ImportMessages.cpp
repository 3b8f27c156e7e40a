// SPDX-License-Identifier: GPL-3.0-or-later
// What the operator is told about a log that was not imported.
#include "Import.h"

namespace vorantis {

std::string NotImportedMessage(const std::string& Name, const ImportResult& Result) {
  switch (Result.Status) {
    case ImportStatus::NotAdif:
      return "\"" + Name + "\" is not an ADIF log";
    case ImportStatus::Adx:
      return "\"" + Name + "\" is an ADX log: export it as ADI";
    default:
      return CannotReadMessage(Name, Result.ErrorReason);
  }
}

std::string CannotReadMessage(const std::string& Name, const std::string& Reason) {
  return "Cannot read \"" + Name + "\": " + Reason;
}

}  // namespace vorantis
