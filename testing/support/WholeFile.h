// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file into memory at once, for tests and benchmarks that
// hand logs to the import from memory. (The program reads in blocks.)
#pragma once

#include <string>

#include "support/ByteBuffer.h"

namespace vorantis::testing {

// Reads the file at Path into Bytes. On failure returns false and sets Reason
// to the system's description ("No such file or directory", ...).
bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason);
bool ReadWholeFile(const std::string& Path, std::string& Bytes, std::string& Reason);

}  // namespace vorantis::testing
