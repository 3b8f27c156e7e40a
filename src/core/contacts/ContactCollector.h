// SPDX-License-Identifier: GPL-3.0-or-later
// The contact rules the import applies to every record it finds, and the
// counts (contacts/ContactCounts.h) they keep.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adif/RecordFields.h"
#include "adif/RecordScanner.h"
#include "contacts/ContactCounts.h"
#include "text/DistinctCalls.h"

namespace vorantis::internal {

// Checks every record as it is found, counts it in Stats, and keeps the base
// calls of the contacts on Band in single sideband, each once, in the order
// of their first contact.
class ContactCollector : public RecordSink {
 public:
  ContactCollector(std::uint8_t Band, ImportStats& Stats) : band_(Band), stats_(Stats) {}

  void OnRecord(const RecordSpan& Record) override;
  // The calls kept so far; the collector holds none afterwards.
  std::vector<std::string> TakeCalls() { return calls_.TakeLines(); }

 private:
  void Check(const ContactFields& fields);

  std::uint8_t band_;
  ImportStats& stats_;
  DistinctCalls calls_;
  RecordFieldReader fields_;
};

}  // namespace vorantis::internal
