// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifRecords.h"

#include "simd/FindByte.h"
#include "text/StrFunct.h"
#include "text/TextEnds.h"

namespace vorantis {

std::string UpperCaseTags(std::string_view Line) {
  std::string result(Line);
  bool insideBrackets = false;
  for (char& c : result) {
    // A "<" that is never closed upper-cases the rest of Line: "a<b" becomes "a<B".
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
  return Bytes.substr(0, internal::FindByte(Bytes.data(), Bytes.size(), kCtrlZ));
}

void MakeRecordText(std::string_view RecordBytes, std::string& Text) {
  // Dropped line ends only shorten the text, so one byte more than the input leaves room for the
  // closing carriage return and keeps the unchecked writes in bounds.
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
  // Cuts off what the dropped line ends left unused: 10 bytes with one CR LF give 8 and the
  // carriage return, 9 in all.
  Text.resize(static_cast<std::size_t>(out - Text.data()));
}

}  // namespace vorantis
