// SPDX-License-Identifier: GPL-3.0-or-later
// The other forms a log may come in, made from its ADI text for tests (UTF-16
// with a byte order mark, gzip), and the text a log's bytes decode to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorantis::testing {

// Text (UTF-8) as UTF-16 with its byte order mark first. Bytes that are not
// UTF-8 are taken as Latin-1, one character each.
std::string Utf16Of(std::string_view Text, bool BigEndian);
// Whether Text is well-formed UTF-8.
bool IsUtf8(std::string_view Text);
// Latin-1 text as UTF-8.
std::string Utf8OfLatin1(std::string_view Text);

#ifdef VORANTIS_HAVE_ZLIB
// Bytes compressed as one gzip member.
std::string GzipOf(std::string_view Bytes);
// How many bytes zlib decodes from gzip data that may be cut short, given
// all of it at once and room for all it holds.
std::size_t GzipDecodedLength(std::string_view Gzip);
#endif

enum class LogKind { Text, Adx, Damaged };

// What the import reads from the bytes of a log: the decoded text (gzip,
// UTF-16), or that it reads none.
LogKind DecodedText(std::string_view Bytes, std::string& Text);

}  // namespace vorantis::testing
