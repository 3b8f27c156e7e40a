// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultWriter.h"

namespace vorantis::cli {
namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

}  // namespace

ResultWriter::ResultWriter(const CallIndex& Index, CheckedStream& Out) : index_(Index), out_(Out) {
  buffer_.reserve(kBlock + 256);
}

ResultWriter::~ResultWriter() {
  Flush();
}

void ResultWriter::Append(std::string_view Text) {
  buffer_.append(Text);
  if (buffer_.size() >= kBlock) Flush();
}

void ResultWriter::AddCall(std::size_t Entry) {
  buffer_.append(index_.PrefixList[Entry]);
  buffer_.append(index_.SuffixList[Entry]);
  Append("\n");
}

void ResultWriter::AddSeparator() {
  buffer_.append(kGroupSeparator);
  Append("\n");
}

void ResultWriter::Flush() {
  out_.Write(buffer_);
  buffer_.clear();
}

}  // namespace vorantis::cli
