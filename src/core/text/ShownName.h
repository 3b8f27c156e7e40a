// SPDX-License-Identifier: GPL-3.0-or-later
// A file name as the programs show it to a person: on a terminal, in a
// message box, in a caption. A name is whatever bytes the file system holds,
// and a crafted one could carry terminal escapes (set a terminal's title,
// clear its screen) or line ends that forge a second message. Control
// characters are therefore written as escapes, as GNU tools quote names:
// C0 controls as \a \b \t \n \v \f \r or a three-digit octal escape (\033),
// DEL as \177, and the C1 controls U+0080 to U+009F as the octal escapes of
// their UTF-8 bytes (\302\233), as is a lone byte 0x80 to 0x9F outside any
// UTF-8 sequence. Every other byte, a backslash and the letters of any
// script among them, stays as it is, so ordinary names read unchanged.
#pragma once

#include <string>
#include <string_view>

namespace vorantis {

std::string ShownName(std::string_view Name);

}  // namespace vorantis
