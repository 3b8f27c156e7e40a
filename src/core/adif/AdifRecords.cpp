// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifRecords.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/StrFunct.h"
#include "text/TextEnds.h"

namespace vorantis {
namespace {}  // namespace

std::string UpperCaseTags(std::string_view Line) {
  std::string result(Line);
  bool insideBrackets = false;
  for (char& c : result) {
    if (!insideBrackets)
      insideBrackets = c == '<';
    else if (c == '>')
      insideBrackets = false;
    else
      c = UpperCaseChar(c);
  }
  return result;
}

bool HasEndOfRecord(std::string_view Text) {
  return UpperCaseStr(Text).find("<EOR>") != std::string::npos;
}

std::string_view UpToCtrlZ(std::string_view Bytes) {
  const void* found = std::memchr(Bytes.data(), kCtrlZ, Bytes.size());
  if (found == nullptr) return Bytes;
  return Bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(found) - Bytes.data()));
}

namespace {

// CR and LF bytes, less the CR LF pairs, in Text[0, Count); the pair counted
// needs its LF inside too.
std::size_t CountLineEnds(const char* text, std::size_t count) {
  std::size_t ends = 0;
  std::size_t at = 0;
#if defined(__SSE2__)
  // Sixteen byte counters at a time, emptied before they can overflow.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  while (at + 17 <= count) {
    __m128i endsHere = zero;
    __m128i pairsHere = zero;
    for (int round = 0; round < 255 && at + 17 <= count; ++round, at += 16) {
      const auto chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
      const auto next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + 1));
      const __m128i isCr = _mm_cmpeq_epi8(chunk, cr);
      const __m128i isEnd = _mm_or_si128(isCr, _mm_cmpeq_epi8(chunk, lf));
      endsHere = _mm_sub_epi8(endsHere, isEnd);
      pairsHere = _mm_sub_epi8(pairsHere, _mm_and_si128(isCr, _mm_cmpeq_epi8(next, lf)));
    }
    const auto sum = [&](__m128i counters) {
      const __m128i halves = _mm_sad_epu8(counters, zero);
      return static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
    };
    ends += sum(endsHere) - sum(pairsHere);
  }
#endif
  for (; at < count; ++at) {
    if (text[at] == '\r') {
      ++ends;
      if (at + 1 < count && text[at + 1] == '\n') ++at;
    } else if (text[at] == '\n') {
      ++ends;
    }
  }
  return ends;
}

}  // namespace

void LineCounter::Add(std::string_view Piece) {
  if (Piece.empty()) return;
  // An LF that follows the last piece's CR ends no line of its own.
  const std::size_t skip = crBefore_ && Piece.front() == '\n' ? 1 : 0;
  lines_ += CountLineEnds(Piece.data() + skip, Piece.size() - skip);
  crBefore_ = Piece.back() == '\r';
  openLine_ = !IsLineEnd(Piece.back());
}

std::size_t CountLines(std::string_view FileBytes) {
  LineCounter counter;
  counter.Add(UpToCtrlZ(FileBytes));
  return counter.Total();
}

void MakeRecordText(std::string_view RecordBytes, std::string& Text) {
  Text.resize(RecordBytes.size() + 1);
  char* out = Text.data();
  bool insideBrackets = false;
  for (char c : RecordBytes) {
    if (IsLineEnd(c)) {
      insideBrackets = false;  // a bracket never reaches past its line
      continue;
    }
    if (insideBrackets) {
      insideBrackets = c != '>';
      c = UpperCaseChar(c);
    } else {
      insideBrackets = c == '<';
    }
    *out++ = c;
  }
  *out++ = '\r';
  Text.resize(static_cast<std::size_t>(out - Text.data()));
}

}  // namespace vorantis
