// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ShownName.h"

#include <cstddef>
#include <cstdint>

namespace vorantis {
namespace {

// Spells out the control characters of a name as backslash escapes and copies the rest. ShownName
// walks the bytes, and SequenceLength decides whether a byte from 0x80 up starts a whole UTF-8
// character or stands alone. Octal escapes have three digits whatever the value, so a digit that
// follows in the name is not read as part of one.
void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

void AppendControl(std::string& out, unsigned char byte) {
  static constexpr char kLetters[] = "abtnvfr";  // for 7 (BEL) to 13 (CR)
  if (byte >= 7 && byte <= 13) {
    out += '\\';
    out += kLetters[byte - 7];
  } else {
    AppendOctal(out, byte);
  }
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of Rest, or 0.
std::size_t SequenceLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  std::size_t length = 0;
  std::uint32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    smallest = 0x10000;
  } else {
    return 0;
  }
  if (rest.size() < length) return 0;
  // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(rest[i]);
    if (!IsContinuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Overlong forms fall out here: E0 80 80 passes the byte checks but decodes to 0, below 0x800,
  // so it counts as no sequence.
  return code >= smallest && code <= 0x10FFFF && !surrogate ? length : 0;
}

bool IsC1Sequence(std::string_view sequence) {
  // SequenceLength has already made sure that the second byte is at least 0x80, so only the upper
  // end is tested.
  return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
         static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

}  // namespace

std::string ShownName(std::string_view Name) {
  std::string shown;
  shown.reserve(Name.size());
  for (std::size_t i = 0; i < Name.size();) {
    const auto byte = static_cast<unsigned char>(Name[i]);
    if (byte < 0x20 || byte == 0x7F) {
      AppendControl(shown, byte);
      ++i;
      continue;
    }
    if (byte < 0x80) {
      shown += static_cast<char>(byte);
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(Name.substr(i));
    if (length == 0) {
      // A byte outside any sequence: shown as it is, but for the C1 range,
      // which terminals that read single bytes take as controls.
      if (byte <= 0x9F) {
        AppendOctal(shown, byte);
      } else {
        shown += static_cast<char>(byte);
      }
      // Only one byte is passed over, so a sound character right after a broken lead is still
      // recognised.
      ++i;
      continue;
    }
    const std::string_view sequence = Name.substr(i, length);
    if (IsC1Sequence(sequence)) {
      // U+0085, for one, arrives as C2 85 and comes out as \302\205.
      for (const char c : sequence) AppendOctal(shown, static_cast<unsigned char>(c));
    } else {
      shown += sequence;
    }
    i += length;
  }
  return shown;
}

}  // namespace vorantis
