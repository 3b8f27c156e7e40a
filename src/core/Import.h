// SPDX-License-Identifier: GPL-3.0-or-later
// The import of an ADIF log: the distinct base calls worked on one band in
// single sideband, in the order of their first contact, and their index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Progress.h"
#include "contacts/BandMode.h"    // the band choices and their codes
#include "import/ImportResult.h"  // ImportStatus, ImportResult, ImportStats

namespace vorantis {

// Reads the file at Path and imports it, naming it in the progress captions
// without its folder. The file is read in blocks through the decoders its
// first bytes call for (gzip, UTF-16 with a byte order mark; an ADX log is
// refused), up to its first Ctrl-Z: memory holds a block and the record
// being read, not the file. A record longer than 16 MiB refuses the log
// (Unreadable, the reason naming the record). For a regular file under a
// display that shows totals, the two phases of the import follow a phase
// that counts the lines the first one steps through ("Reading ADIF file:
// NAME", a step per block of the file, cancellable); a log decoded as it is
// read (gzip, UTF-16) is read once, its first phase a step per block of the
// file, since its lines could only be counted by decoding it twice. A pipe or
// a device is read once, under a first phase without a total; before every read it is
// waited for a slice at a time, Cancel taken meanwhile, so a named pipe
// waits for its writer. Cancel, at any step, leaves the input list and the
// index empty. Text with no record and no ADIF tag at all gives NotAdif, an
// ADX log Adx, a file that cannot be read Unreadable, all with empty lists
// (see NotImportedMessage for the text to show).
ImportResult ImportAdifFile(const std::string& Path, std::uint8_t BandCode, ProgressSink& Progress);

// The same for the open descriptor Fd (standard input, for one), read from
// where it stands and named Name in the captions.
ImportResult ImportAdifDescriptor(int Fd, std::uint8_t BandCode, std::string_view Name,
                                  ProgressSink& Progress);

// What to tell the operator about a log named Name that was not imported
// (Unreadable, NotAdif, Adx): Cannot read "NAME": REASON, "NAME" is not an
// ADIF log, "NAME" is an ADX log: export it as ADI.
std::string NotImportedMessage(const std::string& Name, const ImportResult& Result);
// The text shown when a log cannot be read: Cannot read "NAME": REASON
std::string CannotReadMessage(const std::string& Name, const std::string& Reason);

// The last component of Path: what the captions call the file.
std::string FileNameOf(const std::string& Path);

}  // namespace vorantis
