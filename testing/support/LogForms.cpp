// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LogForms.h"

#include <cstring>

#ifdef VORANTIS_HAVE_ZLIB
#include <zlib.h>
#endif

#include <stdexcept>

#include "io/DecodedLog.h"
#include "support/MemorySource.h"

namespace vorantis::testing {
namespace {

// The length of the UTF-8 character at At, 0 when none begins there.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  // Continuation bytes (0x80 to 0xBF) cannot lead a character. 0xC0 and 0xC1 would begin only
  // overlong forms, and leads from 0xF5 up would pass U+10FFFF, so these all give 0.
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  // A character cut off by the end of the text counts as none, which also keeps the loop below
  // inside the text.
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

// Length must be the nonzero result of Utf8Length for the same position; nothing is checked again
// here.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask
  // 0x0F, so c goes from 0x2 to 0x82 to 0x20AC.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return c;
}

// Writes the low 16 bits of unit as two bytes, so callers split larger characters first.
void PutUnit(std::string& out, char32_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8);
  const char low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

}  // namespace

bool IsUtf8(std::string_view Text) {
  for (std::size_t at = 0; at < Text.size();) {
    const std::size_t length = Utf8Length(Text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string Utf8OfLatin1(std::string_view Text) {
  std::string out;
  for (char c : Text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // The top two bits go into the lead byte and the low six into the continuation: 0xE9 becomes
      // C3 A9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

std::string Utf16Of(std::string_view Text, bool BigEndian) {
  std::string out;
  PutUnit(out, 0xFEFF, BigEndian);
  for (std::size_t at = 0; at < Text.size();) {
    const std::size_t length = Utf8Length(Text, at);
    const char32_t c =
        length == 0 ? static_cast<unsigned char>(Text[at]) : DecodeAt(Text, at, length);
    // A byte that begins no character still advances by one, so the loop ends on any input.
    at += length == 0 ? 1 : length;
    if (c < 0x10000) {
      PutUnit(out, c, BigEndian);
    } else {
      // Characters past 0xFFFF become a surrogate pair of ten bits each: U+1F4E1 leaves 0xF4E1,
      // giving D83D and then DCE1.
      PutUnit(out, 0xD800 + ((c - 0x10000) >> 10), BigEndian);
      PutUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), BigEndian);
    }
  }
  return out;
}

#ifdef VORANTIS_HAVE_ZLIB
std::string GzipOf(std::string_view Bytes) {
  z_stream z{};
  // Window bits of 15 ask for the largest window, and adding 16 selects the gzip wrapper instead
  // of zlib's.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  // The bound covers the worst case for this stream, so one deflate call with Z_FINISH can
  // complete.
  std::string out(deflateBound(&z, static_cast<uLong>(Bytes.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.data()));
  z.avail_in = static_cast<uInt>(Bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  // Tested only after deflateEnd, so the stream's memory is freed before the throw.
  if (status != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

std::size_t GzipDecodedLength(std::string_view Gzip) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) throw std::runtime_error("inflateInit2 failed");
  // The added 1024 bytes keep the output from being empty when the input is.
  std::string out(Gzip.size() * 1032 + 1024, '\0');  // deflate's largest ratio
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Gzip.data()));
  z.avail_in = static_cast<uInt>(Gzip.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // The status is not used, as data cut short never reaches Z_STREAM_END; total_out still counts
  // what was decoded.
  inflate(&z, Z_SYNC_FLUSH);
  const std::size_t decoded = z.total_out;
  inflateEnd(&z);
  return decoded;
}
#endif

LogKind DecodedText(std::string_view Bytes, std::string& Text) {
  MemorySource memory(Bytes);
  internal::DecodedLog log(memory);
  // Text keeps its former content when opening fails or the log is ADX. A read error later on
  // leaves the part decoded so far.
  if (log.Open() < 0) return LogKind::Damaged;
  if (log.Form() == internal::LogForm::Adx) return LogKind::Adx;
  Text.clear();
  std::string block(64 * 1024, '\0');
  for (;;) {
    const std::ptrdiff_t got = log.Read(block.data(), block.size());
    if (got < 0) return LogKind::Damaged;
    if (got == 0) return LogKind::Text;
    Text.append(block.data(), static_cast<std::size_t>(got));
    // A log's text ends at its first Ctrl-Z: what follows is never read.
    if (std::memchr(block.data(), 26, static_cast<std::size_t>(got)) != nullptr)
      return LogKind::Text;
  }
}

}  // namespace vorantis::testing
