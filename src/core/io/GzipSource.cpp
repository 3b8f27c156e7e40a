// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GzipSource.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace vorantis::internal {
namespace {

// zlib's window size, plus 16: a gzip header and trailer, not zlib's own.
constexpr int kGzipWindowBits = 15 + 16;

constexpr const char* kDamaged = "the gzip data is damaged";

}  // namespace

struct GzipSource::Stream {
  z_stream z{};
  // The header of the member being read: its Done is 1 once zlib has read
  // all of it (-1 when the bytes begin no header).
  gz_header header{};
};

GzipSource::GzipSource(ByteSource& Inner) : inner_(Inner), stream_(std::make_unique<Stream>()) {
  if (inflateInit2(&stream_->z, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  inflateGetHeader(&stream_->z, &stream_->header);
}

GzipSource::~GzipSource() {
  inflateEnd(&stream_->z);
}

std::ptrdiff_t GzipSource::Fail(const char* reason) {
  reason_ = reason;
  return kReadFailed;
}

bool GzipSource::Refill() {
  z_stream& z = stream_->z;
  if (z.avail_in > 0 || innerEnded_) return true;
  const std::ptrdiff_t got = inner_.Read(input_.data(), input_.size());
  if (got < 0) {
    reason_.clear();  // the inner source tells why
    return false;
  }
  if (got == 0) innerEnded_ = true;
  z.next_in = reinterpret_cast<Bytef*>(input_.data());
  z.avail_in = static_cast<uInt>(got);
  return true;
}

void GzipSource::NextMember() {
  inflateReset(&stream_->z);
  stream_->header = gz_header{};
  inflateGetHeader(&stream_->z, &stream_->header);
  afterMember_ = true;
}

bool GzipSource::InTrailingBytes() const {
  return afterMember_ && stream_->header.done != 1;
}

std::ptrdiff_t GzipSource::Read(char* Into, std::size_t Count) {
  z_stream& z = stream_->z;
  if (damaged_) return Fail(kDamaged);
  while (!ended_) {
    if (!Refill()) return kReadFailed;
    z.next_out = reinterpret_cast<Bytef*>(Into);
    z.avail_out = static_cast<uInt>(std::min<std::size_t>(Count, 1u << 30));
    // Called even when no input is left: zlib may still hold decoded bytes
    // that earlier, shorter reads had no room for.
    const int status = inflate(&z, Z_NO_FLUSH);
    const auto written = static_cast<std::ptrdiff_t>(reinterpret_cast<char*>(z.next_out) - Into);
    if (status == Z_STREAM_END) {
      NextMember();  // another may follow, as "cat a.gz b.gz" makes
    } else if (status == Z_MEM_ERROR) {
      throw std::bad_alloc();
    } else if (status == Z_OK || status == Z_BUF_ERROR) {
      if (written == 0 && z.avail_in == 0 && innerEnded_) {
        if (InTrailingBytes()) {
          ended_ = true;
        } else {
          return Fail("the gzip data ends too soon");
        }
      }
    } else if (InTrailingBytes()) {
      // Bytes after the last member that begin no other are not read,
      // whatever they hold, as gzip(1) ignores trailing garbage.
      ended_ = true;
    } else {
      // The bytes decoded before the damage come first and the damage with
      // the next read: a reader that stops at a Ctrl-Z among them then sees
      // the same text whatever the size of its reads.
      if (written == 0) return Fail(kDamaged);
      damaged_ = true;
    }
    if (written > 0) return written;
  }
  return 0;
}

}  // namespace vorantis::internal
