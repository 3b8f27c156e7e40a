// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "JsonReport.h"
#include "Text.h"
#include "TextReport.h"
#include "TsvReport.h"

namespace vorantis::cli {

std::string DisplayName(const std::string& File) {
  // The fixed text needs no escaping, so only a real file name goes through ShownName.
  return File == kStandardInputName ? "standard input" : ShownName(File);
}

bool ListsGroups(HandSearch Search) {
  return InfoOf(Search).WritesGroups;
}

std::unique_ptr<Report> MakeReport(const Options& Given, CheckedStream& Out, CheckedStream& Err) {
  switch (Given.Output) {
    case Format::Json:
      return std::make_unique<JsonReport>(Given, Out, Err);
    case Format::Tsv:
      return std::make_unique<TsvReport>(Given, Out, Err);
    // Leaves the switch for the return after it, so a value that matches no case gets the text
    // form too.
    case Format::Text:
      break;
  }
  return std::make_unique<TextReport>(Given, Out, Err);
}

}  // namespace vorantis::cli
