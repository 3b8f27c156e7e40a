// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes shown in failure messages so that control characters, NULs and
// bytes outside ASCII stay visible: each as \xNN.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "HandSearch.h"

namespace vorantis {
// Test names and messages show a search by its command-line name.
void PrintTo(const HandSearchInfo& Search, std::ostream* Out);
}  // namespace vorantis

namespace vorantis::testing {

// All of Bytes, printable ASCII as it stands, "\" and every other byte as \xNN.
std::string Visible(std::string_view Bytes);

// An excerpt for one-line messages: the first 60 bytes as Visible shows
// them, in quotes, followed by the length when there are more.
std::string Show(std::string_view Bytes);

}  // namespace vorantis::testing
