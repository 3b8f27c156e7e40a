// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultWriter.h"

#include <cstring>

#include "OutputBuffer.h"

namespace vorantis::cli {

ResultWriter::ResultWriter(const CallIndex& Index, CheckedStream& Out)
    : index_(Index), out_(Out), buffer_(kOutputBlock + kLineSlot, '\0') {}

ResultWriter::~ResultWriter() {
  Flush();
}

void ResultWriter::Append(std::string_view Text) {
  if (used_ + Text.size() > buffer_.size()) Flush();
  if (Text.size() > buffer_.size()) {
    out_.Write(Text);
    return;
  }
  std::memcpy(buffer_.data() + used_, Text.data(), Text.size());
  used_ += Text.size();
  if (used_ >= kOutputBlock) Flush();
}

void ResultWriter::AddCall(std::size_t Entry) {
  // Making the slots costs about as much per entry as a line taken from the
  // index, but a slot's line is one move: they are made once a search has
  // written an eighth as many lines as there are entries, which royal flushes
  // (millions of lines) soon do; measured on 3M contacts, a later start cost
  // royal flushes more than it saved pairs.
  if (slots_.empty() && ++linesFromIndex_ > index_.Count() / 8 + 1024) MakeLineSlots();
  if (!slots_.empty() && slots_[Entry][kLineSlot - 1] != 0) {
    // One move of a whole slot; only its line counts.
    if (used_ + kLineSlot > buffer_.size()) Flush();
    std::memcpy(buffer_.data() + used_, slots_[Entry].data(), kLineSlot);
    used_ += static_cast<unsigned char>(slots_[Entry][kLineSlot - 1]);
    if (used_ >= kOutputBlock) Flush();
    return;
  }
  Append(index_.PrefixList[Entry]);
  Append(index_.SuffixList[Entry]);
  Append("\n");
}

void ResultWriter::MakeLineSlots() {
  slots_.resize(index_.Count());
  for (std::size_t k = 0; k < index_.Count(); ++k) {
    const std::string& prefix = index_.PrefixList[k];
    const std::string& suffix = index_.SuffixList[k];
    const std::size_t length = prefix.size() + suffix.size() + 1;
    LineSlot& slot = slots_[k];
    slot.fill('\0');
    if (length >= kLineSlot) continue;  // a long line is taken from the index
    std::memcpy(slot.data(), prefix.data(), prefix.size());
    std::memcpy(slot.data() + prefix.size(), suffix.data(), suffix.size());
    slot[length - 1] = '\n';
    slot[kLineSlot - 1] = static_cast<char>(length);
  }
}

void ResultWriter::AddSeparator() {
  Append(kGroupSeparator);
  Append("\n");
}

void ResultWriter::Flush() {
  out_.Write(std::string_view(buffer_.data(), used_));
  used_ = 0;
}

}  // namespace vorantis::cli
