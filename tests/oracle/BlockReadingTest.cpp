// SPDX-License-Identifier: GPL-3.0-or-later
// The import reads a log a block at a time and carries an unfinished record
// from one block to the next. Wherever the blocks happen to end (inside a
// tag, between the CR and LF of a line end, inside an "<EOR>" that a line
// end splits), the records found must be the ones found in the whole text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Differential.h"
#include "Generators.h"
#include "Import.h"
#include "support/ImportBytes.h"
#include "adif/AdifRecords.h"
#include "adif/RecordScanner.h"
#include "support/RecordingProgress.h"
#include "support/TempDir.h"

namespace vorantis::testing {
namespace {

using internal::RecordScanner;
using internal::RecordSpan;

// What the scanner reports, in a form that outlives the scanned text.
struct Found {
  std::vector<std::string> Records;
  std::size_t Lines = 0;
};

class Recorder : public internal::RecordSink {
 public:
  explicit Recorder(Found& Out) : out_(Out) {}
  void OnRecord(const RecordSpan& Record) override {
    std::ostringstream Seen;
    Seen << Record.Bytes << (Record.HasLineEnds ? "|ends" : "|one line")
         << (Record.TagsWhole ? "|whole" : "|split");
    if (Record.TagsWhole) {
      for (std::size_t Key : Record.Keys) Seen << "|" << Key;
    }
    out_.Records.push_back(Seen.str());
  }

 private:
  Found& out_;
};

Found ScanWhole(const std::string& Text) {
  Found Out;
  Recorder Sink(Out);
  RecordScanner Scanner;
  Scanner.Scan(Text.data(), Text.size(), true, Sink);
  Out.Lines = Scanner.Lines();
  return Out;
}

// Feeds Text in pieces of 1 to MaxPiece bytes into a buffer that, as the
// import's does, drops what the scanner no longer needs after every piece
// and keeps 64 bytes of room behind what it holds.
Found ScanInPieces(const std::string& Text, Random& R, std::size_t MaxPiece) {
  Found Out;
  Recorder Sink(Out);
  RecordScanner Scanner;
  std::string Buffer;
  std::size_t Fed = 0;
  for (bool AtEnd = false; !AtEnd;) {
    const std::size_t Piece = std::min(Text.size() - Fed, 1 + R.Below(MaxPiece));
    Buffer.append(Text, Fed, Piece);
    Fed += Piece;
    AtEnd = Fed == Text.size();
    const std::size_t Filled = Buffer.size();
    Buffer.resize(Filled + 64, '\x7f');  // the room behind, which must not matter
    Scanner.Scan(Buffer.data(), Filled, AtEnd, Sink);
    Buffer.resize(Filled);
    const std::size_t Kept = Scanner.Kept();
    Buffer.erase(0, Kept);
    Scanner.Rebase(Kept);
  }
  Out.Lines = Scanner.Lines();
  return Out;
}

TEST(BlockReading, AnySplitIntoPiecesFindsTheRecordsOfTheWholeText) {
  Random R(7001);
  std::vector<std::string> Pool = RandomCalls(R, 40);
  for (int Case = 0; Case < 400; ++Case) {
    std::string Text = RandomAdif(R, Pool);
    // Ctrl-Z ends the text before the scanner sees it.
    Text = std::string(UpToCtrlZ(Text));
    const Found Whole = ScanWhole(Text);
    for (std::size_t MaxPiece : {1u, 3u, 17u, 80u}) {
      const Found Pieces = ScanInPieces(Text, R, MaxPiece);
      ASSERT_EQ(Whole.Lines, Pieces.Lines) << "case " << Case << ":\n" << Visible(Text);
      ASSERT_TRUE(SameLines(Whole.Records, Pieces.Records))
          << "case " << Case << ", pieces up to " << MaxPiece << ":\n"
          << Visible(Text);
    }
  }
}

// Blank lines and other text before a record's first "<" hold no field: a
// reader in blocks keeps no more of them than the last few bytes looked at,
// however long they run, and the record after them is found whole.
TEST(BlockReading, TextBeforeARecordIsNotHeld) {
  const std::string Record = "<CALL:5>Q7XYZ<BAND:3>40M<MODE:3>SSB<EOR>";
  const struct {
    const char* Name;
    std::string Lead;
  } Cases[] = {
      {"blank lines", std::string(1 << 20, '\n')},
      {"NUL bytes", std::string(1 << 20, '\0')},
      {"text without a tag", std::string(1 << 20, 'x')},
      {"brackets of no field", std::string(1 << 19, '<') + std::string(1 << 19, '>')},
  };
  constexpr std::size_t kPiece = 4096;
  for (const auto& Case : Cases) {
    const std::string Text = Case.Lead + Record + "\r\n";
    Found Out;
    Recorder Sink(Out);
    RecordScanner Scanner;
    std::string Buffer;
    std::size_t MostHeld = 0;
    for (std::size_t Fed = 0; Fed < Text.size();) {
      const std::size_t Piece = std::min(Text.size() - Fed, kPiece);
      Buffer.append(Text, Fed, Piece);
      Fed += Piece;
      const std::size_t Filled = Buffer.size();
      Buffer.resize(Filled + 64, '\x7f');
      Scanner.Scan(Buffer.data(), Filled, Fed == Text.size(), Sink);
      Buffer.resize(Filled);
      Buffer.erase(0, Scanner.Kept());
      Scanner.Rebase(Scanner.Kept());
      MostHeld = std::max(MostHeld, Buffer.size());
    }
    EXPECT_LE(MostHeld, 64u) << Case.Name;
    ASSERT_EQ(Out.Records.size(), 1u) << Case.Name;
    EXPECT_TRUE(Out.Records[0].starts_with(Record + "|one line")) << Case.Name;
    EXPECT_TRUE(SameLines(ScanWhole(Text).Records, Out.Records)) << Case.Name;
  }
}

// A log of several blocks, read from a file, imports as the same bytes in
// memory do: lists, counts and the steps of both progress phases.
TEST(BlockReading, ALogOfManyBlocksReadsAlikeFromFileAndMemory) {
  Random R(7002);
  const std::vector<std::string> Pool = RandomCalls(R, 300);
  std::string Log;
  while (Log.size() < (std::size_t{3} << 20)) Log += UpToCtrlZ(RandomAdif(R, Pool));
  // Reading stops at a Ctrl-Z, in a block of its own.
  Log += "\x1A<CALL:5>Q7ZZZ<BAND:3>40M<MODE:3>SSB<EOR>\r\n";
  const TempDir Folder("blocks");
  const std::string Path = Folder.Write("blocks.adi", Log);
  for (std::uint8_t Band : kBandChoiceCodes) {
    RecordingProgress FileLog;
    RecordingProgress MemoryLog;
    const ImportResult FromFile = ImportAdifFile(Path, Band, FileLog);
    const ImportResult FromMemory = ImportAdifBytes(Log, Band, "blocks.adi", MemoryLog);
    ASSERT_EQ(FromFile.Status, ImportStatus::Done);
    EXPECT_TRUE(SameLines(FromMemory.InputList, FromFile.InputList));
    EXPECT_EQ(FormatImportStats(FromMemory.Stats), FormatImportStats(FromFile.Stats));
    // The file is read under a phase of its own first, a step per block.
    const auto Analyzing =
        std::find_if(FileLog.Events.begin(), FileLog.Events.end(),
                     [](const std::string& Event) { return Event.starts_with("Start(Analyzing"); });
    ASSERT_TRUE(FileLog.Events.front().starts_with("Start(Reading ADIF file: "));
    EXPECT_TRUE(
        SameLines(MemoryLog.Events, std::vector<std::string>(Analyzing, FileLog.Events.end())));
    // A display without totals spares the count of lines, not a contact.
    NullProgress Quiet;
    const ImportResult Uncounted = ImportAdifFile(Path, Band, Quiet);
    EXPECT_TRUE(SameLines(FromMemory.InputList, Uncounted.InputList));
    EXPECT_EQ(FormatImportStats(FromMemory.Stats), FormatImportStats(Uncounted.Stats));
  }
}

}  // namespace
}  // namespace vorantis::testing
