// SPDX-License-Identifier: GPL-3.0-or-later
// The straightforward versions of the import and of the six hand searches.
//
// They follow the program's algorithms step by step, without any of the
// shortcuts of the fast core: every "does the list already hold this line?"
// scans the whole list comparing without regard to letter case, every search
// compares each index entry with every other one, and the record assembly
// searches the whole accumulated text for "<EOR>" after every line. They are
// slow on purpose and exist only so that the tests and the fuzz targets can
// compare the fast core with them, line for line and progress call for
// progress call, and the benchmarks can time them beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "HandSearch.h"
#include "Import.h"
#include "Progress.h"
#include "hands/CallIndex.h"
#include "support/SearchOutput.h"

namespace vorantis::reference {

// ----- Byte-string helpers -------------------------------------------------

std::string UpperCaseStr(std::string_view S);
// Whole-string comparison without regard to the letter case of "a" to "z".
bool SameText(std::string_view A, std::string_view B);
// A list's IndexOf(S) >= 0 without regard to letter case, by scanning.
bool ListHolds(const std::vector<std::string>& List, std::string_view S);

// ----- Reading the file ----------------------------------------------------

// The lines of the file: each ends at CR LF, a lone CR or a lone LF; reading
// stops at the first Ctrl-Z. A last line without an ending counts when it is
// not empty.
std::vector<std::string> ReadLines(std::string_view Bytes);
std::string UpperCaseTags(std::string_view Line);
bool HasEndOfRecord(std::string_view Text);

struct AssembledRecords {
  std::vector<std::string> Records;  // each ends with one carriage return
  bool Cancelled = false;
};
// Joins the lines and cuts the joined text after every "<EOR>". Calls StepIt
// once per line and asks Cancelled after every step.
AssembledRecords AssembleRecords(const std::vector<std::string>& Lines, ProgressSink& Progress);
// The same without a progress display.
std::vector<std::string> RecordTextsOf(std::string_view Bytes);

// ----- One contact ---------------------------------------------------------

bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value);
std::uint8_t BandCode(std::string_view Text);
// The ADIF band text whose range holds the frequency text (MHz), or "".
std::string BandOfFrequency(std::string_view Freq);
std::uint8_t ModeCode(std::string_view Text);

struct Qso {
  std::string Call;
  std::uint8_t Band = 0;
  std::uint8_t Mode = 0;
};
bool ParseQso(std::string_view Record, std::string& Reason, Qso& Contact);
std::string BaseCall(std::string_view Call);

// ----- The import ----------------------------------------------------------

struct ImportOutcome {
  bool Cancelled = false;
  // No record and no ADIF tag in the whole text: not an ADIF log.
  bool NotAdif = false;
  std::vector<std::string> InputList;
  CallIndex Index;
  ImportStats Counts;  // DistinctCalls is the length of InputList
};

// Whether the text holds an ADIF tag: "<", a field name (1 to 64 letters,
// digits or "_"), ":" and a digit; or "<EOH>" or "<EOR>" in any case.
bool HoldsAdifTag(std::string_view Text);

// The import of a file's text (decoded: UTF-8 or single bytes) for one band code. FileName (without
// folder) goes into both progress captions. A cancel seen after any step leaves the input list and
// the index empty.
ImportOutcome ImportAdifBytes(std::string_view Bytes, std::uint8_t BandCode,
                              std::string_view FileName, ProgressSink& Progress);

// ----- The index and the searches ------------------------------------------

void BuildCallIndex(const std::vector<std::string>& InputList, CallIndex& Index);
// The search Search, one literal loop after another.
SearchOutput RunHandSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                           ProgressSink& Progress);

}  // namespace vorantis::reference
