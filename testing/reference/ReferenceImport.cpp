// SPDX-License-Identifier: GPL-3.0-or-later
// The import, one literal step after another. Positions in the comments and in
// the loops count from 1, as the program's algorithms are written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reference/Reference.h"

namespace vorantis::reference {

namespace {

// Tests the byte range directly, so the answer doesn't depend on the locale and bytes above 127
// simply fail the test.
bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}
// Changes only the bytes "a" to "z". Others, including the bytes of UTF-8 sequences, pass through,
// so upper-casing keeps a text's length and its positions stay valid.
char Upper(char C) {
  return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

// Character at 1-based position P of S.
char At(std::string_view S, std::size_t P) {
  // P must lie between 1 and the size, as nothing is checked here. That is why the loops test P <=
  // N before they call this.
  return S[P - 1];
}

constexpr char kCtrlZ = 26;

}  // namespace

std::string UpperCaseStr(std::string_view S) {
  std::string Result(S);
  for (char& C : Result) C = Upper(C);
  return Result;
}

bool SameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I) {
    if (Upper(A[I]) != Upper(B[I])) return false;
  }
  return true;
}

// Scans from the front and stops at the first match, so the cost grows with the list. An empty
// list holds nothing, not even the empty string.
bool ListHolds(const std::vector<std::string>& List, std::string_view S) {
  for (const std::string& Line : List) {
    if (SameText(Line, S)) return true;
  }
  return false;
}

// Tries each "<" in turn and reads the name after it. A candidate that fails only moves the search
// on to the next "<": "<BR><CALL:4>" fails at "BR" and succeeds at "CALL".
bool HoldsAdifTag(std::string_view Text) {
  const std::size_t N = Text.size();
  for (std::size_t P = 1; P <= N; ++P) {
    if (At(Text, P) != '<') continue;
    std::string Name;
    std::size_t Q = P + 1;
    // The cap of 64 also rejects longer names: reading stops at the 65th name character, which is
    // neither ":" nor ">", so both tests below fail.
    while (Q <= N && Name.size() < 64 &&
           (IsDigit(At(Text, Q)) || At(Text, Q) == '_' ||
            (Upper(At(Text, Q)) >= 'A' && Upper(At(Text, Q)) <= 'Z'))) {
      Name += Upper(At(Text, Q));
      ++Q;
    }
    if (Name.empty() || Q > N) continue;
    if (At(Text, Q) == ':' && Q + 1 <= N && IsDigit(At(Text, Q + 1))) return true;
    if (At(Text, Q) == '>' && (Name == "EOH" || Name == "EOR")) return true;
  }
  return false;
}

// Blank lines are kept as empty strings. They add nothing to the joined text, but each one counts
// as a progress step in AssembleRecords.
std::vector<std::string> ReadLines(std::string_view Bytes) {
  std::vector<std::string> Lines;
  std::string Current;
  std::size_t I = 0;
  while (I < Bytes.size()) {
    const char C = Bytes[I];
    if (C == kCtrlZ) break;
    if (C == '\r') {
      Lines.push_back(Current);
      Current.clear();
      ++I;
      // Takes the LF of a CR LF pair together with its CR; otherwise every such ending would yield
      // an extra empty line and an extra progress step.
      if (I < Bytes.size() && Bytes[I] == '\n') ++I;
      continue;
    }
    if (C == '\n') {
      Lines.push_back(Current);
      Current.clear();
      ++I;
      continue;
    }
    Current += C;
    ++I;
  }
  // Also reached after a Ctrl-Z, so text standing before it on the same line is still kept as the
  // last line.
  if (!Current.empty()) Lines.push_back(Current);
  return Lines;
}

// Upper-cases only what stands between "<" and ">", leaving field data as written; GetAdifField
// relies on this because it looks for upper-case names. "<call:4>k1ab" becomes "<CALL:4>k1ab". A
// tag still open at the end of the line is upper-cased up to that end.
std::string UpperCaseTags(std::string_view Line) {
  std::string Result(Line);
  const std::size_t N = Result.size();
  std::size_t Pos = 1;
  while (Pos < N) {
    if (Result[Pos - 1] == '<') {
      ++Pos;
      while (Pos <= N && Result[Pos - 1] != '>') {
        Result[Pos - 1] = Upper(Result[Pos - 1]);
        ++Pos;
      }
    }
    ++Pos;
  }
  return Result;
}

// Upper-cases the whole text because a tag split over two lines is not fully handled by
// UpperCaseTags: "<eo" and "r>" join to "<EOr>", which must still end a record.
bool HasEndOfRecord(std::string_view Text) {
  return UpperCaseStr(Text).find("<EOR>") != std::string::npos;
}

AssembledRecords AssembleRecords(const std::vector<std::string>& Lines, ProgressSink& Progress) {
  AssembledRecords Out;
  std::string Accumulator;
  for (const std::string& Line : Lines) {
    // Lines are joined with nothing between them, so a tag or a value may run over a line ending.
    Accumulator += UpperCaseTags(Line);
    // A loop, not a single test, since one line may end several records. What follows the last
    // "<EOR>" waits in the accumulator for later lines and is dropped if no further end of record
    // comes. Text before the first record, such as a header, stays part of that record.
    while (HasEndOfRecord(Accumulator)) {
      const std::size_t At = UpperCaseStr(Accumulator).find("<EOR>");
      // The 5 is the length of "<EOR>", so the tag stays in its record and the remainder starts
      // right after it.
      Out.Records.push_back(Accumulator.substr(0, At + 5) + "\r");
      Accumulator = Accumulator.substr(At + 5);
    }
    Progress.StepIt();
    if (Progress.Cancelled()) {
      Out.Records.clear();
      Out.Cancelled = true;
      return Out;
    }
  }
  return Out;
}

std::vector<std::string> RecordTextsOf(std::string_view Bytes) {
  NullProgress Quiet;
  return AssembleRecords(ReadLines(Bytes), Quiet).Records;
}

// Reads the first tag of that name only. Value is left untouched when the name is not found, but
// is already empty when the tag proves malformed. In "<CALL:4>K1AB" the ">" is at position 8, so
// the data is the 4 characters from 0-based index 8.
bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value) {
  const std::size_t N = Record.size();
  // The "<" and ":" belong to the key so that only whole names match: "CALL" does not find
  // "<CALLSIGN:".
  std::string Key(1, '<');
  Key.append(Name);
  Key += ':';
  const std::size_t Found = Record.find(Key);
  if (Found == std::string_view::npos) return false;
  Value.clear();
  // P: the 1-based position just after the "<".
  std::size_t P = Found + 2;
  while (P <= N && At(Record, P) != ':' && At(Record, P) != '>') ++P;
  if (P > N || At(Record, P) != ':') return false;
  ++P;
  const std::size_t DigitsFrom = P;
  while (P <= N && IsDigit(At(Record, P))) ++P;
  if (P == DigitsFrom) return false;
  // Only the digits directly after the colon form the length. The loop below skips anything else
  // before the ">", such as the type in "<CALL:4:S>".
  const std::string_view Digits = Record.substr(DigitsFrom - 1, P - DigitsFrom);
  while (P <= N && At(Record, P) != '>') ++P;
  if (P > N) return false;
  // The length as a 32-bit signed number; more than that is a malformed tag.
  std::uint64_t Length = 0;
  for (char D : Digits) {
    Length = Length * 10 + static_cast<std::uint64_t>(D - '0');
    // Checked after every digit, so the 64-bit sum cannot overflow however many digits the tag
    // holds.
    if (Length > 2147483647u) return false;
  }
  // The data begins after the ">" at position P, that is at 0-based index P.
  Value = std::string(Record.substr(P, static_cast<std::size_t>(Length)));
  return true;
}

// Gives 0 for a text not in the table, which ParseQso takes as no band. "35CM" and "33CM" share
// code 17.
std::uint8_t BandCode(std::string_view Text) {
  struct Row {
    std::string_view Text;
    std::uint8_t Code;
  };
  static constexpr std::array<Row, 28> kBands{{
      {"160M", 3},   {"80M", 4},   {"60M", 5},   {"40M", 6},     {"30M", 7},   {"20M", 8},
      {"17M", 9},    {"15M", 10},  {"12M", 11},  {"10M", 12},    {"6M", 13},   {"2M", 14},
      {"1.25M", 15}, {"70CM", 16}, {"35CM", 17}, {"33CM", 17},   {"23CM", 18}, {"13CM", 19},
      {"9CM", 20},   {"6CM", 21},  {"3CM", 22},  {"1.25CM", 23}, {"6MM", 24},  {"4MM", 25},
      {"2.5MM", 26}, {"2MM", 27},  {"1MM", 28},  {"SAT", 29},
  }};
  const std::string Upper = UpperCaseStr(Text);
  for (const Row& R : kBands) {
    if (Upper == R.Text) return R.Code;
  }
  return 0;
}

// Works in whole hertz to avoid rounding at the band edges: "14.2" gives 14 * 1000000 + 200000 =
// 14200000, which lies in 20M.
std::string BandOfFrequency(std::string_view Freq) {
  // An ADIF number: an optional "-", digits, at most one ".".
  std::size_t I = 0;
  bool Negative = false;
  if (I < Freq.size() && Freq[I] == '-') {
    Negative = true;
    ++I;
  }
  std::string WholeDigits;
  std::string Decimals;
  bool SeenPoint = false;
  for (; I < Freq.size(); ++I) {
    const char C = Freq[I];
    if (C == '.' && !SeenPoint) {
      SeenPoint = true;
    } else if (IsDigit(C)) {
      (SeenPoint ? Decimals : WholeDigits) += C;
    } else {
      return "";
    }
  }
  if (WholeDigits.empty() && Decimals.empty()) return "";
  // Comes after the syntax check, though a malformed number and a negative one both give the empty
  // text.
  if (Negative) return "";
  // Whole hertz: six decimals, padded with zeros or cut after the sixth.
  Decimals = (Decimals + "000000").substr(0, 6);
  while (WholeDigits.size() > 1 && WholeDigits[0] == '0') WholeDigits.erase(0, 1);
  // Keeps stoull and the multiplication in range: twelve digits times 1000000 stays below 10^18,
  // within 64 bits. Leading zeros are removed first so that they don't count.
  if (WholeDigits.size() > 12) return "";  // far above every band
  const std::uint64_t Hertz =
      std::stoull(WholeDigits.empty() ? "0" : WholeDigits) * 1000000 + std::stoull(Decimals);

  struct Range {
    const char* Band;
    const char* Low;
    const char* High;
  };
  // Both edges belong to a range, so 5M starts one hertz above the upper edge of 6M. Some bands
  // here, such as 630M, 8M and SUBMM, have no row in BandCode, and a frequency in them ends as
  // code 0.
  static constexpr std::array<Range, 33> kRanges{{
      {"2190M", "0.1357", "0.1378"}, {"630M", "0.472", "0.479"},  {"560M", "0.501", "0.504"},
      {"160M", "1.8", "2.0"},        {"80M", "3.5", "4.0"},       {"60M", "5.06", "5.45"},
      {"40M", "7.0", "7.3"},         {"30M", "10.1", "10.15"},    {"20M", "14.0", "14.35"},
      {"17M", "18.068", "18.168"},   {"15M", "21.0", "21.45"},    {"12M", "24.89", "24.99"},
      {"10M", "28.0", "29.7"},       {"8M", "40", "45"},          {"6M", "50", "54"},
      {"5M", "54.000001", "69.9"},   {"4M", "70", "71"},          {"2M", "144", "148"},
      {"1.25M", "222", "225"},       {"70CM", "420", "450"},      {"33CM", "902", "928"},
      {"23CM", "1240", "1300"},      {"13CM", "2300", "2450"},    {"9CM", "3300", "3500"},
      {"6CM", "5650", "5925"},       {"3CM", "10000", "10500"},   {"1.25CM", "24000", "24250"},
      {"6MM", "47000", "47200"},     {"4MM", "75500", "81000"},   {"2.5MM", "119980", "123000"},
      {"2MM", "134000", "149000"},   {"1MM", "241000", "250000"}, {"SUBMM", "300000", "7500000"},
  }};
  // The table's edges, in hertz, by the same reading of a number.
  const auto HertzOfEdge = [](std::string_view Mhz) {
    const std::size_t Point = Mhz.find('.');
    const std::string Whole(Mhz.substr(0, Point));
    std::string Frac = Point == std::string_view::npos ? "" : std::string(Mhz.substr(Point + 1));
    Frac = (Frac + "000000").substr(0, 6);
    return std::stoull(Whole) * 1000000 + std::stoull(Frac);
  };
  for (const Range& R : kRanges) {
    if (Hertz >= HertzOfEdge(R.Low) && Hertz <= HertzOfEdge(R.High)) return R.Band;
  }
  return "";
}

// The first matching row wins and 0 means unknown. Only the "JT65" row matches anywhere in the
// text, so "JT65B" gives 26, while the other rows need the whole text.
std::uint8_t ModeCode(std::string_view Text) {
  struct Row {
    std::string_view Text;
    bool Contains;
    std::uint8_t Code;
  };
  static constexpr std::array<Row, 40> kModes{{
      {"CW", false, 1},     {"SSB", false, 2},    {"LSB", false, 2},     {"USB", false, 2},
      {"RTY", false, 3},    {"RTT", false, 3},    {"RTTY", false, 3},    {"DIG", false, 3},
      {"TOR", false, 3},    {"PSK", false, 10},   {"PKT", false, 9},     {"PAC", false, 3},
      {"CLO", false, 3},    {"AM", false, 7},     {"SSTV", false, 12},   {"FM", false, 8},
      {"ASCI", false, 17},  {"ATV", false, 18},   {"FAX", false, 20},    {"GTOR", false, 21},
      {"HELL", false, 22},  {"HFSK", false, 23},  {"JT44", false, 24},   {"FSK441", false, 25},
      {"JT65", true, 26},   {"MFSK8", false, 27}, {"MFSK16", false, 28}, {"MTTY", false, 3},
      {"MT63", false, 30},  {"PAC2", false, 32},  {"PAC3", false, 33},   {"PCW", false, 34},
      {"PSK31", false, 35}, {"PSK63", false, 37}, {"PSK125", false, 37}, {"Q15", false, 38},
      {"THRB", false, 39},  {"USER1", false, 41}, {"USER2", false, 42},  {"USER3", false, 43},
  }};
  const std::string Upper = UpperCaseStr(Text);
  for (const Row& R : kModes) {
    if (R.Contains ? Upper.find(R.Text) != std::string::npos : Upper == R.Text) return R.Code;
  }
  return 0;
}

// Checks call, band and mode in that order and stops at the first failure, so a record has one
// reason at most. ImportAdifBytes picks its counter by the start of Reason, so these prefixes must
// stay the same in both places.
bool ParseQso(std::string_view Record, std::string& Reason, Qso& Contact) {
  if (!GetAdifField("CALL", Record, Contact.Call)) {
    Reason = "INVALID CALL: " + std::string(Record);
    return false;
  }
  if (Contact.Call.size() < 3) {
    Reason = "INVALID CALL: " + std::string(Record);
    return false;
  }
  std::string Text;
  // A band already set in Contact is kept and the record's own band is not read.
  if (Contact.Band == 0) {
    // FREQ is consulted only when BAND is missing, malformed or empty. A BAND text that is present
    // but unknown gives code 0 and an invalid band, even if FREQ would fit.
    const bool HasBandText = GetAdifField("BAND", Record, Text) && !Text.empty();
    if (HasBandText) {
      Contact.Band = BandCode(Text);
    } else if (GetAdifField("FREQ", Record, Text)) {
      Contact.Band = BandCode(BandOfFrequency(Text));
    }
  }
  if (Contact.Band == 0) {
    Reason = "INVALID BAND: " + std::string(Record);
    return false;
  }
  if (GetAdifField("MODE", Record, Text)) {
    Text = UpperCaseStr(Text);
    // These spellings are mapped to rows of the ModeCode table before the lookup; "FSK", "BPSK",
    // "PSK3" and "MFSK" have no row of their own.
    if (Text == "FSK") Text = "RTTY";
    if (Text == "BPSK") Text = "PSK31";
    if (Text == "PSK3") Text = "PSK31";
    if (Text == "MFSK") Text = "MFSK8";
    Contact.Mode = ModeCode(Text);
  }
  if (Contact.Mode == 0) {
    Reason = "INVALID MODE: " + std::string(Record);
    return false;
  }
  return true;
}

// Reduces a call with slashes to one part. The markers are compared in upper case only, as they
// stand in the call. The result may be empty or very short ("/P" gives an empty string), and
// BuildCallIndex passes over such entries.
std::string BaseCall(std::string_view Call) {
  // Every whole part "/M", "/P" or "/AG" (followed by another slash or by the
  // end) is removed first, one after another, wherever it stands.
  std::string S(Call);
  bool Removed = true;
  while (Removed) {
    Removed = false;
    for (std::string_view Marker :
         {std::string_view("/M"), std::string_view("/P"), std::string_view("/AG")}) {
      for (std::size_t I = 0; I + Marker.size() <= S.size(); ++I) {
        if (S.compare(I, Marker.size(), Marker) != 0) continue;
        const std::size_t After = I + Marker.size();
        // Requires a whole part, so "K1AB/MM" keeps its "/MM" although it starts with "/M".
        if (After != S.size() && S[After] != '/') continue;
        S.erase(I, Marker.size());
        Removed = true;
        break;
      }
      // Starts over with the first marker after each removal, since S has changed. "K1AB/P/M"
      // loses "/M" in the first round and "/P" in the second.
      if (Removed) break;
    }
  }

  const std::size_t N = S.size();
  const std::size_t Slash = S.find('/');
  if (Slash == std::string::npos) return S;  // rule 1
  const std::size_t P = Slash + 1;           // 1-based position of the first slash
  const std::string Before = S.substr(0, P - 1);
  // At most one character follows the slash: "K1ABC/4" has N = 7 and P = 6 and gives "K1ABC".
  if (N - P <= 1) return Before;  // rule 3
  // The slash lies past the middle: "W1ABCD/KH6" has N = 10 and P = 7, and 7 > 5 gives "W1ABCD".
  // In "DL/K1ABC", N = 8 and P = 3, so the part after the slash is returned, "K1ABC".
  if (P > N / 2) return Before;   // rule 4
  return S.substr(P);             // rule 5
}

// Appends one entry to each of the three lists per call, so equal positions belong to the same
// call. "K1ABC" gives "K", "K1" and "ABC". The lists are not cleared first, so the caller passes
// an empty index.
void BuildCallIndex(const std::vector<std::string>& InputList, CallIndex& Index) {
  for (const std::string& Item : InputList) {
    const std::string S = UpperCaseStr(Item);
    const std::size_t N = S.size();
    // Skipped calls get no entry at all, so the index can be shorter than InputList and its
    // positions need not match those of that list.
    if (N <= 2) continue;
    // The first character is taken whatever it is, so a leading digit does not end the letters:
    // "3D2AB" gives "3D", "3D2" and "AB".
    std::string Letters(1, At(S, 1));
    std::size_t P = 2;
    while (P <= N && !IsDigit(At(S, P))) {
      Letters += At(S, P);
      ++P;
    }
    // The prefix is the prefix letters followed by the whole run of digits
    // starting at P; with no digit at all, by a NUL.
    std::string Prefix = Letters;
    if (P > N) Prefix += '\0';
    while (P <= N && IsDigit(At(S, P))) {
      Prefix += At(S, P);
      ++P;
    }
    Index.PrefixLetterList.push_back(Letters);
    Index.PrefixList.push_back(Prefix);
    std::string Suffix;
    // Stops at the first character that is not a letter, so "K1AB/X" gives "AB". The suffix is
    // empty when no letter follows the digits, or when the call has no digit.
    while (P <= N && At(S, P) >= 'A' && At(S, P) <= 'Z') {
      Suffix += At(S, P);
      ++P;
    }
    Index.SuffixList.push_back(Suffix);
  }
}

// Runs in two passes, each with its own progress start: one step per line while records are
// assembled, then one step per record while they are sorted out. When it completes, every record
// has been counted in exactly one of the invalid, other or kept counters.
ImportOutcome ImportAdifBytes(std::string_view Bytes, std::uint8_t Band, std::string_view FileName,
                              ProgressSink& Progress) {
  ImportOutcome Out;
  const std::vector<std::string> Lines = ReadLines(Bytes);
  if (Lines.empty()) {
    Out.NotAdif = true;  // nothing at all before the end or a Ctrl-Z
    return Out;
  }

  Progress.Start("Analyzing ADIF data: " + std::string(FileName), Lines.size(), true);
  AssembledRecords Assembled = AssembleRecords(Lines, Progress);
  if (Assembled.Cancelled) {
    Out.Cancelled = true;
    return Out;
  }

  const std::vector<std::string>& Records = Assembled.Records;
  Out.Counts.Records = Records.size();
  Progress.Start("Importing ADIF file: " + std::string(FileName), Records.size(), true);
  for (const std::string& Record : Records) {
    Qso Contact;
    Progress.StepIt();
    if (Progress.Cancelled()) {
      // Throws away the calls and counts gathered so far, so a cancelled import hands back no
      // partial result.
      Out = ImportOutcome{};
      Out.Cancelled = true;
      return Out;
    }
    std::string Reason;
    if (!ParseQso(Record, Reason, Contact)) {
      if (Reason.starts_with("INVALID CALL: ")) ++Out.Counts.InvalidCall;
      if (Reason.starts_with("INVALID BAND: ")) ++Out.Counts.InvalidBand;
      // A contact in a mode outside the code table (its MODE holds a text,
      // FT8 say) is counted in other modes; without a mode text it is invalid.
      std::string Mode;
      if (Reason.starts_with("INVALID MODE: ")) {
        if (GetAdifField("MODE", Record, Mode) && !Mode.empty())
          ++Out.Counts.OtherModes;
        else
          ++Out.Counts.InvalidMode;
      }
      continue;
    }
    // Mode code 2 covers "SSB", "LSB" and "USB" in the ModeCode table; the import keeps only
    // these.
    if (Contact.Band != Band || Contact.Mode != 2) {
      ++Out.Counts.OtherBandOrMode;
      continue;
    }
    // Counts contacts before duplicates are dropped, so Kept may exceed DistinctCalls.
    ++Out.Counts.Kept;
    Contact.Call = BaseCall(Contact.Call);
    // The first spelling met stays in the list: after "K1AB", a later "k1ab" adds nothing.
    if (!ListHolds(Out.InputList, Contact.Call)) Out.InputList.push_back(Contact.Call);
  }
  Out.Counts.DistinctCalls = Out.InputList.size();
  reference::BuildCallIndex(Out.InputList, Out.Index);
  // A log with no record is still one when its lines, joined, hold a tag (a
  // header alone).
  if (Records.empty()) {
    // The lines are joined before the test so that a tag broken over a line ending is still
    // recognised, as in AssembleRecords.
    std::string Joined;
    for (const std::string& Line : ReadLines(Bytes)) Joined += Line;
    Out.NotAdif = !HoldsAdifTag(Joined);
  }
  return Out;
}

}  // namespace vorantis::reference
