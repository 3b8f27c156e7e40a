// SPDX-License-Identifier: GPL-3.0-or-later
#include "DenseLog.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorantis::bench {
namespace {

// splitmix64: the same numbers on every platform and compiler.
class Random {
 public:
  explicit Random(std::uint64_t start) : state_(start * 0x2545F4914F6CDD1DULL + 17) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Nearly uniform in [0, n): the bias of a 64-bit modulus does not matter here.
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }
  // True with a chance of Percent in a thousand.
  bool PerMille(unsigned perMille) { return Below(1000) < perMille; }

 private:
  std::uint64_t state_;
};

// Band and mode texts with their share of the contacts, in a thousand.
struct Activity {
  std::string_view Band;
  std::string_view Mode;
  unsigned PerMille;
};

// 390 of a thousand on 40M SSB (the form SSB, LSB or USB); 70 in modes the
// program's code table does not list.
constexpr std::array<Activity, 14> kActivities{{
    {"40M", "SSB", 250},
    {"40M", "LSB", 120},
    {"40M", "USB", 20},
    {"40M", "CW", 90},
    {"80M", "SSB", 110},
    {"80M", "CW", 40},
    {"160M", "CW", 30},
    {"160M", "SSB", 20},
    {"20M", "SSB", 140},
    {"20M", "CW", 60},
    {"15M", "SSB", 50},
    {"20M", "FT8", 40},
    {"40M", "FT4", 20},
    {"40M", "JS8", 10},
}};

constexpr std::array<std::string_view, 5> kMarkers{{"/P", "/M", "/QRP", "/MM", "/A"}};
constexpr std::array<std::string_view, 8> kPortablePrefixes{
    {"F/", "DL/", "EA8/", "G/", "SV9/", "KH6/", "VE3/", "HB0/"}};

// The call a station is logged as: for a quarter of the stations, always
// with the same marker or prefix.
std::string LoggedForm(const std::string& base, std::uint64_t station) {
  const std::uint64_t pick = (station * 0x9E3779B97F4A7C15ULL) >> 40;
  switch (pick % 8) {
    case 0:
      return base + std::string(kMarkers[(pick / 8) % kMarkers.size()]);
    case 1:
      return std::string(kPortablePrefixes[(pick / 8) % kPortablePrefixes.size()]) + base;
    default:
      return base;
  }
}

class DenseWriter {
 public:
  DenseWriter(const LogShape& shape, const ChunkSink& sink) : shape_(shape), sink_(sink) {
    const std::vector<std::string> bases =
        MakeDistinctCalls(DenseCallPopulation(shape.Contacts), shape.Variant);
    calls_.reserve(bases.size());
    for (std::size_t i = 0; i < bases.size(); ++i) calls_.push_back(LoggedForm(bases[i], i));
    unsigned total = 0;
    for (const Activity& activity : kActivities) total += activity.PerMille;
    if (total != 1000) calls_.clear();  // caught by the first contact: no calls
    buffer_.reserve(kChunk + 256);
  }

  bool Write() {
    if (calls_.empty()) return false;
    Random random(shape_.Variant);
    buffer_.append("Contacts written by gen-log, one per line\r\n<ADIF_VER:5>3.1.4 ");
    buffer_.append("<PROGRAMID:7>gen-log <EOH>\r\n");
    std::uint64_t seconds = 0;
    for (std::size_t i = 0; i < shape_.Contacts; ++i) {
      seconds += 20 + random.Below(100);
      const std::string& call = calls_[random.Below(calls_.size())];
      const Activity& activity = Pick(random.Below(1000));
      const bool cw = activity.Mode == "CW";
      Field("CALL", call);
      Field("QSO_DATE", Date(seconds / 86400));
      Field("TIME_ON", Time(seconds % 86400));
      Field("BAND", activity.Band);
      Field("MODE", activity.Mode);
      Field("RST_SENT", Report(random, cw));
      Field("RST_RCVD", Report(random, cw));
      buffer_.append("<EOR>\r\n");
      if (buffer_.size() >= kChunk && !Flush()) return false;
    }
    return Flush();
  }

 private:
  static constexpr std::size_t kChunk = std::size_t{1} << 20;

  static const Activity& Pick(std::uint64_t perMille) {
    for (const Activity& activity : kActivities) {
      if (perMille < activity.PerMille) return activity;
      perMille -= activity.PerMille;
    }
    return kActivities.back();
  }

  void Field(std::string_view name, std::string_view value) {
    buffer_.push_back('<');
    buffer_.append(name);
    buffer_.push_back(':');
    buffer_.append(std::to_string(value.size()));
    buffer_.push_back('>');
    buffer_.append(value);
    buffer_.push_back(' ');
  }

  static std::string Digits(std::uint64_t value, int width) {
    std::string text(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value /= 10)
      text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    return text;
  }

  // A day counted from 2016-01-01 in months of 28 days: only the form counts.
  static std::string Date(std::uint64_t day) {
    return Digits(2016 + day / 336, 4) + Digits(1 + day / 28 % 12, 2) + Digits(1 + day % 28, 2);
  }

  static std::string Time(std::uint64_t second) {
    return Digits(second / 3600, 2) + Digits(second / 60 % 60, 2) + Digits(second % 60, 2);
  }

  static std::string Report(Random& random, bool cw) {
    std::string report{'5', static_cast<char>('5' + random.Below(5))};
    if (cw) report.push_back('9');
    return report;
  }

  bool Flush() {
    const bool goOn = sink_(buffer_);
    buffer_.clear();
    return goOn;
  }

  const LogShape& shape_;
  const ChunkSink& sink_;
  std::vector<std::string> calls_;
  std::string buffer_;
};

}  // namespace

std::size_t DenseCallPopulation(std::size_t Contacts) {
  const double millions = static_cast<double>(Contacts) / 1e6;
  return 1000 + static_cast<std::size_t>(229000.0 * std::sqrt(millions));
}

bool WriteDenseLog(const LogShape& Shape, const ChunkSink& Sink) {
  DenseWriter writer(Shape, Sink);
  return writer.Write();
}

}  // namespace vorantis::bench
