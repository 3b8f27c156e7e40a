// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/TextReader.h"

#include <algorithm>

#include "adif/AdifRecords.h"
#include "io/BlockBuffer.h"
#include "io/DecodedLog.h"

namespace vorantis::internal {
namespace {

// Pulls decoded text from a log and pushes it block by block into a sink, which supplies the room
// for each read. The loop ends at the end of the source, at StopAt, at a Ctrl-Z, on a failure or
// when the sink refuses more.
TextRead FailedRead(std::ptrdiff_t status, const ByteSource& source) {
  if (status == kReadCancelled) return {TextEnd::Cancelled, {}};
  return {TextEnd::Failed, source.Reason()};
}

}  // namespace

TextRead ReadLogText(ByteSource& Raw, std::uint64_t StopAt, TextSink& Sink) {
  DecodedLog log(Raw);
  const std::ptrdiff_t opened = log.Open();
  if (opened < 0) return FailedRead(opened, log);
  if (log.Form() == LogForm::Adx) return {TextEnd::Adx, {}};
  std::uint64_t left = StopAt;
  std::uint64_t read = 0;
  for (bool atEnd = left == 0; !atEnd;) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBlockSize));
    char* room = Sink.Room();
    // Near StopAt this may ask for more than is wanted: with 2 bytes left it asks for 4, and the
    // block is then cut to 2.
    const std::ptrdiff_t got = log.Read(room, std::max(want, kSmallestRead));
    if (got < 0) return FailedRead(got, log);
    const std::string_view block(room, std::min(static_cast<std::size_t>(got), want));
    // Nothing after a Ctrl-Z is read: the text ends there.
    const std::string_view text = UpToCtrlZ(block);
    read += text.size();
    // Tested before OnText, so the sink never gets the block that passes the limit.
    if (read > kLargestLog) return {TextEnd::TooLarge, {}};
    left -= block.size();
    atEnd = got == 0 || left == 0 || text.size() < block.size();
    if (!Sink.OnText(text, atEnd)) return {TextEnd::Stopped, {}};
  }
  return {TextEnd::Ended, {}};
}

}  // namespace vorantis::internal
