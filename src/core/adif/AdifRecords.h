// Turning the bytes of an ADIF file into record texts.
//
// A line ends at CR LF, at a lone CR or at a lone LF; reading stops at the
// first Ctrl-Z. Lines are joined with nothing between them, and every letter
// that stands inside angle brackets on its own line is upper-cased, so tags can
// be found by their upper-case names while field data keeps its case. The
// joined text is cut after every "<EOR>" (any letter case): each piece is one
// record text, and whatever follows the last "<EOR>" is dropped. A record
// text, as the field reader sees it, ends with one carriage return.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Progress.h"
#include "adif/ByteBuffer.h"

namespace vorantis {

// Two steps of the assembly as functions of their own, so that they can be
// checked alone; AssembleRecords runs the same code on each line in place.
//
// A copy of Line with every letter inside angle brackets upper-cased, as the
// assembly upper-cases each line.
std::string UpperCaseTags(std::string_view Line);
// True when the text holds "<EOR>" in any letter case: the search the
// assembly makes for a tag split over two lines (within one line it knows
// "<EOR>" by its ">", once the line's tags are upper-cased).
bool HasEndOfRecord(std::string_view Text);

// Number of lines in the file's bytes, as the assembly counts them.
std::size_t CountLines(std::string_view FileBytes);

// The record texts of one file, kept as slices of a single joined text so the
// file is held in memory only once.
class RecordList {
 public:
  std::size_t Count() const { return spans_.size(); }
  // Record I without its closing carriage return.
  std::string_view Body(std::size_t I) const;
  // Record I as the field reader sees it: the body and one carriage return.
  void CopyRecordText(std::size_t I, std::string& Out) const;
  std::string RecordText(std::size_t I) const;

 private:
  friend bool AssembleRecords(ByteBuffer FileBytes, RecordList& Records, ProgressSink& Progress);
  struct Span {
    std::size_t Begin;
    std::size_t End;
  };
  ByteBuffer text_;
  std::vector<Span> spans_;
};

// Assembles the records of FileBytes, reusing its storage. Calls
// Progress.StepIt() once per line and stops, returning false, as soon as
// Progress.Cancelled() says so after a step.
bool AssembleRecords(ByteBuffer FileBytes, RecordList& Records, ProgressSink& Progress);

}  // namespace vorantis
