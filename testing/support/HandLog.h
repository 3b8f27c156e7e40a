// SPDX-License-Identifier: GPL-3.0-or-later
// A generated log whose calls make every kind of hand now and then: a few
// prefixes, digits and suffix letters, some calls portable or in lower case,
// spread over the three bands, another band, and modes kept and not kept.
// Session tests import it among real logs.
#pragma once

#include <cctype>
#include <string>

#include "support/Random.h"
#include "support/TestLog.h"

namespace vorantis::testing {

inline std::string LogOfHands(Random& Draw, int Contacts) {
  std::string log = Header();
  for (int i = 0; i < Contacts; ++i) {
    std::string call(Draw.Pick({"Q", "K", "W", "S5", "OZ"}));
    call += Draw.Letter('0', '9');
    const std::size_t length = 1 + Draw.Below(3);
    for (std::size_t k = 0; k < length; ++k) call += Draw.Letter('A', 'F');
    if (Draw.Chance(10)) call += "/P";
    if (Draw.Chance(5))
      for (char& c : call) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    log += Qso(call, Draw.Pick({"40M", "80m", "160M", "20M"}),
               Draw.Pick({"SSB", "USB", "LSB", "CW", "FT8"}));
  }
  return log;
}

}  // namespace vorantis::testing
