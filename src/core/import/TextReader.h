// SPDX-License-Identifier: GPL-3.0-or-later
// The one loop that reads a log's text, for every pass and every source: block
// after block through the decoders its first bytes call for, up to its first
// Ctrl-Z, and no further than kLargestLog.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "io/ByteSource.h"

namespace vorantis::internal {

// Where the text's blocks go.
class TextSink {
 public:
  virtual ~TextSink() = default;
  // Room for the next block: kBlockSize bytes.
  virtual char* Room() = 0;
  // The text of the block just read into Room(), up to a Ctrl-Z; AtEnd:
  // nothing follows. False stops the reading (the sink says why).
  virtual bool OnText(std::string_view Text, bool AtEnd) = 0;
};

enum class TextEnd {
  Ended,      // read to its end
  Stopped,    // the sink stopped it
  Cancelled,  // the operator cancelled a read
  Failed,     // a read failed: Reason says why
  Adx,        // an ADX log, which is not read
  TooLarge,   // longer than kLargestLog
};

struct TextRead {
  TextEnd End = TextEnd::Ended;
  std::string Reason;
};

// Reads the text of the log Raw holds into Sink, no more than StopAt bytes of
// it (what a first pass counted; kLargestLog + 1 for no limit but the
// largest). Sink is given every block read, the last with AtEnd, and nothing
// when StopAt is 0.
TextRead ReadLogText(ByteSource& Raw, std::uint64_t StopAt, TextSink& Sink);

}  // namespace vorantis::internal
