// SPDX-License-Identifier: GPL-3.0-or-later
// Random call signs, indexes and ADIF texts built to collide: small alphabets,
// so that families differing only in the digit, equal suffix stems, nearby
// third and second letters, duplicate and case-variant calls turn up often.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hands/CallIndex.h"
#include "support/Random.h"

namespace vorantis::testing {

inline std::string LowerCase(std::string S) {
  for (char& C : S) {
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  }
  return S;
}

// Flips the case of some letters of S.
inline std::string MixCase(Random& R, std::string S) {
  for (char& C : S) {
    if (!R.Chance(40)) continue;
    if (C >= 'A' && C <= 'Z') {
      C = static_cast<char>(C - 'A' + 'a');
    } else if (C >= 'a' && C <= 'z') {
      C = static_cast<char>(C - 'a' + 'A');
    }
  }
  return S;
}

// One made-up call sign of one of several colliding shapes.
inline std::string FreshCall(Random& R) {
  const std::size_t Shape = R.Below(100);
  const std::string Digit(1, R.Pick({"1", "2", "7", "7", "9"})[0]);
  if (Shape < 35) {
    // Prefix letters, digit, suffix from a few letters.
    std::string Call(R.Pick({"Q", "QA", "2Q", "K", "W", "N", "A"}));
    Call += Digit;
    if (R.Chance(10)) Call += R.Pick({"0", "1", "00", "3"});
    const std::size_t Length = R.Below(5);
    for (std::size_t I = 0; I < Length; ++I) {
      Call += static_cast<char>(R.Letter('A', 'C') + (R.Chance(30) ? 23 : 0));  // A-C or X-Z
    }
    return Call;
  }
  if (Shape < 62) {
    // Four characters: lead letter, a close second letter, digit, one letter.
    std::string Call(1, R.Pick({"K", "K", "K", "A", "N", "W", "Q"})[0]);
    Call += R.Chance(50) ? R.Letter('A', 'G') : R.Letter('T', 'Z');
    Call += R.Chance(70) ? '7' : '2';
    Call += R.Letter('A', 'C');
    return Call;
  }
  if (Shape < 80) {
    // Suffix stem and a close third letter, now and then a fourth letter.
    std::string Call(R.Pick({"Q", "K", "2Q", "3Q"}));
    Call += Digit;
    Call += R.Pick({"CA", "XA", "AB", "CA"});
    Call += R.Chance(50) ? R.Letter('A', 'H') : R.Letter('U', 'Z');
    if (R.Chance(15)) Call += R.Letter('A', 'D');
    return Call;
  }
  if (Shape < 90) {
    // Three-letter hands.
    std::string Call(R.Pick({"Q", "K", "QA"}));
    Call += Digit;
    Call += R.Pick({"AAA", "BBB", "ZZZ", "ABC", "BCD", "XYZ", "ABAB", "AA"});
    return Call;
  }
  if (Shape < 93) {
    // Long calls, longer than most look-up keys.
    return std::string(R.Pick({"QA7ABCDXYZ", "Q7XYZABCDE", "2QA7XABCDEFG", "Q7ABCDEFGHIJKLMNOP"}));
  }
  // Odd shapes: no digit, a slash, stray bytes, a digit first, very short.
  return std::string(R.Pick({"QBCD", "QA7/X", "Q7X/Y", "Q7\xE9XY", std::string_view("Q7\0AB", 5),
                             "Q7 AB", "Q7-", "QQ", "7QXY", "Q7", "Q77", "/Q7XY", "Q7XYb", "q"}));
}

// A variant of an earlier call: another digit, another case, characters
// after the suffix that the index drops.
inline std::string VariantOf(Random& R, std::string Call) {
  switch (R.Below(5)) {
    case 0:
      for (char& C : Call) {
        if (C >= '0' && C <= '9') {
          C = R.Pick({"1", "2", "5", "7"})[0];
          break;
        }
      }
      return Call;
    case 1:
      return LowerCase(Call);
    case 2:
      return MixCase(R, Call);
    case 3:
      return Call + std::string(R.Pick({"2", "/P", "x", "9Z"}));
    default:
      return Call;
  }
}

// A list of calls as an input list might hold them (duplicates included).
inline std::vector<std::string> RandomCalls(Random& R, std::size_t Count) {
  std::vector<std::string> Calls;
  for (std::size_t I = 0; I < Count; ++I) {
    if (!Calls.empty() && R.Chance(35)) {
      Calls.push_back(VariantOf(R, R.Pick(Calls)));
    } else {
      Calls.push_back(FreshCall(R));
    }
  }
  return Calls;
}

// An index filled directly, as no import would build it: lower-case and
// case-variant pieces, prefix letters that do not match the prefix.
inline CallIndex RandomHandMadeIndex(Random& R, std::size_t Count) {
  CallIndex Index;
  const auto AddEntry = [&Index](std::string Letters, std::string Prefix, std::string Suffix) {
    Index.PrefixLetterList.push_back(std::move(Letters));
    Index.PrefixList.push_back(std::move(Prefix));
    Index.SuffixList.push_back(std::move(Suffix));
  };
  for (std::size_t I = 0; I < Count; ++I) {
    if (I > 0 && R.Chance(30)) {
      // A copy of an earlier entry, perhaps with one piece in another case.
      const std::size_t K = R.Below(I);
      std::string Letters = Index.PrefixLetterList[K];
      std::string Prefix = Index.PrefixList[K];
      std::string Suffix = Index.SuffixList[K];
      switch (R.Below(4)) {
        case 0:
          Prefix = MixCase(R, Prefix);
          break;
        case 1:
          Suffix = MixCase(R, Suffix);
          break;
        case 2:
          Letters = MixCase(R, Letters);
          break;
        default:
          break;
      }
      AddEntry(Letters, Prefix, Suffix);
      continue;
    }
    if (R.Chance(2)) {
      // A full call that reads like the separator line.
      AddEntry("-", std::string(R.Pick({"---", "--7"})), "---");
      continue;
    }
    std::string Letters(R.Pick({"Q", "q", "QA", "Qa", "K", "k", "2Q", "N", "W", "A", "KB", "kb"}));
    std::string Prefix = R.Chance(80) ? Letters : MixCase(R, Letters);
    if (R.Chance(10)) {
      Prefix += '\0';
    } else {
      Prefix += R.Pick({"1", "2", "7", "7"});
    }
    if (R.Chance(20)) {
      // Four-character full calls for the straight flushes.
      Prefix = std::string(R.Pick({"KA7", "ka7", "Kb7", "KB7", "KC7", "KD7", "KF7", "K7", "A2",
                                   "NA7", "NB7", "Nb7", "KZ7", "KY7", "KX7"}));
      if (R.Chance(80)) {
        AddEntry(Letters, Prefix, std::string(R.Pick({"X", "Y", "x", "", "XY"})));
        continue;
      }
    }
    std::string Suffix(R.Pick({"",    "XY",  "xy",   "Xy",   "XYZ",    "AAA",    "aaa", "AaA",
                               "ABC", "abc", "CAB",  "CAC",  "CAD",    "CAF",    "CAd", "Cab",
                               "cab", "XAB", "XAC",  "XACD", "XA",     "B",      "b",   "X",
                               "x",   "A",   "ABAB", "ABAC", "CA\x01", "CA\x03", "BBB"}));
    AddEntry(Letters, Prefix, Suffix);
  }
  return Index;
}

// ----- ADIF texts ----------------------------------------------------------

inline std::string LineEnd(Random& R) {
  return std::string(R.Pick({"\r\n", "\r\n", "\r\n", "\n", "\n", "\r", "\n\r", "\r\r\n"}));
}

// The call of a contact as a log might hold it, with slashes and markers.
inline std::string LoggedCall(Random& R, const std::vector<std::string>& Pool) {
  const std::string Base = R.Pick(Pool);
  switch (R.Below(12)) {
    case 0:
      return Base + std::string(R.Pick({"/P", "/M", "/AG", "/MM", "/4", "/", "/QRP", "/p"}));
    case 1:
      return std::string(R.Pick({"QA3/", "F/", "/", "/P", "/M", "QA/"})) + Base;
    case 2:
      return Base + std::string(R.Pick({"/QA3/P", "/P/QA3", "/AG/X", "/PX", "/P/M", "/M/"}));
    case 6:
      // Three-part calls: a country prefix in front, a marker behind or between.
      return std::string(R.Pick({"OZ/", "QA3/", "QA/M/", "/P/", "F/AG/"})) + Base +
             std::string(R.Pick({"/P", "/M", "/AG", "", "/p", "/MM"}));
    case 3:
      return LowerCase(Base) + std::string(R.Pick({"/p", "/qrp", ""}));
    case 4:
      return MixCase(R, Base);
    default:
      return Base;
  }
}

// One tag with its data; the declared length may be wrong on purpose.
inline std::string Tag(Random& R, std::string_view Name, std::string_view Data) {
  std::string Length = std::to_string(Data.size());
  const std::size_t Fault = R.Below(100);
  if (Fault < 3) {
    Length = std::to_string(Data.size() + 1 + R.Below(40));  // runs on
  } else if (Fault < 5 && !Data.empty()) {
    Length = std::to_string(Data.size() - 1);
  } else if (Fault < 8) {
    Length = std::string(R.Pick({"99999999999", "2147483647", "2147483648", "4294967302",
                                 "0000000000000000000004", "00", "18446744073709551617"}));
  } else if (Fault < 9) {
    Length = "";
  } else if (Fault < 10) {
    Length = std::string("x").append(Length);
  } else if (Fault < 14) {
    Length = std::string("000").append(Length);
  }
  std::string Out(1, '<');
  Out.append(MixCase(R, std::string(Name))).append(1, ':').append(Length);
  if (R.Chance(8)) Out += std::string(R.Pick({":S", ":s", ":", " "}));
  Out += ">";
  Out += Data;
  return Out;
}

inline std::string RandomAdif(Random& R, const std::vector<std::string>& CallPool) {
  std::string Out;
  if (R.Chance(50)) {
    Out += std::string(R.Pick({"Exported log", "log of <me@example.org>", "", " "})) + LineEnd(R);
    if (R.Chance(60)) Out += Tag(R, "ADIF_VER", "3.1.4");
    if (R.Chance(30)) Out += LineEnd(R) + Tag(R, "PROGRAMID", "TESTER");
    Out += std::string(R.Pick({"<EOH>", "<eoh>", "<Eoh>"})) + LineEnd(R);
  }
  const std::string_view MainBand = R.Pick({"40M", "80m", "160M"});
  const std::size_t Records = R.Below(14);
  for (std::size_t I = 0; I < Records; ++I) {
    std::vector<std::string> Fields;
    if (R.Chance(95)) Fields.push_back(Tag(R, "CALL", LoggedCall(R, CallPool)));
    if (R.Chance(80)) {
      // Most contacts of a log on one band in one mode, so that calls repeat.
      const std::string_view Band = R.Chance(50)
                                        ? MainBand
                                        : R.Pick({"40M", "40m", "80M", "80m", "160M", "160m", "75M",
                                                  "20M", "40", "40M ", "SAT", ""});
      Fields.push_back(Tag(R, "BAND", Band));
    }
    if (R.Chance(35)) {
      // A frequency in MHz, which names the band when BAND gives none.
      Fields.push_back(Tag(R, "FREQ", R.Pick({"7.150",     "7.1",
                                              "3.750",     "3.5",
                                              "4",         "1.850",
                                              "2.0",       "1.8",
                                              "7.3",       "7.",
                                              "7.300001",  "6.999999",
                                              "7.3000009", "14.2",
                                              "0.136",     "5.3",
                                              "7,150",     " 7.1",
                                              "7.1MHz",    "3.7e0",
                                              "",          "-7.1",
                                              ".",         "007.2",
                                              "1..8",      "99999999999999999999"})));
    }
    if (R.Chance(93)) {
      const std::string_view Mode =
          R.Chance(50) ? std::string_view("SSB")
                       : R.Pick({"SSB", "ssb", "Ssb", "USB", "lsb", "LSB", "CW", "FSK", "fsk",
                                 "jt65a", "SSB ", "MFSK", "FT8", "PSK3", ""});
      Fields.push_back(Tag(R, "MODE", Mode));
    }
    if (R.Chance(30)) Fields.push_back(Tag(R, "QSO_DATE", "20240102"));
    if (R.Chance(15)) Fields.push_back(Tag(R, "NAME", R.Pick({"Al <x>", "a>b", "<call:3>", "Bo"})));
    if (R.Chance(15)) Fields.push_back(Tag(R, R.Pick({"CALLSIGN", "BAND_RX", "SUBMODE"}), "USB"));
    for (std::size_t K = Fields.size(); K > 1; --K) std::swap(Fields[K - 1], Fields[R.Below(K)]);
    for (std::string Field : Fields) {
      if (R.Chance(6)) {
        // A line end inside the tag or its data, which only joining the lines mends.
        Field.insert(R.Below(Field.size() + 1), LineEnd(R));
      }
      Out += Field;
      if (R.Chance(15)) Out += LineEnd(R);
      if (R.Chance(10)) Out += " ";
    }
    if (R.Chance(7)) {
      // A record without its end: it runs into the next one.
    } else if (R.Chance(8)) {
      Out += std::string(R.Pick({"<E", "<e", "<EO", "<eo", "<"})) + LineEnd(R) +
             std::string(R.Pick({"OR>", "or>", "R>", "r>", "EOR>"}));
    } else {
      Out += R.Pick({"<EOR>", "<EOR>", "<eor>", "<Eor>", "<EOR >"});
    }
    if (R.Chance(75)) Out += LineEnd(R);
  }
  if (R.Chance(20)) Out += R.Pick({"trailing words", "<CALL:5>Q7ABC", " "});
  if (R.Chance(10)) {
    const std::size_t At = R.Below(Out.size() + 1);
    Out.insert(At, 1, '\x1A');
  }
  return Out;
}

}  // namespace vorantis::testing
