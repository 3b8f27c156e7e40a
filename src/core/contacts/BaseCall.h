// SPDX-License-Identifier: GPL-3.0-or-later
// The call proper of a logged call sign, without what a slash joins to it.
#pragma once

#include <string>
#include <string_view>

namespace vorantis {

// Q7XYZ/P, Q7XYZ/M, Q7XYZ/AG, Q7XYZ/4, QA3/Q7XYZ and OZ/Q7XYZ/P all give
// Q7XYZ. Operating markers ("/M", "/P", "/AG" standing as a whole part after a
// slash) are dropped first wherever they stand; then a single character after
// the first slash is dropped, and otherwise the longer side of the first
// slash is taken, the front one when both are equally long.
std::string BaseCall(std::string_view Call);

}  // namespace vorantis
