// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogGenerator.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "DenseLog.h"

namespace vorantis::bench {
namespace {

// xoshiro256** started from the variant number through splitmix64: the same
// numbers on every platform and compiler, unlike the standard distributions.
class Random {
 public:
  // start is a copy that SplitMix moves on with each call, so the four words differ. They can't
  // all be zero, a state that xoshiro would never leave.
  explicit Random(std::uint64_t start) {
    for (std::uint64_t& word : s_) word = SplitMix(start);
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // Uniform in [0, n); n > 0.
  std::uint64_t Below(std::uint64_t n) {
    // This is 2^64 mod n, worked out in 64 bits. For n = 10 it is 6: the values 0 to 5 are drawn
    // again, and the 2^64 - 6 left split evenly over the ten remainders. For a power of two it is
    // 0 and nothing is rejected.
    const std::uint64_t threshold = (0 - n) % n;  // rejects the uneven low end
    for (;;) {
      const std::uint64_t r = Next();
      if (r >= threshold) return r % n;
    }
  }

  // Uniform in [lo, hi].
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<std::uint64_t>(hi - lo + 1)));
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

  bool Chance(double p) { return Unit() < p; }

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

  // Moves x on and returns a scrambled form of it. It is public because TraitsOf uses it as a
  // hash, apart from the main stream.
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::array<std::uint64_t, 4> s_{};
};

// Picks an item by weight in O(log n).
class WeightedChoice {
 public:
  // Keeps running sums: weights 80, 20 and 2 are stored as 80, 100 and 102. The total may be
  // anything, but a negative weight would leave the sums unsorted, and Pick searches them by
  // halves.
  void Add(double weight) {
    total_ += weight;
    cumulative_.push_back(total_);
  }
  std::size_t Pick(Random& random) const {
    const double at = random.Unit() * total_;
    // Finds the first sum above at. With 80, 100 and 102, an at of 79.9 gives index 0 and exactly
    // 80 gives index 1. An item of weight 0 is never found, as it adds nothing to the sum.
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), at);
    return std::min(static_cast<std::size_t>(it - cumulative_.begin()), cumulative_.size() - 1);
  }
  double Total() const { return total_; }

 private:
  std::vector<double> cumulative_;
  double total_ = 0;
};

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    // The min turns a failed find into the end of the text before 1 is added below; npos + 1 would
    // wrap to 0 and start the loop again.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// ---------------------------------------------------------------------------
// Call signs

// One family of call signs: a prefix from the list, an area digit from Digits
// (none when the prefix ends in its own digit) and a suffix of MinSuffix to
// MaxSuffix letters. Weight is the family's share of the population.
struct CallShape {
  std::string_view Prefixes;
  std::string_view Digits;
  int MinSuffix;
  int MaxSuffix;
  double Weight;
};

constexpr std::string_view kAll = "0123456789";
// The three literals join into one, so the space after KZ and WZ keeps those words apart from WA
// and NA.
constexpr std::string_view kUsTwoLetter =
    "KA KB KC KD KE KF KG KI KJ KK KM KN KO KQ KR KS KT KU KV KW KX KY KZ "
    "WA WB WD WJ WK WN WO WQ WS WU WV WW WX WY WZ "
    "NA NB NC ND NE NF NG NI NJ NK NL NM NN NO NQ NR NS NT NU NV NW NX NY NZ";

// The weights add up to 893, as only their ratio counts: the row of 150 gets 150/893, about 17% of
// the calls made. Rows may overlap, as the two for F do with digit 4, since MakeDistinctCalls
// drops repeats.
constexpr std::array<CallShape, 60> kCallShapes{{
    // United States and Canada
    {"K W N", kAll, 3, 3, 80},
    {"K W N", kAll, 2, 2, 20},
    {"K W N", kAll, 1, 1, 2},
    {kUsTwoLetter, kAll, 3, 3, 150},
    {kUsTwoLetter, kAll, 2, 2, 25},
    {kUsTwoLetter, kAll, 1, 1, 6},
    {"AA AB AC AD AE AF AG AI AJ AK", kAll, 2, 2, 25},
    {"AA AB AC AD AE AF AG AI AJ AK", kAll, 1, 1, 6},
    {"KH6 AH6 NH6 WH6 KL7 AL7 NL7 WL7 KP4 NP4 WP4", "", 2, 3, 5},
    {"VE VA", "1234567", 2, 3, 30},
    // Europe
    {"DL DK DJ DF DG DH DB DC DD DO", kAll, 2, 3, 70},
    {"G M", "01345678", 3, 3, 35},
    {"G", "234", 2, 2, 4},
    {"2E", "01", 3, 3, 8},
    {"GM GW GI MM MW MI", "0345", 3, 3, 6},
    {"F", "123456", 3, 3, 25},
    {"F", "4 8", 3, 3, 8},
    {"EA EB EC", "1234567", 2, 3, 25},
    {"EA", "8 9 6", 2, 3, 4},
    {"I IK IZ IW IU IN", "012345678", 3, 3, 35},
    {"PA PD PE PH", "0123", 2, 3, 15},
    {"ON OO OR", "2345678", 2, 3, 8},
    {"OE", "123456789", 2, 3, 8},
    {"HB9", "", 2, 3, 6},
    {"OZ", "1234567", 2, 3, 6},
    {"SM SA", "01234567", 2, 3, 10},
    {"LA LB", "123456789", 2, 3, 6},
    {"OH", kAll, 2, 3, 8},
    {"OK OL", "12", 2, 3, 10},
    {"OM", "012345678", 2, 3, 5},
    {"SP SQ SO", "123456789", 2, 3, 15},
    {"HA HG", "012345678", 2, 3, 8},
    {"YO", "23456789", 2, 3, 8},
    {"LZ", "12345", 2, 3, 5},
    {"UA RA RW RN RZ RV RU RK RX R", kAll, 2, 3, 35},
    {"UR UT UX US", "012345678", 2, 3, 15},
    {"S5", kAll, 2, 3, 5},
    {"9A", "123456789", 2, 3, 6},
    {"YU", "1234567", 2, 3, 5},
    {"E7", kAll, 2, 3, 3},
    {"SV SW", "123456789", 2, 3, 5},
    {"CT CS", "1234567", 2, 3, 5},
    {"EI EJ", "23456789", 2, 3, 4},
    // Asia and the Pacific
    {"JA JH JR JE JF JG JI JJ JK JL JM JN JO JP JQ", kAll, 3, 3, 40},
    {"VK", "12345678", 2, 3, 12},
    {"ZL", "1234", 2, 3, 5},
    {"3D2", "", 2, 3, 1},
    {"9M2 9M6", "", 2, 3, 1},
    {"BA BD BG BH BI", "123456789", 2, 3, 6},
    {"HL DS", "12345", 2, 3, 4},
    {"YB YC YD", kAll, 2, 3, 6},
    {"DU", "123456789", 2, 3, 3},
    {"VU", "23", 2, 3, 4},
    {"4X 4Z", kAll, 1, 2, 3},
    // South and Central America
    {"PY PU", "12345678", 2, 3, 15},
    {"LU", "123456789", 2, 3, 6},
    {"CE CA", "12345678", 2, 3, 4},
    {"XE", "123", 2, 3, 5},
    // Africa
    {"ZS", "123456", 2, 3, 5},
    {"5H 5Z CN", "1234 8", 2, 3, 3},
}};

// Makes random calls from the table. prefixes_, digits_ and choice_ are filled in table order, so
// one index names the same family in all of them and in kCallShapes.
class CallMaker {
 public:
  CallMaker() {
    for (const CallShape& shape : kCallShapes) {
      prefixes_.push_back(Words(shape.Prefixes));
      std::string digits;
      for (char c : shape.Digits)
        if (c != ' ') digits.push_back(c);
      digits_.push_back(std::move(digits));
      choice_.Add(shape.Weight);
    }
  }

  // Draws family, prefix, digit, length and letters in that order; another order would give other
  // calls for the same variant. From the DL row it may take DL, 1, a length of 3 and ABC, which
  // makes DL1ABC. The result may be a call it made before.
  std::string Make(Random& random) const {
    const std::size_t s = choice_.Pick(random);
    const CallShape& shape = kCallShapes[s];
    std::string call = random.Pick(prefixes_[s]);
    if (!digits_[s].empty()) call.push_back(digits_[s][random.Below(digits_[s].size())]);
    const int letters = random.Between(shape.MinSuffix, shape.MaxSuffix);
    for (int i = 0; i < letters; ++i) call.push_back(static_cast<char>('A' + random.Below(26)));
    return call;
  }

 private:
  std::vector<std::vector<std::string>> prefixes_;
  std::vector<std::string> digits_;
  WeightedChoice choice_;
};

// ---------------------------------------------------------------------------
// What was worked: band, mode and frequency

enum class Mode { Ssb, Cw, Ft8, Ft4, Rtty, Psk, Fm };

// Both ends of the range can be drawn, so LowHz must not be above HighHz; equal ends, as for 10M
// FM, give one fixed frequency.
struct Activity {
  std::string_view Band;
  Mode Kind;
  double Weight;        // per thousand contacts
  std::uint64_t LowHz;  // frequencies used, in hertz
  std::uint64_t HighHz;
};

// The weights add up to 1000, so each reads as contacts per thousand: 400 for 40M SSB is 40%.
// Raising one means lowering another to keep that reading, though the choice itself works with any
// total.
constexpr std::array<Activity, 27> kActivities{{
    {"40M", Mode::Ssb, 400, 7060000, 7200000},  {"40M", Mode::Cw, 60, 7000000, 7040000},
    {"40M", Mode::Ft8, 55, 7074200, 7077000},   {"40M", Mode::Ft4, 5, 7047700, 7050500},
    {"80M", Mode::Ssb, 60, 3600000, 3800000},   {"80M", Mode::Cw, 20, 3500000, 3570000},
    {"80M", Mode::Ft8, 10, 3573200, 3576000},   {"160M", Mode::Ssb, 15, 1840000, 1999000},
    {"160M", Mode::Cw, 15, 1810000, 1840000},   {"20M", Mode::Ssb, 90, 14150000, 14350000},
    {"20M", Mode::Ft8, 65, 14074200, 14077000}, {"20M", Mode::Cw, 30, 14000000, 14070000},
    {"20M", Mode::Ft4, 10, 14080200, 14083000}, {"20M", Mode::Rtty, 10, 14080000, 14099000},
    {"20M", Mode::Psk, 5, 14070000, 14073000},  {"30M", Mode::Ft8, 20, 10136200, 10139000},
    {"30M", Mode::Cw, 5, 10100000, 10130000},   {"17M", Mode::Ft8, 20, 18100200, 18103000},
    {"15M", Mode::Ssb, 30, 21200000, 21450000}, {"15M", Mode::Ft8, 20, 21074200, 21077000},
    {"15M", Mode::Cw, 5, 21000000, 21070000},   {"12M", Mode::Ft8, 5, 24915200, 24918000},
    {"10M", Mode::Ssb, 20, 28300000, 28700000}, {"10M", Mode::Ft8, 5, 28074200, 28077000},
    {"10M", Mode::Fm, 3, 29600000, 29600000},   {"6M", Mode::Ft8, 7, 50313200, 50316000},
    {"2M", Mode::Fm, 10, 145200000, 145600000},
}};

// Covers just the two modes that LayoutFor sends mostly to the Wsjtx layout; RTTY and PSK share
// the layouts of voice and CW.
bool IsDigital(Mode mode) {
  return mode == Mode::Ft8 || mode == Mode::Ft4;
}

// ---------------------------------------------------------------------------
// Dates

struct Civil {
  int Year;
  unsigned Month;
  unsigned Day;
};

// The calendar date of a day number counted from 1970-01-01.
Civil CivilFromDays(std::int64_t z) {
  // Moves day 0 to 0000-03-01: with years starting in March, the leap day comes last and the month
  // lengths follow one formula. For 16801, z becomes 736269, era 5, doe 5784, yoe 15, doy 306 and
  // mp 10, which gives 2016-01-01.
  z += 719468;
  // An era is 400 years, or 146097 days. Taking off 146096 first makes the division round down for
  // negative z too.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far before dividing by 365; the last term keeps the final
  // day of the era in year 399 instead of 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so their calendar year is one higher.
  const auto y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  return {y, m, d};
}

constexpr std::int64_t kFirstContact = 16801LL * 86400;  // 2016-01-01 00:00:00 UTC

// ---------------------------------------------------------------------------
// Writing

constexpr std::array<std::string_view, 64> kNames{{
    "John",  "Bob",      "Mike",     "Dave",    "Jim",      "Tom",   "Bill",     "Steve",
    "Paul",  "Mark",     "Gary",     "Rick",    "Ken",      "Joe",   "Larry",    "Don",
    "Hans",  "Peter",    "Klaus",    "Juergen", "Wolfgang", "Uwe",   "Frank",    "Andreas",
    "Jean",  "Pierre",   "Michel",   "Alain",   "Philippe", "Luc",   "Giovanni", "Marco",
    "Luca",  "Giuseppe", "Antonio",  "Paolo",   "Jose",     "Juan",  "Carlos",   "Manuel",
    "Ivan",  "Sergey",   "Vladimir", "Alex",    "Andrey",   "Oleg",  "Jan",      "Piotr",
    "Taro",  "Hiroshi",  "Kenji",    "Takashi", "Ian",      "Chris", "Andy",     "Graham",
    "Nigel", "Geoff",    "Lars",     "Erik",    "Mats",     "Bjorn", "Kari",     "Zoltan",
}};

constexpr std::array<std::string_view, 14> kPortablePrefixes{{
    "F",
    "DL",
    "EA8",
    "G",
    "OH0",
    "SV9",
    "KH6",
    "VE3",
    "I",
    "HB0",
    "PA",
    "OE",
    "EA6",
    "TF",
}};

constexpr std::string_view kOwnCall = "K9VRN";
constexpr std::string_view kOwnGrid = "EN52";

// Letter case of the tags, as different loggers write them.
enum class TagCase { Upper, Lower, Mixed };

// The record layouts written.
enum class Layout {
  Plain,   // upper-case tags on one line, MODE SSB, LSB or USB
  Log4om,  // upper-case tags on one line, lower-case band, MODE SSB with SUBMODE
  Wsjtx,   // lower-case tags on one line, digital modes
  N3fjp,   // mixed-case tags, one field per line, blank line after the record
};

// Appends records to a string it does not own, which must outlive it. Begin comes first, as it
// sets the layout and tag case and marks the next field as the first; then come the fields, then
// End. In the Plain layout, CALL with DL1ABC gives CALL:6 in angle brackets, followed by DL1ABC.
class RecordWriter {
 public:
  explicit RecordWriter(std::string& out) : out_(out) {}

  void Begin(Layout layout) {
    layout_ = layout;
    tagCase_ = layout == Layout::Wsjtx   ? TagCase::Lower
               : layout == Layout::N3fjp ? TagCase::Mixed
                                         : TagCase::Upper;
    first_ = true;
  }

  // Name is given in upper case; the layout decides the case written.
  void Field(std::string_view name, std::string_view value) {
    Separate();
    out_.push_back('<');
    for (std::size_t i = 0; i < name.size(); ++i) out_.push_back(TagChar(name, i));
    out_.push_back(':');
    // The length in bytes tells a reader where the value ends, so it must count exactly what is
    // appended below.
    AppendNumber(value.size());
    out_.push_back('>');
    out_.append(value);
  }

  void End() {
    Separate();
    switch (layout_) {
      case Layout::Plain:
      case Layout::Log4om:
        out_.append("<EOR>\r\n");
        break;
      case Layout::Wsjtx:
        out_.append("<eor>\r\n");
        break;
      case Layout::N3fjp:
        out_.append("<eor>\r\n\r\n");
        break;
    }
  }

  void AppendNumber(std::uint64_t n) {
    // Holds the 20 digits of the largest 64-bit number with room to spare, so the conversion can't
    // fail and ec goes unchecked.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    out_.append(digits, end);
  }

 private:
  // Runs before each field and before the end tag, but does nothing for the first field, so
  // separators stand only between the parts of a record.
  void Separate() {
    if (first_) {
      first_ = false;
      return;
    }
    if (layout_ == Layout::N3fjp)
      out_.append("\r\n");
    else
      out_.push_back(' ');
  }

  char TagChar(std::string_view name, std::size_t i) const {
    const char c = name[i];
    if (c < 'A' || c > 'Z') return c;
    switch (tagCase_) {
      case TagCase::Upper:
        return c;
      case TagCase::Lower:
        return static_cast<char>(c + 32);
      case TagCase::Mixed:  // Qso_Date, Rst_Sent: capital after start or "_"
        return (i == 0 || name[i - 1] == '_') ? c : static_cast<char>(c + 32);
    }
    return c;
  }

  std::string& out_;
  Layout layout_ = Layout::Plain;
  TagCase tagCase_ = TagCase::Upper;
  bool first_ = true;
};

// Frequency in megahertz with Decimals digits after the point (at most 6).
std::string FormatMegahertz(std::uint64_t hz, int decimals) {
  std::string text = std::to_string(hz / 1000000);
  text.push_back('.');
  std::string fraction = std::to_string(hz % 1000000);
  // Puts back the zeros the remainder lost: 7060000 leaves 60000, padded to 060000, so three
  // decimals give 7.060. Further digits are cut off, not rounded.
  fraction.insert(0, 6 - fraction.size(), '0');
  text.append(fraction, 0, static_cast<std::size_t>(decimals));
  return text;
}

std::string TwoDigits(unsigned n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// What a station always sends: its operator's name (or none) and locator.
struct StationTraits {
  std::string_view Name;  // empty when never logged
  std::string Grid;       // six characters, the last two in lower case
};

// Hashes station and variant instead of drawing from the writer's stream, so a station has the
// same name and locator in each of its contacts and nothing needs to be stored.
StationTraits TraitsOf(std::uint64_t station, std::uint64_t variant) {
  std::uint64_t state = station * 0x9e3779b97f4a7c15ULL ^ variant;
  const std::uint64_t h = Random::SplitMix(state);
  StationTraits traits;
  // Seven stations in ten get a name. Its index comes from bits 8 to 13 of h and the locator from
  // bit 16 up, so the two do not follow each other.
  if (h % 10 < 7) traits.Name = kNames[(h >> 8) % kNames.size()];
  std::uint64_t g = h >> 16;
  // Each division peels off one character, with 18, 18, 10, 10, 24 and 24 choices: 18,662,400
  // locators, well within the 48 bits of g.
  traits.Grid.push_back(static_cast<char>('A' + g % 18));
  g /= 18;
  traits.Grid.push_back(static_cast<char>('A' + g % 18));
  g /= 18;
  traits.Grid.push_back(static_cast<char>('0' + g % 10));
  g /= 10;
  traits.Grid.push_back(static_cast<char>('0' + g % 10));
  g /= 10;
  traits.Grid.push_back(static_cast<char>('a' + g % 24));
  g /= 24;
  traits.Grid.push_back(static_cast<char>('a' + g % 24));
  return traits;
}

// The call as logged for one contact: now and then with an operating
// marker, an area digit or a portable prefix, rarely in lower case.
std::string LoggedCall(const std::string& base, Random& random) {
  std::string call;
  // One draw is held against rising limits, so each share is the step between two of them: /P 3%,
  // /M 1%, /QRP 0.5%, /MM 0.2%, a digit 0.5%, a prefix 1.5%, and the plain call for the other
  // 93.3%.
  const double u = random.Unit();
  if (u < 0.030)
    call = base + "/P";
  else if (u < 0.040)
    call = base + "/M";
  else if (u < 0.045)
    call = base + "/QRP";
  else if (u < 0.047)
    call = base + "/MM";
  else if (u < 0.052)
    call = base + "/" + static_cast<char>('0' + random.Below(10));
  else if (u < 0.067)
    call = std::string(kPortablePrefixes[random.Below(kPortablePrefixes.size())]) + "/" + base;
  else
    call = base;
  // Lowers the marker or prefix too, so K1ABC/P becomes k1abc/p.
  if (random.Chance(0.005))
    for (char& c : call)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return call;
}

std::string SignalReport(Mode mode, Random& random) {
  switch (mode) {
    case Mode::Ssb:
    case Mode::Fm:
      // Gives 55 to 59. The 60% plus a fifth of the other 40% make 59 come up 68% of the time, the
      // other four 8% each.
      return {'5', static_cast<char>('9' - (random.Chance(0.6) ? 0 : random.Below(5)))};
    case Mode::Cw:
    case Mode::Rtty:
    case Mode::Psk:
      if (random.Chance(0.8)) return "599";
      return {'5', static_cast<char>('0' + random.Between(3, 9)), '9'};
    case Mode::Ft8:
    case Mode::Ft4: {
      const int db = random.Between(-24, 12);
      // The sign is written apart, as TwoDigits takes an unsigned number: -7 gives -07 and 0 gives
      // +00.
      std::string text = db < 0 ? "-" : "+";
      text += TwoDigits(static_cast<unsigned>(std::abs(db)));
      return text;
    }
  }
  return "59";
}

// The MODE text and, for layouts that use one, the SUBMODE text.
void ModeTexts(Mode mode, Layout layout, std::uint64_t hz, Random& random, std::string& modeText,
               std::string& submode) {
  // LogWriter passes the same strings for each contact, so without this an old SUBMODE would stay
  // for modes that set none.
  submode.clear();
  switch (mode) {
    case Mode::Ssb: {
      const std::string sideband = hz < 10000000 ? "LSB" : "USB";
      if (layout == Layout::Log4om) {
        modeText = "SSB";
        submode = sideband;
      } else {
        const double u = random.Unit();
        // Gives SSB in 45% of cases, the sideband usual for the frequency in 40% and the other one
        // in 15%.
        modeText = u < 0.45 ? "SSB" : u < 0.85 ? sideband : (sideband == "LSB" ? "USB" : "LSB");
      }
      return;
    }
    case Mode::Cw:
      modeText = "CW";
      return;
    case Mode::Ft8:
      modeText = "FT8";
      return;
    case Mode::Ft4:
      modeText = "MFSK";
      submode = "FT4";
      return;
    case Mode::Rtty:
      modeText = "RTTY";
      return;
    case Mode::Psk:
      modeText = layout == Layout::Plain ? "BPSK" : "PSK";
      if (layout != Layout::Plain) submode = "PSK31";
      return;
    case Mode::Fm:
      modeText = "FM";
      return;
  }
}

// Writes the ordinary log. The constructor prepares the calls and both weight tables; Write then
// builds the contacts in buffer_ and hands them to the sink about a megabyte at a time. Apart from
// the calls and station traits, the choices come from random_, so a draw added, dropped or moved
// changes the contacts after it. The shape and sink are kept by reference and must outlive the
// writer.
class LogWriter {
 public:
  LogWriter(const LogShape& shape, const ChunkSink& sink)
      : shape_(shape), sink_(sink), random_(shape.Variant), record_(buffer_) {
    // The buffer passes kChunk by at most one record before it is flushed, and the extra room
    // takes that without a new allocation.
    buffer_.reserve(kChunk + 4096);
    // The index into calls_ is the station's popularity rank and also its number for TraitsOf.
    calls_ = MakeDistinctCalls(CallPopulation(shape.Contacts), shape.Variant);
    // Popularity falls with rank as in real logs: regulars, contest
    // stations and nets are worked over and over, most others once or twice.
    for (std::size_t rank = 0; rank < calls_.size(); ++rank)
      popularity_.Add(1.0 / std::pow(static_cast<double>(rank + 1), kPopularityFall));
    for (const Activity& activity : kActivities) activities_.Add(activity.Weight);
  }

  bool Write() {
    WriteHeader();
    std::int64_t when = kFirstContact;
    for (std::size_t i = 0; i < shape_.Contacts; ++i) {
      when += NextGap();
      WriteContact(when);
      // Tested after a whole contact, so a chunk ends where a record ends. A sink that returns
      // false stops the log here.
      if (buffer_.size() >= kChunk && !Flush()) return false;
    }
    return Flush();
  }

 private:
  static constexpr std::size_t kChunk = std::size_t{1} << 20;
  // The exponent of the fall: rank 0 weighs 1 and rank 9 weighs 1 / 10^0.9, about 0.13. A larger
  // value gives the top calls more of the contacts.
  static constexpr double kPopularityFall = 0.9;

  bool Flush() {
    if (buffer_.empty()) return true;
    const bool go_on = sink_(buffer_);
    // Emptied even when the sink refuses, so the sink has to use or copy the text before it
    // returns.
    buffer_.clear();
    return go_on;
  }

  void WriteHeader() {
    buffer_.append("Amateur radio contact log written by gen-log\r\n");
    buffer_.append("Contacts: ");
    record_.AppendNumber(shape_.Contacts);
    buffer_.append(", variant ");
    record_.AppendNumber(shape_.Variant);
    buffer_.append("\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:7>gen-log <PROGRAMVERSION:3>1.0 ");
    // A fixed time, since reading the clock would make two runs differ. The tag lengths are
    // counted by hand and must change with the text.
    buffer_.append("<CREATED_TIMESTAMP:15>20240101 000000\r\n<EOH>\r\n\r\n");
  }

  // Seconds to the next contact: a steady run, now and then a pause of hours.
  std::int64_t NextGap() {
    // Pauses last 1 to 10 hours and other gaps 20 seconds to 3 minutes, about 297 seconds on
    // average: 100000 contacts span some 344 days. A gap is never 0, so times only go up.
    if (random_.Chance(0.01)) return random_.Between(3600, 36000);
    return random_.Between(20, 180);
  }

  Layout LayoutFor(Mode mode) {
    const double u = random_.Unit();
    if (IsDigital(mode)) return u < 0.85 ? Layout::Wsjtx : Layout::Log4om;
    return u < 0.4 ? Layout::Plain : u < 0.8 ? Layout::Log4om : Layout::N3fjp;
  }

  void WriteContact(std::int64_t when) {
    const std::size_t station = popularity_.Pick(random_);
    const Activity& activity = kActivities[activities_.Pick(random_)];
    const Layout layout = LayoutFor(activity.Kind);
    const StationTraits traits = TraitsOf(station, shape_.Variant);
    // Both ends are included, in steps of 100 Hz. For 40M FT8 the draw is 0 to 2800; 1234 is cut
    // to 1200 and gives 7075400.
    const std::uint64_t hz =
        activity.LowHz + random_.Below(activity.HighHz - activity.LowHz + 1) / 100 * 100;
    ModeTexts(activity.Kind, layout, hz, random_, mode_, submode_);
    const std::string call = LoggedCall(calls_[station], random_);
    const Civil day = CivilFromDays(when / 86400);
    const auto seconds = static_cast<unsigned>(when % 86400);
    date_ = std::to_string(day.Year) + TwoDigits(day.Month) + TwoDigits(day.Day);
    time_ = TwoDigits(seconds / 3600) + TwoDigits(seconds / 60 % 60) + TwoDigits(seconds % 60);
    // Separate statements fix the order of the draws; as arguments of one call, the compiler could
    // choose which comes first.
    const std::string sent = SignalReport(activity.Kind, random_);
    const std::string received = SignalReport(activity.Kind, random_);

    std::string band(activity.Band);
    if (layout == Layout::Log4om || layout == Layout::Wsjtx)
      for (char& c : band)
        if (c == 'M') c = 'm';

    record_.Begin(layout);
    switch (layout) {
      case Layout::Plain:
        record_.Field("CALL", call);
        record_.Field("QSO_DATE", date_);
        record_.Field("TIME_ON", time_);
        record_.Field("BAND", band);
        record_.Field("MODE", mode_);
        record_.Field("FREQ", FormatMegahertz(hz, 3));
        record_.Field("RST_SENT", sent);
        record_.Field("RST_RCVD", received);
        if (!traits.Name.empty()) record_.Field("NAME", traits.Name);
        // Layouts differ in how many numbers they draw, yet the log stays repeatable because the
        // layout comes from the same stream.
        if (random_.Chance(0.7))
          record_.Field("GRIDSQUARE", std::string_view(traits.Grid).substr(0, 4));
        break;
      case Layout::Log4om:
        record_.Field("CALL", call);
        record_.Field("BAND", band);
        record_.Field("MODE", mode_);
        // Set for SSB, FT4 and PSK; for other modes the field is left out rather than written with
        // length 0.
        if (!submode_.empty()) record_.Field("SUBMODE", submode_);
        record_.Field("QSO_DATE", date_);
        record_.Field("TIME_ON", time_);
        record_.Field("FREQ", FormatMegahertz(hz, 6));
        record_.Field("RST_RCVD", received);
        record_.Field("RST_SENT", sent);
        if (!traits.Name.empty()) record_.Field("NAME", traits.Name);
        if (random_.Chance(0.8)) record_.Field("GRIDSQUARE", traits.Grid);
        record_.Field("QSL_SENT", random_.Chance(0.3) ? "Y" : "N");
        record_.Field("QSO_COMPLETE", "Y");
        break;
      case Layout::Wsjtx:
        record_.Field("CALL", call);
        record_.Field("GRIDSQUARE", std::string_view(traits.Grid).substr(0, 4));
        record_.Field("MODE", mode_);
        if (!submode_.empty()) record_.Field("SUBMODE", submode_);
        record_.Field("RST_SENT", sent);
        record_.Field("RST_RCVD", received);
        record_.Field("QSO_DATE", date_);
        record_.Field("TIME_ON", time_);
        record_.Field("BAND", band);
        record_.Field("FREQ", FormatMegahertz(hz, 6));
        record_.Field("STATION_CALLSIGN", kOwnCall);
        record_.Field("MY_GRIDSQUARE", kOwnGrid);
        break;
      case Layout::N3fjp:
        record_.Field("CALL", call);
        record_.Field("QSO_DATE", date_);
        record_.Field("TIME_ON", time_);
        record_.Field("BAND", band);
        record_.Field("FREQ", FormatMegahertz(hz, 5));
        record_.Field("MODE", mode_);
        record_.Field("RST_SENT", sent);
        record_.Field("RST_RCVD", received);
        if (!traits.Name.empty()) record_.Field("NAME", traits.Name);
        if (random_.Chance(0.6))
          record_.Field("GRIDSQUARE", std::string_view(traits.Grid).substr(0, 4));
        break;
    }
    record_.End();
  }

  const LogShape& shape_;
  const ChunkSink& sink_;
  Random random_;
  // record_ holds a reference to this string, so a LogWriter must not be copied: the copy's
  // records would go to the first one's buffer.
  std::string buffer_;
  RecordWriter record_;
  std::vector<std::string> calls_;
  WeightedChoice popularity_;
  WeightedChoice activities_;
  std::string mode_, submode_, date_, time_;
};

}  // namespace

// Grows with the square root, so larger logs repeat calls more: 100000 contacts draw on 19392
// calls and a million on 57000. Even an empty log gets 2000, so the list is never empty.
std::size_t CallPopulation(std::size_t Contacts) {
  return 2000 + static_cast<std::size_t>(55.0 * std::sqrt(static_cast<double>(Contacts)));
}

std::vector<std::string> MakeDistinctCalls(std::size_t Count, std::uint64_t Variant) {
  // The XOR starts a different stream from the one LogWriter starts with the same variant, so
  // calls and contacts are not drawn from the same numbers.
  Random random(Variant ^ 0x5ca1ab1e0ddba11ULL);
  const CallMaker maker;
  std::unordered_set<std::string> seen;
  seen.reserve(Count);
  std::vector<std::string> calls;
  calls.reserve(Count);
  // Runs until Count different calls exist, so Count must stay below the number the table can
  // make. The same Variant with a larger Count starts with the same calls.
  while (calls.size() < Count) {
    std::string call = maker.Make(random);
    // insert copies the call, which leaves it whole for the move. The vector keeps the order in
    // which calls were made; the set's own order could differ between libraries.
    if (seen.insert(call).second) calls.push_back(std::move(call));
  }
  return calls;
}

bool WriteLog(const LogShape& Shape, const ChunkSink& Sink) {
  if (Shape.Style == LogStyle::Dense) return WriteDenseLog(Shape, Sink);
  LogWriter writer(Shape, Sink);
  return writer.Write();
}

std::string MakeLogText(const LogShape& Shape) {
  std::string text;
  // This sink never refuses a chunk, so the result is not checked.
  WriteLog(Shape, [&text](std::string_view chunk) {
    text.append(chunk);
    return true;
  });
  return text;
}

bool WriteLogFile(const LogShape& Shape, const std::string& Path, std::string& Reason) {
  // Binary mode keeps the CR LF pairs as they are; text mode on Windows would add another CR. An
  // existing file is emptied here.
  std::FILE* file = std::fopen(Path.c_str(), "wb");
  if (file == nullptr) {
    Reason = std::strerror(errno);
    return false;
  }
  bool written = WriteLog(Shape, [file](std::string_view chunk) {
    return std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
  });
  // Read before fclose, which may set errno itself.
  if (!written) Reason = std::strerror(errno);
  // fclose runs in either case, and it writes out what stdio still holds, so a full disk may show
  // only here. Testing written afterwards keeps the reason of an earlier failure.
  if (std::fclose(file) != 0 && written) {
    written = false;
    Reason = std::strerror(errno);
  }
  return written;
}

}  // namespace vorantis::bench
