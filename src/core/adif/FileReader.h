// Reading a whole file into memory in large blocks.
#pragma once

#include <string>

#include "adif/ByteBuffer.h"

namespace vorantis {

// Reads the file at Path into Bytes. On failure returns false and sets Reason
// to the system's description ("No such file or directory", "Permission
// denied", "Is a directory", ...).
bool ReadWholeFile(const std::string& Path, ByteBuffer& Bytes, std::string& Reason);
bool ReadWholeFile(const std::string& Path, std::string& Bytes, std::string& Reason);

// The text shown when a log cannot be read: Cannot read "NAME": REASON
std::string CannotReadMessage(const std::string& Name, const std::string& Reason);

}  // namespace vorantis
