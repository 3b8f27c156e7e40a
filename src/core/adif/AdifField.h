// Reading one field of an ADIF record text by name.
#pragma once

#include <string>
#include <string_view>

namespace vorantis {

// Finds the first tag "<Name:" in Record (exact, case-sensitive) and takes the
// number of characters its length declares from behind its ">" (fewer when the
// record ends first). Both <NAME:LENGTH> and <NAME:LENGTH:TYPE> are read.
// Value is left as it was when no such tag exists and is emptied as soon as
// one is found; it holds the data only when the result is true. A tag without
// length digits, without a closing ">", or with a length above 2147483647 gives
// false.
bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value);

}  // namespace vorantis
