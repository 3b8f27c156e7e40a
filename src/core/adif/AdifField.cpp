// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifField.h"

#include <cstdint>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr std::uint64_t kLargestLength = 2147483647;

}  // namespace

bool ReadAdifFieldAt(std::string_view Record, std::size_t Tag, std::string_view& Data,
                     bool& CutShort) {
  const char* const text = Record.data();
  const std::size_t n = Record.size();
  std::size_t p = Tag + 1;
  while (p < n && text[p] != ':' && text[p] != '>') ++p;
  if (p >= n || text[p] != ':') return false;

  const std::size_t digitsBegin = ++p;
  std::uint64_t length = 0;
  bool tooLong = false;
  for (; p < n && IsDigitChar(text[p]); ++p) {
    length = length * 10 + static_cast<std::uint64_t>(text[p] - '0');
    if (length > kLargestLength) {
      tooLong = true;
      length = kLargestLength + 1;  // stays put while the digits run on
    }
  }
  if (p == digitsBegin) return false;

  while (p < n && text[p] != '>') ++p;  // skips a type indicator such as ":S"
  if (p >= n || tooLong) return false;

  Data = Record.substr(p + 1, static_cast<std::size_t>(length));
  CutShort = Data.size() < length;
  return true;
}

bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value) {
  std::string key;
  key.reserve(Name.size() + 2);
  key.push_back('<');
  key.append(Name);
  key.push_back(':');
  const std::size_t tag = Record.find(key);
  if (tag == std::string_view::npos) return false;
  Value.clear();

  std::string_view data;
  bool cutShort = false;
  if (!ReadAdifFieldAt(Record, tag, data, cutShort)) return false;
  Value.assign(data.data(), data.size());
  return true;
}

}  // namespace vorantis
