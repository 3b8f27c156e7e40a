#include "adif/AdifField.h"

#include <cstdint>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr std::uint64_t kLargestLength = 2147483647;

// The decimal value of Digits, or false when it is larger than kLargestLength.
bool ParseLength(std::string_view digits, std::uint64_t& length) {
  length = 0;
  for (char d : digits) {
    length = length * 10 + static_cast<std::uint64_t>(d - '0');
    if (length > kLargestLength) return false;
  }
  return true;
}

}  // namespace

bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value) {
  std::string key;
  key.reserve(Name.size() + 2);
  key.push_back('<');
  key.append(Name);
  key.push_back(':');
  const std::size_t tag = Record.find(key);
  if (tag == std::string_view::npos) return false;
  Value.clear();

  const std::size_t n = Record.size();
  std::size_t p = tag + 1;
  while (p < n && Record[p] != ':' && Record[p] != '>') ++p;
  if (p >= n || Record[p] != ':') return false;

  const std::size_t digitsBegin = ++p;
  while (p < n && IsDigitChar(Record[p])) ++p;
  if (p == digitsBegin) return false;
  const std::string_view digits = Record.substr(digitsBegin, p - digitsBegin);

  while (p < n && Record[p] != '>') ++p;  // skips a type indicator such as ":S"
  if (p >= n) return false;

  std::uint64_t length = 0;
  if (!ParseLength(digits, length)) return false;
  const std::string_view data = Record.substr(p + 1, static_cast<std::size_t>(length));
  Value.assign(data.data(), data.size());
  return true;
}

}  // namespace vorantis
