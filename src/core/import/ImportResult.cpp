// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportResult.h"

#include <cstring>

#include "adif/RecordScanner.h"

namespace vorantis::internal {

// Builds the results of imports that end without lists: each helper ends in WithStatus, and the
// unreadable ones add a reason in words.
ImportResult WithStatus(ImportStatus Status) {
  ImportResult result;
  result.Status = Status;
  return result;
}

ImportResult Unreadable(std::string Reason) {
  ImportResult result = WithStatus(ImportStatus::Unreadable);
  result.ErrorReason = std::move(Reason);
  return result;
}

ImportResult UnreadableError(int Error) {
  return Unreadable(std::strerror(Error));
}

ImportResult RecordTooLong(std::size_t Record) {
  // The shift turns bytes into whole MiB, rounding down.
  return Unreadable("record " + std::to_string(Record) + " is longer than " +
                    std::to_string(kLongestRecord >> 20) + " MiB");
}

}  // namespace vorantis::internal
