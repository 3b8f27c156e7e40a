// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ImportOutcome.h"

#include "text/ShownName.h"

namespace vorantis {

// Words a refusal with the bare file name, cut from its folder and passed through ShownName.
std::string RefusedMessage(std::string_view Path, const ImportResult& Result) {
  return NotImportedMessage(ShownName(FileNameOf(std::string(Path))), Result);
}

}  // namespace vorantis
