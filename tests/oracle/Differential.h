// SPDX-License-Identifier: GPL-3.0-or-later
// Comparisons of the differential tests that report the first line where the
// fast core and the straightforward version part ways.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "HandSearch.h"
#include "hands/CallIndex.h"
#include "support/Printing.h"
#include "support/SearchOutput.h"

namespace vorantis::testing {

// Count lines of Lines from line From on, numbered, for a failure message.
inline std::string Visible(const std::vector<std::string>& Lines, std::size_t From,
                           std::size_t Count) {
  std::ostringstream Out;
  for (std::size_t I = From; I < Lines.size() && I < From + Count; ++I) {
    Out << "    [" << I << "] " << Visible(Lines[I]) << "\n";
  }
  return Out.str();
}

// Expected: what the straightforward version gives; Actual: the core's.
inline ::testing::AssertionResult SameLines(const std::vector<std::string>& Expected,
                                            const std::vector<std::string>& Actual) {
  std::size_t I = 0;
  while (I < Expected.size() && I < Actual.size() && Expected[I] == Actual[I]) ++I;
  if (I == Expected.size() && I == Actual.size()) return ::testing::AssertionSuccess();
  const std::size_t From = I >= 3 ? I - 3 : 0;
  return ::testing::AssertionFailure()
         << "first difference at line " << I << " (expected " << Expected.size()
         << " lines, core gave " << Actual.size() << ")\n  expected:\n"
         << Visible(Expected, From, 8) << "  core:\n"
         << Visible(Actual, From, 8);
}

inline ::testing::AssertionResult SameOutput(const SearchOutput& Expected,
                                             const SearchOutput& Actual) {
  // SameLines ends its message with a line break, so the name of the failing list lands on a line
  // of its own.
  if (auto Lines = SameLines(Expected.Lines, Actual.Lines); !Lines) return Lines << "(lines)";
  if (auto Trace = SameLines(Expected.Trace, Actual.Trace); !Trace) return Trace << "(trace)";
  if (Expected.Cancelled != Actual.Cancelled) {
    return ::testing::AssertionFailure()
           << "cancelled: expected " << Expected.Cancelled << ", core " << Actual.Cancelled;
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameIndex(const CallIndex& Expected, const CallIndex& Actual) {
  if (auto R = SameLines(Expected.PrefixLetterList, Actual.PrefixLetterList); !R) {
    return R << "(PrefixLetterList)";
  }
  if (auto R = SameLines(Expected.PrefixList, Actual.PrefixList); !R) return R << "(PrefixList)";
  if (auto R = SameLines(Expected.SuffixList, Actual.SuffixList); !R) return R << "(SuffixList)";
  return ::testing::AssertionSuccess();
}

}  // namespace vorantis::testing
