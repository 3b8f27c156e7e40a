// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties/AdifFieldChecks.h"

#include <array>
#include <cstddef>

#include "adif/AdifField.h"
#include "support/Printing.h"

namespace vorantis::properties {
namespace {

using testing::Show;

constexpr std::array<std::string_view, 3> kNames{"CALL", "BAND", "MODE"};
constexpr std::string_view kUntouched = "untouched";

struct ModelRead {
  bool Found = false;  // a tag "<NAME:" stands in the record
  bool Read = false;   // and it is well formed
  std::string Value;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether a decimal digit string stands for a value of at most 2147483647,
// compared as text so that no number can overflow.
bool FitsInLength(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  constexpr std::string_view kLargest = "2147483647";
  if (digits.size() != kLargest.size()) return digits.size() < kLargest.size();
  return digits <= kLargest;
}

std::size_t ToLength(std::string_view digits) {
  std::size_t n = 0;
  for (char d : digits) n = n * 10 + static_cast<std::size_t>(d - '0');
  return n;
}

// The grammar: the first "<NAME:" of the record, a non-empty run of digits,
// anything without ">" (a type such as ":S"), ">", then the declared number
// of bytes, or fewer when the record ends first.
ModelRead ReadByModel(std::string_view name, std::string_view record) {
  ModelRead read;
  std::string key(1, '<');
  key.append(name);
  key.push_back(':');
  std::size_t tag = 0;
  while (tag + key.size() <= record.size() && record.substr(tag, key.size()) != key) ++tag;
  if (tag + key.size() > record.size()) return read;
  read.Found = true;

  std::size_t p = tag + key.size();
  const std::size_t digitsBegin = p;
  while (p < record.size() && IsDigit(record[p])) ++p;
  const std::string_view digits = record.substr(digitsBegin, p - digitsBegin);
  if (digits.empty()) return read;
  while (p < record.size() && record[p] != '>') ++p;
  if (p == record.size() || !FitsInLength(digits)) return read;

  read.Read = true;
  read.Value = std::string(record.substr(p + 1, ToLength(digits)));
  return read;
}

}  // namespace

std::vector<std::string> CheckAdifField(std::string_view Input) {
  std::vector<std::string> failures;
  if (Input.empty()) return failures;
  const auto control = static_cast<unsigned char>(Input[0]);
  const std::string_view name = kNames[control % kNames.size()];
  const bool startFilled = (control & 0x80) != 0;
  const std::string_view record = Input.substr(1);

  std::string value = startFilled ? std::string(kUntouched) : std::string();
  const bool result = GetAdifField(name, record, value);
  const ModelRead expected = ReadByModel(name, record);

  const std::string what = std::string(name) + " in " + Show(record);
  if (result != expected.Read)
    failures.push_back(what + ": returned " + (result ? "true" : "false"));
  if (!expected.Found) {
    const std::string_view before = startFilled ? kUntouched : std::string_view();
    if (value != before) failures.push_back(what + ": value changed without a tag");
  } else if (!expected.Read) {
    if (!value.empty()) failures.push_back(what + ": value not emptied for a malformed tag");
  } else if (value != expected.Value) {
    failures.push_back(what + ": value " + Show(value) + " instead of " + Show(expected.Value));
  }
  return failures;
}

}  // namespace vorantis::properties
