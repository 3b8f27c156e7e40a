// SPDX-License-Identifier: GPL-3.0-or-later
// A gzip-compressed log (".adi.gz") decompressed as it is read, by zlib.
// Built where zlib is at hand (VORANTIS_HAVE_ZLIB): the system's, or for the
// page Debian's zlib source compiled in (cmake/WebZlib.cmake).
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
  // as one text; bytes after the last member that begin no other (no gzip
  // header, or a damaged one) are left, as gzip(1) leaves them.
  std::ptrdiff_t Read(char* Into, std::size_t Count) override;
  std::string Reason() const override { return reason_.empty() ? inner_.Reason() : reason_; }

 private:
  // Reads more compressed bytes when all are used: false when the inner
  // source failed. At its end, sets innerEnded_ and leaves no input.
  bool Refill();
  std::ptrdiff_t Fail(const char* reason);
  // Readies the stream for a member after the one that ended.
  void NextMember();
  // Whether the bytes being read follow a member but begin no whole header
  // yet: trailing bytes unless a header completes.
  bool InTrailingBytes() const;

  struct Stream;
  ByteSource& inner_;
  std::unique_ptr<Stream> stream_;
  std::array<char, 64 * 1024> input_{};
  bool innerEnded_ = false;
  bool ended_ = false;
  bool afterMember_ = false;  // a member ended before the one being read
  bool damaged_ = false;      // found after the bytes last given
  std::string reason_;
};

}  // namespace vorantis::internal
