// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the bytes of an ADIF file into record texts.
//
// A line ends at CR LF, at a lone CR or at a lone LF; reading stops at the
// first Ctrl-Z. Lines are joined with nothing between them, and every letter
// that stands inside angle brackets on its own line is upper-cased, so tags can
// be found by their upper-case names while field data keeps its case. The
// joined text is cut after every "<EOR>" (any letter case): each piece is one
// record text, and whatever follows the last "<EOR>" is dropped. A record
// text, as the field reader sees it, ends with one carriage return.
//
// The import does all this in one pass over the file's blocks (see
// RecordScanner.h) and joins a record's lines only when a line end falls
// inside it; testing/support/RecordList.h gives the same record texts whole,
// for the tests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The lines of a log, counted as the assembly reads them.
#include "adif/LineCounter.h"

namespace vorantis {

// A copy of Line with every letter inside angle brackets upper-cased, as the
// assembly upper-cases each line. The import applies it to the data of a
// CALL field only, where a "<" in the data makes it matter; MakeRecordText
// does the same for a whole record.
std::string UpperCaseTags(std::string_view Line);
// True when the text holds "<EOR>" in any letter case; the import's record
// scanner finds the same tags without upper-casing anything.
bool HasEndOfRecord(std::string_view Text);

// The text up to its first Ctrl-Z, where reading stops.
std::string_view UpToCtrlZ(std::string_view Bytes);

// The record text of the bytes of one record (from its first byte to the
// ">" of its "<EOR>", line ends included): the lines joined, letters inside
// angle brackets upper-cased line by line, one carriage return at the end.
void MakeRecordText(std::string_view RecordBytes, std::string& Text);

}  // namespace vorantis
