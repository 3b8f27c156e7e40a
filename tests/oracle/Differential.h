// Shared pieces of the differential tests: a progress sink that writes down
// every call it receives (and can answer Cancel at a chosen question), a
// small deterministic random source, and comparisons that report the first
// line where the fast core and the straightforward version part ways.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CallIndex.h"
#include "HandSearch.h"
#include "Progress.h"

namespace vorantis {
// Test names and messages show a search by its command-line name.
inline void PrintTo(HandSearch Search, std::ostream* Out) {
  *Out << InfoOf(Search).Name;
}
}  // namespace vorantis

namespace vorantis::testing {

// Writes every call down, merging runs of StepIt into one entry so that the
// log of a long search stays short and readable.
class EventLog : public ProgressSink {
 public:
  // CancelAt: the 1-based Cancelled() question that answers true, and every
  // one after it (0: never).
  explicit EventLog(std::size_t CancelAt = 0) : cancelAt_(CancelAt) {}

  void Start(const std::string& Caption, std::size_t Total, bool Cancellable) override {
    Events.push_back("Start(" + Caption + ", " + std::to_string(Total) + ", " +
                     (Cancellable ? "true" : "false") + ")");
    steps_ = 0;
  }
  void StepIt() override {
    ++Steps;
    if (steps_ > 0) Events.pop_back();
    ++steps_;
    Events.push_back("StepIt x" + std::to_string(steps_));
  }
  bool Cancelled() override {
    steps_ = 0;
    ++Questions;
    const bool Answer = cancelAt_ != 0 && Questions >= cancelAt_;
    Events.push_back(Answer ? "Cancelled -> true" : "Cancelled -> false");
    return Answer;
  }
  void ProcessMessages() override {
    steps_ = 0;
    Events.push_back("ProcessMessages");
  }

  std::vector<std::string> Events;
  std::size_t Steps = 0;
  std::size_t Questions = 0;

 private:
  std::size_t cancelAt_;
  std::size_t steps_ = 0;
};

// Bytes shown so that control characters and NULs stay visible.
inline std::string Visible(std::string_view S) {
  std::string Out;
  for (unsigned char C : S) {
    if (C >= 32 && C < 127 && C != '\\') {
      Out += static_cast<char>(C);
    } else {
      static const char* kHex = "0123456789ABCDEF";
      Out += "\\x";
      Out += kHex[C >> 4];
      Out += kHex[C & 15];
    }
  }
  return Out;
}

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
  if (auto Lines = SameLines(Expected.Lines, Actual.Lines); !Lines) return Lines << "(lines)";
  if (auto Trace = SameLines(Expected.Trace, Actual.Trace); !Trace) return Trace << "(trace)";
  if (Expected.Cancelled != Actual.Cancelled) {
    return ::testing::AssertionFailure()
           << "cancelled: expected " << Expected.Cancelled << ", core " << Actual.Cancelled;
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameIndex(const TCallIndex& Expected, const TCallIndex& Actual) {
  if (auto R = SameLines(Expected.PrefixLetterList, Actual.PrefixLetterList); !R) {
    return R << "(PrefixLetterList)";
  }
  if (auto R = SameLines(Expected.PrefixList, Actual.PrefixList); !R) return R << "(PrefixList)";
  if (auto R = SameLines(Expected.SuffixList, Actual.SuffixList); !R) return R << "(SuffixList)";
  return ::testing::AssertionSuccess();
}

// A thin wrapper over a fixed-start Mersenne twister.
class Random {
 public:
  explicit Random(std::uint32_t Stream) : engine_(Stream) {}
  // A number from 0 to N - 1.
  std::size_t Below(std::size_t N) {
    return std::uniform_int_distribution<std::size_t>(0, N - 1)(engine_);
  }
  bool Chance(int Percent) { return Below(100) < static_cast<std::size_t>(Percent); }
  template <typename T>
  const T& Pick(const std::vector<T>& Items) {
    return Items[Below(Items.size())];
  }
  std::string_view Pick(std::initializer_list<std::string_view> Items) {
    return Items.begin()[Below(Items.size())];
  }
  char Letter(char From, char To) { return static_cast<char>(From + Below(To - From + 1)); }

 private:
  std::mt19937 engine_;
};

inline std::string SearchName(HandSearch Search) {
  return std::string(InfoOf(Search).Name);
}

}  // namespace vorantis::testing
