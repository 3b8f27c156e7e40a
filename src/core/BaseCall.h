// The call proper of a logged call sign, without what a slash joins to it.
#pragma once

#include <string>
#include <string_view>

namespace vorantis {

// Q7XYZ/P, Q7XYZ/M, Q7XYZ/AG, Q7XYZ/4 and QA3/Q7XYZ all give Q7XYZ: a
// portable, mobile or field marker ("/P", "/M", "/AG" standing as a whole part)
// and a single character after the slash are dropped; otherwise the longer
// side of the first slash is taken, the front one when both are equally long.
std::string BaseCall(std::string_view Call);

}  // namespace vorantis
