#include "BaseCall.h"

#include <array>

#include "StrFunct.h"

namespace vorantis {
namespace {

// Whether one of the parts between slashes is exactly "M", "P" or "AG"
// (case-sensitive), that is "/M" followed by another "/" or by the end.
bool HasOperatingMarker(std::string_view call) {
  static constexpr std::array<std::string_view, 3> kMarkers{"/M", "/P", "/AG"};
  for (std::string_view marker : kMarkers) {
    for (std::size_t at = call.find(marker); at != std::string_view::npos;
         at = call.find(marker, at + 1)) {
      const std::size_t after = at + marker.size();
      if (after == call.size() || call[after] == '/') return true;
    }
  }
  return false;
}

}  // namespace

std::string BaseCall(std::string_view Call) {
  const std::size_t slash = Call.find('/');
  if (slash == std::string_view::npos) return std::string(Call);

  const std::size_t n = Call.size();
  const std::size_t p = slash + 1;  // counted from 1
  // The marker, a single character after the slash, or a shorter (or equal)
  // part after it: the part before the slash is the call.
  if (HasOperatingMarker(Call) || n - p <= 1 || p > n / 2) return LeftChars(Call, p - 1);
  return std::string(Call.substr(p));
}

}  // namespace vorantis
