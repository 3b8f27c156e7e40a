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

// Imports the bytes of a log. FileName (without its folder) goes into the
// progress captions. Cancel, at any step of either phase, leaves the input
// list and the index empty.
ImportResult ImportAdifBytes(ByteBuffer Bytes, std::uint8_t BandCode, std::string_view FileName,
                             ProgressSink& Progress);

// Reads the file at Path and imports it, naming it in the progress captions
// without its folder. The two phases of the import follow a phase that reads
// the file ("Reading ADIF file: NAME", a step per block, cancellable): for a
// regular file it counts the lines that the first import phase steps through
// (a display without totals is spared it), a pipe or a device is read into
// memory, waited for a slice at a time while its writer sends nothing. The
// file is read in blocks: memory holds a block and the record being read,
// not the file. A file that cannot be read gives Unreadable with empty lists
// (see CannotReadMessage for the text to show).
ImportResult ImportAdifFile(const std::string& Path, std::uint8_t BandCode, ProgressSink& Progress);

// The same for the open descriptor Fd (standard input, for one), read from
// where it stands and named Name in the captions. A pipe is read once in
// blocks when Progress shows no totals, held in memory otherwise.
ImportResult ImportAdifDescriptor(int Fd, std::uint8_t BandCode, std::string_view Name,
                                  ProgressSink& Progress);

// What to tell the operator about a log named Name that was not imported
// (Unreadable, NotAdif, Adx): Cannot read "NAME": REASON, "NAME" is not an
// ADIF log, "NAME" is an ADX log: export it as ADI.
std::string NotImportedMessage(const std::string& Name, const ImportResult& Result);

// The last component of Path: what the captions call the file.
std::string FileNameOf(const std::string& Path);

}  // namespace vorantis
