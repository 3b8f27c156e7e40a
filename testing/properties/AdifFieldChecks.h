// SPDX-License-Identifier: GPL-3.0-or-later
// The field reader against a small model of the ADIF tag grammar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorantis::properties {

// The first byte of Input picks the field name (CALL, BAND or MODE) and
// whether the value starts empty or filled; the rest is the record text.
// Reads the field with GetAdifField and with the model and returns one line
// for every difference; empty when they agree.
std::vector<std::string> CheckAdifField(std::string_view Input);

}  // namespace vorantis::properties
