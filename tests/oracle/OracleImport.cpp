// The import, one literal step after another. Positions in the comments and in
// the loops count from 1, as the program's algorithms are written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Oracle.h"

namespace vorantis::oracle {

namespace {

// Compares plain character codes, so the locale plays no part and bytes above 127, which may be
// negative as char, are simply not digits.
bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}
// Changes a to z and nothing else. The length of a text therefore stays the same, which
// AssembleRecords relies on when it carries a position over.
char Upper(char C) {
  return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

// Character at 1-based position P of S.
char At(std::string_view S, std::size_t P) {
  // P must lie between 1 and S.size(), as the index is not checked. The loops below test P <= N
  // before they call this.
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
  // Besides deciding early, this keeps B[I] within range in the loop.
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I) {
    if (Upper(A[I]) != Upper(B[I])) return false;
  }
  return true;
}

// Walks the whole list and ignores case, so the spelling that was stored first is the one that
// stays.
bool ListHolds(const std::vector<std::string>& List, std::string_view S) {
  for (const std::string& Line : List) {
    if (SameText(Line, S)) return true;
  }
  return false;
}

// CR, LF and CR LF each end one line, while "\n\r" ends two. Ctrl-Z stops the reading at once, so
// a text that begins with it has no lines.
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
      // Takes the LF of a CR LF pair together with its CR; otherwise each such pair would add an
      // empty line.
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
  // A last line without an ending counts if it has text. "A\n" and "A" both give one line.
  if (!Current.empty()) Lines.push_back(Current);
  return Lines;
}

std::string UpperCaseTags(std::string_view Line) {
  std::string Result(Line);
  const std::size_t N = Result.size();
  std::size_t Pos = 1;
  // A "<" in the very last place opens nothing, so the loop may stop before it.
  while (Pos < N) {
    if (Result[Pos - 1] == '<') {
      ++Pos;
      // A tag still open at the end of the line is raised up to that end. Nothing is remembered
      // for the next line: "<e" followed by "or>" becomes "<E" and "or>".
      while (Pos <= N && Result[Pos - 1] != '>') {
        Result[Pos - 1] = Upper(Result[Pos - 1]);
        ++Pos;
      }
    }
    ++Pos;
  }
  return Result;
}

bool HasEndOfRecord(std::string_view Text) {
  // Case is ignored because a tag split across lines can reach the accumulator as "<Eor>".
  return UpperCaseStr(Text).find("<EOR>") != std::string::npos;
}

AssembledRecords AssembleRecords(const std::vector<std::string>& Lines, ProgressSink& Progress) {
  AssembledRecords Out;
  std::string Accumulator;
  for (const std::string& Line : Lines) {
    // Lines are joined with nothing between them, which is how a split "<EOR>" becomes whole
    // again.
    Accumulator += UpperCaseTags(Line);
    // A loop rather than a single test, since one line may end several records.
    while (HasEndOfRecord(Accumulator)) {
      const std::size_t At = UpperCaseStr(Accumulator).find("<EOR>");
      // The 5 is the length of "<EOR>". The record keeps its marker and gains a "\r", and what
      // follows the marker starts the next record.
      Out.Records.push_back(Accumulator.substr(0, At + 5) + "\r");
      Accumulator = Accumulator.substr(At + 5);
    }
    Progress.StepIt();
    if (Progress.Cancelled()) {
      // A cancel gives up the records already found as well.
      Out.Records.clear();
      Out.Cancelled = true;
      return Out;
    }
  }
  // Text left in the accumulator without an end marker is dropped, so an unfinished last contact
  // yields no record.
  return Out;
}

std::vector<std::string> RecordTextsOf(std::string_view Bytes) {
  NullProgress Quiet;
  return AssembleRecords(ReadLines(Bytes), Quiet).Records;
}

bool GetAdifField(std::string_view Name, std::string_view Record, std::string& Value) {
  const std::size_t N = Record.size();
  std::string Key(1, '<');
  Key.append(Name);
  Key += ':';
  // The search is for the first match and respects case, so it needs tags already raised by
  // UpperCaseTags. The colon in the key keeps CALL from matching CALLSIGN.
  const std::size_t Found = Record.find(Key);
  if (Found == std::string_view::npos) return false;
  // From here on a failure leaves Value empty, while a name that is not found leaves it as it was.
  Value.clear();
  // P: the 1-based position just after the "<".
  std::size_t P = Found + 2;
  while (P <= N && At(Record, P) != ':' && At(Record, P) != '>') ++P;
  if (P > N || At(Record, P) != ':') return false;
  ++P;
  const std::size_t DigitsFrom = P;
  while (P <= N && IsDigit(At(Record, P))) ++P;
  if (P == DigitsFrom) return false;
  // Whatever stands between the digits and the ">" is skipped, so "<CALL:5:S>" has length 5.
  const std::string_view Digits = Record.substr(DigitsFrom - 1, P - DigitsFrom);
  while (P <= N && At(Record, P) != '>') ++P;
  if (P > N) return false;
  // The length as a 32-bit signed number; more than that is a malformed tag.
  std::uint64_t Length = 0;
  for (char D : Digits) {
    Length = Length * 10 + static_cast<std::uint64_t>(D - '0');
    // Testing after each digit stops the sum long before 64 bits could overflow, however many
    // digits there are.
    if (Length > 2147483647u) return false;
  }
  // The data begins after the ">" at position P, that is at 0-based index P.
  Value = std::string(Record.substr(P, static_cast<std::size_t>(Length)));
  // Zero and overlong lengths are accepted too: the first gives an empty value, the second
  // whatever is left of the record.
  return true;
}

std::uint8_t BandCode(std::string_view Text) {
  struct Row {
    std::string_view Text;
    std::uint8_t Code;
  };
  // 35CM and 33CM share code 17. Code 0 is kept free to mean an unknown band.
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

std::uint8_t ModeCode(std::string_view Text) {
  struct Row {
    std::string_view Text;
    bool Contains;
    std::uint8_t Code;
  };
  // The first matching row wins. JT65 alone matches anywhere in the text, so "XJT65Y" gives 26. A
  // new row of that kind could take texts from the exact rows below it.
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

bool ParseQso(std::string_view Record, std::string& Reason, Qso& Contact) {
  if (!GetAdifField("CALL", Record, Contact.Call)) {
    // ImportAdifBytes tells the three failures apart by the beginning of this text, so the wording
    // must change in both places together.
    Reason = "INVALID CALL: " + std::string(Record);
    return false;
  }
  if (Contact.Call.size() < 3) {
    Reason = "INVALID CALL: " + std::string(Record);
    return false;
  }
  std::string Text;
  // A band set by the caller is kept and the BAND field is not read.
  if (Contact.Band == 0) {
    if (GetAdifField("BAND", Record, Text)) Contact.Band = BandCode(Text);
  }
  if (Contact.Band == 0) {
    Reason = "INVALID BAND: " + std::string(Record);
    return false;
  }
  // Without a MODE field the mode the caller passed in stands, whereas an unknown text sets it to
  // 0 and fails below.
  if (GetAdifField("MODE", Record, Text)) {
    Text = UpperCaseStr(Text);
    // These names are replaced before the lookup: "FSK" ends up with code 3, "BPSK" and "PSK3"
    // with 35, "MFSK" with 27.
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

std::string BaseCall(std::string_view Call) {
  const std::size_t N = Call.size();
  const std::size_t Slash = Call.find('/');
  if (Slash == std::string_view::npos) return std::string(Call);
  const std::size_t P = Slash + 1;  // 1-based position of the first slash
  const std::string Before(Call.substr(0, P - 1));

  // A marker counts only as a whole part: followed by a slash or the end.
  for (std::string_view Marker :
       {std::string_view("/M"), std::string_view("/P"), std::string_view("/AG")}) {
    for (std::size_t I = 0; I + Marker.size() <= N; ++I) {
      if (Call.substr(I, Marker.size()) != Marker) continue;
      const std::size_t After = I + Marker.size();
      // "/MM" is not taken for "/M", because another M follows. A match at a later slash still
      // returns the part before the first one.
      if (After == N || Call[After] == '/') return Before;
    }
  }
  if (N - P <= 1) return Before;
  // The slash position is held against half the length. "F/M0ABC" has 7 characters and its slash
  // at 2, not above 3, so "M0ABC" is returned; "DL3IKE/OZ" has 9 and 7, so "DL3IKE" is.
  if (P > N / 2) return Before;
  return std::string(Call.substr(P));
}

void BuildCallIndex(const std::vector<std::string>& InputList, TCallIndex& Index) {
  for (const std::string& Item : InputList) {
    const std::string S = UpperCaseStr(Item);
    const std::size_t N = S.size();
    // Short calls are skipped, so positions in the index need not match those in InputList. The
    // three index lists do stay in step with one another.
    if (N <= 2) continue;
    // The first character is taken even if it is a digit. "Q7XYZ" gives the letters "Q", the
    // prefix "Q7" and the suffix "XYZ".
    std::string Letters(1, At(S, 1));
    std::size_t P = 2;
    while (P <= N && !IsDigit(At(S, P))) {
      Letters += At(S, P);
      ++P;
    }
    // A call without a digit after its first character gets a zero character at the end of its
    // prefix.
    const char C = P <= N ? At(S, P) : '\0';
    Index.PrefixLetterList.push_back(Letters);
    Index.PrefixList.push_back(Letters + C);
    while (P <= N && IsDigit(At(S, P))) ++P;
    std::string Suffix;
    while (P <= N && At(S, P) >= 'A' && At(S, P) <= 'Z') {
      Suffix += At(S, P);
      ++P;
    }
    Index.SuffixList.push_back(Suffix);
  }
}

ImportOutcome ImportAdifBytes(std::string_view Bytes, std::uint8_t Band, std::string_view FileName,
                              ProgressSink& Progress) {
  ImportOutcome Out;
  const std::vector<std::string> Lines = ReadLines(Bytes);
  // Leaves before the first Start, so the progress receives no calls for a text without lines.
  if (Lines.empty()) return Out;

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
    // A fresh contact for each record, because ParseQso would keep the band and mode of the one
    // before.
    Qso Contact;
    Progress.StepIt();
    if (Progress.Cancelled()) {
      // Starts over with an empty outcome, so neither calls nor counts survive a cancel in this
      // second stage.
      Out = ImportOutcome{};
      Out.Cancelled = true;
      return Out;
    }
    std::string Reason;
    if (!ParseQso(Record, Reason, Contact)) {
      if (Reason.starts_with("INVALID CALL: ")) ++Out.Counts.InvalidCall;
      if (Reason.starts_with("INVALID BAND: ")) ++Out.Counts.InvalidBand;
      if (Reason.starts_with("INVALID MODE: ")) ++Out.Counts.InvalidMode;
      continue;
    }
    // Mode code 2 covers SSB, LSB and USB.
    if (Contact.Band != Band || Contact.Mode != 2) {
      ++Out.Counts.OtherBandOrMode;
      continue;
    }
    ++Out.Counts.Kept;
    // Reduced before the search for repeats, so "Q7XYZ" and "Q7XYZ/P" count twice in Kept but
    // share one entry.
    Contact.Call = BaseCall(Contact.Call);
    if (!ListHolds(Out.InputList, Contact.Call)) Out.InputList.push_back(Contact.Call);
  }
  oracle::BuildCallIndex(Out.InputList, Out.Index);
  return Out;
}

}  // namespace vorantis::oracle
