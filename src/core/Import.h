// SPDX-License-Identifier: GPL-3.0-or-later
// The import of an ADIF log: the distinct base calls worked on one band in
// single sideband, in the order of their first contact, and their index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Progress.h"
#include "contacts/BandMode.h"  // the band choices and their codes
#include "hands/CallIndex.h"
#include "io/ByteBuffer.h"
#include "io/FileReader.h"  // CannotReadMessage: the text for an unreadable file

namespace vorantis {

struct ImportStats {
  std::size_t Records = 0;
  std::size_t InvalidCall = 0;
  std::size_t InvalidBand = 0;
  std::size_t InvalidMode = 0;
  // Valid but for a mode outside the code table (FT8, FT4, ...): not faults.
  std::size_t OtherModes = 0;
  std::size_t OtherBandOrMode = 0;
  std::size_t Kept = 0;
  std::size_t DistinctCalls = 0;
};
std::string FormatImportStats(const ImportStats& Stats);

enum class ImportStatus {
  Done,
  Cancelled,
  Unreadable,
  NotAdif,  // no record and no ADIF tag at all: a PDF, a README, a program
  Adx,      // ADIF's XML form, which is not read
};

struct ImportResult {
  ImportStatus Status = ImportStatus::Done;
  std::string ErrorReason;  // for Unreadable: the system's reason
  std::vector<std::string> InputList;
  CallIndex Index;
  ImportStats Stats;
};

// Imports the bytes of a log held in memory (decoded first when they are
// gzip or UTF-16, as a file's are). FileName (without its folder) goes into
// the progress captions. Cancel, at any step of either phase, leaves the
// input list and the index empty. Text with no record and no ADIF tag at all
// gives NotAdif, an ADX log Adx, both with empty lists.
ImportResult ImportAdifBytes(ByteBuffer Bytes, std::uint8_t BandCode, std::string_view FileName,
                             ProgressSink& Progress);

// Reads the file at Path and imports it, naming it in the progress captions
// without its folder. The file is read in blocks through the decoders its
// first bytes call for (gzip, UTF-16 with a byte order mark; an ADX log is
// refused), up to its first Ctrl-Z: memory holds a block and the record
// being read, not the file. For a regular file under a display that shows
// totals, the two phases of the import follow a phase that counts the lines
// the first one steps through ("Reading ADIF file: NAME", a step per block
// of the file, cancellable); a log decoded as it is read (gzip, UTF-16) is
// read once, its first phase a step per block of the file, since its lines
// could only be counted by decoding it twice. A pipe or a device is read
// once, under a first
// phase without a total; before every read it is waited for a slice at a
// time, Cancel taken meanwhile, so a named pipe waits for its writer. A file
// that cannot be read gives Unreadable with empty lists (see
// NotImportedMessage for the text to show).
ImportResult ImportAdifFile(const std::string& Path, std::uint8_t BandCode, ProgressSink& Progress);

// The same for the open descriptor Fd (standard input, for one), read from
// where it stands and named Name in the captions.
ImportResult ImportAdifDescriptor(int Fd, std::uint8_t BandCode, std::string_view Name,
                                  ProgressSink& Progress);

// What to tell the operator about a log named Name that was not imported
// (Unreadable, NotAdif, Adx): Cannot read "NAME": REASON, "NAME" is not an
// ADIF log, "NAME" is an ADX log: export it as ADI.
std::string NotImportedMessage(const std::string& Name, const ImportResult& Result);

// The last component of Path: what the captions call the file.
std::string FileNameOf(const std::string& Path);

}  // namespace vorantis
