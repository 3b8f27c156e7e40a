// SPDX-License-Identifier: GPL-3.0-or-later
// The import's read buffer: the blocks of a log's text behind the unfinished
// record, scanned for records as they arrive.
#pragma once

#include <cstddef>

#include "adif/RecordScanner.h"
#include "io/BlockBuffer.h"

namespace vorantis::internal {

// After every scan the buffer drops what the scanner no longer needs and
// moves the scanner's positions with it, so that the two never disagree:
// memory holds a block and the unfinished record (at most kLongestRecord).
class RecordBuffer {
 public:
  // Room for a block behind what is held.
  char* Room() { return buffer_.Room(); }
  // Scans the Count bytes just read into Room() (AtEnd: nothing follows) and
  // reports every record they complete to Sink.
  void Add(std::size_t Count, bool AtEnd, RecordSink& Sink) {
    buffer_.Added(Count);
    scanner_.Scan(buffer_.Data(), buffer_.Filled(), AtEnd, Sink);
    const std::size_t kept = scanner_.Kept();
    buffer_.DropFront(kept);
    scanner_.Rebase(kept);
  }
  const RecordScanner& Scanner() const { return scanner_; }

 private:
  BlockBuffer buffer_;
  RecordScanner scanner_;
};

}  // namespace vorantis::internal
