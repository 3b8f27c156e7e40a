// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifField.h"

#include <cstdint>

#include "text/StrFunct.h"

namespace vorantis {

bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value) {
  std::string key;
  key.reserve(Name.size() + 2);
  key.push_back('<');
  key.append(Name);
  key.push_back(':');
  // The bracket and colon in the key make it match a whole name: CALL does not find CALLSIGN.
  const std::size_t tag = Record.find(key);
  if (tag == std::string_view::npos) return false;
  Value.clear();

  std::string_view data;
  bool cutShort = false;
  // cutShort is not reported: a declared length of 6 with 4 characters left gives those 4.
  if (!ReadAdifFieldAt(Record, tag, data, cutShort)) return false;
  Value.assign(data.data(), data.size());
  return true;
}

}  // namespace vorantis
