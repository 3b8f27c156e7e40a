// SPDX-License-Identifier: GPL-3.0-or-later
// Where a log's text and its lines end, before any tag is read: a Ctrl-Z ends
// the text (nothing after it is read), and every CR and LF belongs to a line
// end.
#pragma once

namespace vorantis {

inline constexpr char kCtrlZ = 26;

inline bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace vorantis
