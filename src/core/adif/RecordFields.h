// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a record that the import reads, found by the record scanner.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "adif/AdifField.h"
#include "adif/RecordScanner.h"

namespace vorantis::internal {

// Reads CALL, BAND, MODE and (when UsesFreq says so) FREQ of one record, as
// GetAdifField reads them in the record's text: where they stand in its bytes
// when they can be read there, otherwise from the record joined into its
// record text (MakeRecordText), which costs a copy. The views stay valid
// until the next Read.
class RecordFieldReader {
 public:
  void Read(const RecordSpan& Record, ContactFields& Fields);

 private:
  bool ReadInPlace(const RecordSpan& record, ContactFields& fields);
  bool FieldAt(const RecordSpan& record, std::size_t key, std::optional<std::string_view>& field);
  void ReadJoined(std::string_view bytes, ContactFields& fields);
  // The data of the tag at Tag of the record text (kNoKey: none), copied
  // into Value.
  std::optional<std::string_view> FieldOf(std::size_t tag, std::string& value);

  std::string recordText_;
  std::string callText_;
  std::string bandText_;
  std::string freqText_;
  std::string modeText_;
  std::array<std::string, kContactKeys> cutShortText_;
};

}  // namespace vorantis::internal
