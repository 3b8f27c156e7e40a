// SPDX-License-Identifier: GPL-3.0-or-later
// A gzip-compressed log (".adi.gz") decompressed as it is read, by zlib.
// Built where zlib is at hand (VORANTIS_HAVE_ZLIB); the web page has the
// browser decompress instead.
#pragma once

#include <array>
#include <memory>

#include "io/ByteSource.h"

namespace vorantis::internal {

class GzipSource : public ByteSource {
 public:
  explicit GzipSource(ByteSource& Inner);
  ~GzipSource() override;
  GzipSource(const GzipSource&) = delete;
  GzipSource& operator=(const GzipSource&) = delete;

  // Members written one after another (as "cat a.gz b.gz" makes) are read
  // as one text; bytes after the last member that begin no other are left.
  std::ptrdiff_t Read(char* Into, std::size_t Count) override;
  std::string Reason() const override { return reason_.empty() ? inner_.Reason() : reason_; }

 private:
  // Reads more compressed bytes when all are used: false at their end or on
  // a failure (Failed_ set).
  bool Refill();
  std::ptrdiff_t Fail(const char* reason);

  struct Stream;
  ByteSource& inner_;
  std::unique_ptr<Stream> stream_;
  std::array<char, 64 * 1024> input_{};
  bool innerEnded_ = false;
  bool ended_ = false;
  bool failed_ = false;
  bool damaged_ = false;  // found after the bytes last given
  std::string reason_;
};

}  // namespace vorantis::internal
