// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/BaseCall.h"

#include "text/StrFunct.h"

namespace vorantis {
namespace {

// A part between slashes (or after the last one) that marks how the station
// operated: portable, mobile or aeronautical ground. Case-sensitive: "p" is
// a part like any other.
bool IsOperatingMarker(std::string_view part) {
  return part == "M" || part == "P" || part == "AG";
}

// The call without its operating markers: OZ/DL3IKE/P gives OZ/DL3IKE,
// QA/M/Q7XYZ gives QA/Q7XYZ. The part before the first slash is never a
// marker (F/M0ABC and P/Q7XYZ keep theirs), and only whole parts count
// (Q7XYZ/MM keeps /MM).
std::string WithoutOperatingMarkers(std::string_view call) {
  const std::size_t firstSlash = call.find('/');
  std::string kept(call.substr(0, firstSlash));
  for (std::size_t slash = firstSlash; slash != std::string_view::npos;) {
    const std::size_t next = call.find('/', slash + 1);
    const std::string_view part = call.substr(slash + 1, next - slash - 1);
    if (!IsOperatingMarker(part)) {
      kept.push_back('/');
      kept.append(part);
    }
    slash = next;
  }
  return kept;
}

}  // namespace

std::string BaseCall(std::string_view Call) {
  if (Call.find('/') == std::string_view::npos) return std::string(Call);
  const std::string call = WithoutOperatingMarkers(Call);
  const std::size_t slash = call.find('/');
  if (slash == std::string::npos) return call;

  const std::size_t n = call.size();
  const std::size_t p = slash + 1;  // counted from 1
  // A single character after the slash, or a shorter (or equal) part after
  // it: the part before the slash is the call.
  if (n - p <= 1 || p > n / 2) return LeftChars(call, p - 1);
  return call.substr(p);
}

}  // namespace vorantis
