// SPDX-License-Identifier: GPL-3.0-or-later
// The phases an import shows while it reads a log: "Reading ADIF file: NAME"
// over a regular file's blocks (the pass that counts the lines, when the
// display shows totals), "Analyzing ADIF data: NAME" while the records are
// found and checked, and "Importing ADIF file: NAME" over the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Progress.h"
#include "adif/AdifRecords.h"  // LineCounter
#include "adif/AdifTagFinder.h"
#include "contacts/ContactCollector.h"
#include "import/ImportResult.h"
#include "import/RecordBuffer.h"
#include "import/TextReader.h"
#include "io/DescriptorSource.h"

namespace vorantis::internal {

// The steps of a phase that counts the file's blocks (the reading phase, or
// the first phase of a log decoded as it is read): one for every block of
// the file read since the last. A decoder may read fewer at a time, and
// Cancel is asked for after every read all the same.
class ReadingSteps {
 public:
  ReadingSteps(const DescriptorSource& Raw, ProgressSink& Progress)
      : raw_(Raw), progress_(Progress) {}
  // Takes the steps of the blocks read since the last call: true when the
  // operator cancelled.
  bool StepsCancelled();

 private:
  const DescriptorSource& raw_;
  ProgressSink& progress_;
  std::uint64_t stepped_ = 0;
};

// The pass before the import over a regular file: the lines of its text,
// and its length up to a Ctrl-Z (after which nothing is read).
class LineCountingPass : public TextSink {
 public:
  // Steps: taken after every block but the last; null for none.
  explicit LineCountingPass(ReadingSteps* Steps) : steps_(Steps), block_(kBlockSize) {}
  char* Room() override { return block_.data(); }
  bool OnText(std::string_view Text, bool AtEnd) override;

  std::size_t Lines() const { return counter_.Total(); }
  std::uint64_t Length() const { return length_; }

 private:
  ReadingSteps* steps_;
  std::vector<char> block_;
  LineCounter counter_;
  std::uint64_t length_ = 0;
};

// The import's two phases over a text that arrives in blocks: the first
// steps once per line (or per block of the file) while the records are found
// and checked, the second once per record.
class ImportRun : public TextSink {
 public:
  ImportRun(std::uint8_t Band, std::string_view FileName, ProgressSink& Progress)
      : name_(FileName), progress_(Progress), collector_(Band, result_.Stats) {}

  // Begins the first phase over Lines lines; false when there is none.
  bool Begin(std::size_t Lines);
  // The same without a total: for a display that shows none, and for a pipe,
  // whose lines cannot be counted first. Such a phase steps once per block
  // read, not per line: a display redraws at every step of a phase without
  // a total.
  void BeginWithoutTotal();
  // The same over the file's Blocks, a step per block that Steps sees read:
  // for a log decoded as it is read (gzip, UTF-16), whose lines could only
  // be counted first by decoding it twice.
  void BeginPerBlock(std::size_t Blocks, ReadingSteps& Steps);

  char* Room() override { return buffer_.Room(); }
  // Scans the block and steps; false when the operator cancelled or a
  // record grew too long (Stopped() says which).
  bool OnText(std::string_view Text, bool AtEnd) override;
  // The result of an import that OnText stopped.
  ImportResult Stopped() const;

  // Runs the second phase and gives the lists: NotAdif for a text with no
  // record and no ADIF tag.
  ImportResult RunImportPhase();

 private:
  // Takes the first phase's steps of the block just scanned: true when the
  // operator cancelled.
  bool StepsCancelled();

  std::string name_;
  ProgressSink& progress_;
  ImportResult result_;
  ContactCollector collector_;
  RecordBuffer buffer_;
  AdifTagFinder tags_;
  std::size_t linesStepped_ = 0;
  bool stepsPerLine_ = true;
  ReadingSteps* blockSteps_ = nullptr;  // when the phase steps per block
  bool cancelled_ = false;
};

}  // namespace vorantis::internal
