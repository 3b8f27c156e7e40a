// SPDX-License-Identifier: GPL-3.0-or-later
// What an import's status means to the person who asked for it: whether the
// log was taken at all, and what to tell them when it was not.
#pragma once

#include <string>
#include <string_view>

#include "Import.h"

namespace vorantis {

// Whether the file was refused (unreadable, not an ADIF log, an ADX log): no
// list came of it, and the operator is told why. A cancelled import is not
// refused: the operator stopped it.
constexpr bool WasRefused(ImportStatus Status) {
  return Status == ImportStatus::Unreadable || Status == ImportStatus::NotAdif ||
         Status == ImportStatus::Adx;
}

// The message for a refused import of the log at Path, naming the file
// without its folder as ShownName shows it.
std::string RefusedMessage(std::string_view Path, const ImportResult& Result);

}  // namespace vorantis
