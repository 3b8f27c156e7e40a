// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ImportBytes.h"

#include "ImportSource.h"
#include "support/MemorySource.h"

namespace vorantis {

ImportResult ImportAdifBytes(ByteBuffer Bytes, std::uint8_t BandCode, std::string_view FileName,
                             ProgressSink& Progress) {
  internal::CountedText counted;
  // Reading uses a MemorySource up, so each pass gets its own over the same bytes.
  testing::MemorySource first(Bytes.View());
  ImportResult counting = internal::CountText(first, counted);
  // A count that does not finish is the final result; otherwise its totals go to the second pass.
  if (counting.Status != ImportStatus::Done) return counting;
  testing::MemorySource second(Bytes.View());
  return internal::ImportFromSource(second, BandCode, FileName, Progress, &counted);
}

}  // namespace vorantis
