// SPDX-License-Identifier: GPL-3.0-or-later
// Small builders for ADIF text used throughout the tests.
#pragma once

#include <string>
#include <string_view>

namespace vorantis::testing {

// One ADIF field: <NAME:LENGTH>DATA
inline std::string Field(std::string_view name, std::string_view data) {
  std::string field = "<";
  field.append(name).append(":").append(std::to_string(data.size())).append(">").append(data);
  return field;
}

// One contact record on its own CRLF line.
inline std::string Qso(std::string_view call, std::string_view band = "40M",
                       std::string_view mode = "SSB") {
  return Field("CALL", call) + Field("BAND", band) + Field("MODE", mode) + "<EOR>\r\n";
}

inline std::string Header() {
  return "Exported log\r\n<ADIF_VER:5>3.1.4<EOH>\r\n";
}

}  // namespace vorantis::testing
