// SPDX-License-Identifier: GPL-3.0-or-later
// What an import comes to: a status, and for a log that was read its input
// list, index and counts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "contacts/ContactCounts.h"
#include "hands/CallIndex.h"

namespace vorantis {

enum class ImportStatus {
  Done,
  Cancelled,
  Unreadable,
  NotAdif,  // no record and no ADIF tag at all: a PDF, a README, a program
  Adx,      // ADIF's XML form, which is not read
};

struct ImportResult {
  ImportStatus Status = ImportStatus::Done;
  std::string ErrorReason;  // for Unreadable: the system's reason
  std::vector<std::string> InputList;
  CallIndex Index;
  ImportStats Stats;
};

namespace internal {

// A result with Status and empty lists.
ImportResult WithStatus(ImportStatus Status);
// Unreadable, for the reason given.
ImportResult Unreadable(std::string Reason);
// Unreadable, for the system's error number Error.
ImportResult UnreadableError(int Error);
// Unreadable: record number Record (from 1) is longer than kLongestRecord.
ImportResult RecordTooLong(std::size_t Record);

}  // namespace internal
}  // namespace vorantis
