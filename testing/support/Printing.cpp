// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Printing.h"

namespace vorantis {

// Turns searches and raw bytes into readable text for test output, with Show putting Visible's
// escapes around an excerpt.
void PrintTo(const HandSearchInfo& Search, std::ostream* Out) {
  *Out << Search.Name;
}

}  // namespace vorantis

namespace vorantis::testing {

std::string Visible(std::string_view Bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : Bytes) {
    // Backslash and quote are escaped too, so that a literal \x cannot pass for an escape nor a
    // quote for the closing one.
    if (c >= 32 && c < 127 && c != '\\' && c != '"') {
      out.push_back(static_cast<char>(c));
    } else {
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string Show(std::string_view Bytes) {
  constexpr std::size_t kShown = 60;
  std::string out(1, '"');
  // The cut counts input bytes; escaped, they may take 240 characters.
  out += Visible(Bytes.substr(0, kShown));
  out += '"';
  if (Bytes.size() > kShown) out += "... (" + std::to_string(Bytes.size()) + " bytes)";
  return out;
}

}  // namespace vorantis::testing
