// SPDX-License-Identifier: GPL-3.0-or-later
// A log in whatever form a ham may pick, as the UTF-8 bytes of an ADI text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "io/ByteSource.h"

namespace vorantis::internal {

// What the first bytes of a log show.
enum class LogForm {
  Text,  // ADI text (or whatever else): read as it is
  Adx,   // ADIF's XML form, which the import does not read
};

// Looks at the first bytes of Raw and puts the decoders they call for in
// front of it: gzip (its magic bytes 1F 8B), then UTF-16 (a byte order mark
// FF FE or FE FF). Reading it then gives the decoded bytes from the first,
// the bytes looked at included (a UTF-16 byte order mark excepted).
class DecodedLog : public ByteSource {
 public:
  explicit DecodedLog(ByteSource& Raw) : top_(&Raw) {}

  // Looks at the first bytes: 0, kReadFailed or kReadCancelled.
  std::ptrdiff_t Open();
  LogForm Form() const { return form_; }
  // Whether a decoder (gzip, UTF-16) stands in front of the raw bytes, so
  // that the text is only known by decoding it.
  bool Decodes() const { return decodes_; }

  std::ptrdiff_t Read(char* Into, std::size_t Count) override { return top_->Read(Into, Count); }
  std::string Reason() const override { return top_->Reason(); }

 private:
  // Reads the first Count bytes of the top source (fewer at its end) and
  // puts a source that gives them again on top: kReadFailed,
  // kReadCancelled, or the bytes' number.
  std::ptrdiff_t Peek(std::size_t Count, std::string& Bytes);
  void Push(std::unique_ptr<ByteSource> Source);

  ByteSource* top_;
  std::vector<std::unique_ptr<ByteSource>> stages_;
  LogForm form_ = LogForm::Text;
  bool decodes_ = false;
};

}  // namespace vorantis::internal
