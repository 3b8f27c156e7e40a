// SPDX-License-Identifier: GPL-3.0-or-later
// The mode aliases applied to a mode text on its own, for the tests of the
// mode codes (the import applies them while it codes a MODE field).
#pragma once

#include <string>

#include "contacts/BandMode.h"

namespace vorantis {

// Text replaced by the mode it stands for when it is one of the aliases
// ("FSK" by "RTTY", "BPSK" and "PSK3" by "PSK31", "MFSK" by "MFSK8"),
// compared whole and in its letter case; other texts unchanged.
inline std::string ApplyModeAlias(std::string Text) {
  for (const auto& [alias, target] : internal::kModeAliases)
    if (Text == alias) return std::string(target);
  return Text;
}

}  // namespace vorantis
