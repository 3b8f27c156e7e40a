// SPDX-License-Identifier: GPL-3.0-or-later
// The six hand searches, one literal loop after another: every entry is
// compared with every other one, and every "already holds" scans its list.
#include <string>
#include <string_view>
#include <vector>

#include "reference/Reference.h"

namespace vorantis::reference {

namespace {

// Runs one of six searches over the lists of a CallIndex and returns the calls found as lines of a
// SearchOutput. RunHandSearch picks the search. PrefixList, SuffixList and PrefixLetterList are
// read at the same position for one entry, so they must run in step. Three of a kind and straights
// write plain lines; the other four gather calls in a Group and close what they write with the
// separator. Only pairs and royal flushes report progress and can be cancelled; they then return
// the lines found so far with Cancelled set.
const std::string kSeparator = "------";

std::string FullCall(const CallIndex& Index, std::size_t K) {
  return Index.PrefixList[K] + Index.SuffixList[K];
}

// The first two characters of S (fewer when S is shorter).
std::string_view FirstTwo(std::string_view S) {
  return S.substr(0, 2);
}

// Three of a kind and straights: one procedure, two pattern lists.
SearchOutput FindSuffixPatterns(const CallIndex& Index, const std::vector<std::string>& Patterns) {
  SearchOutput Out;
  for (const std::string& Pattern : Patterns) {
    const std::size_t N = Index.SuffixList.size();
    for (std::size_t K = 0; K < N; ++K) {
      // The whole suffix must equal the pattern, so AAAB is no hit for AAA.
      if (Index.SuffixList[K] != Pattern) continue;
      const std::string Line = Index.PrefixList[K] + Pattern;
      if (!ListHolds(Out.Lines, Line)) Out.Lines.push_back(Line);
    }
  }
  return Out;
}

// One pass of a long search (pairs, royal flushes): a step and, on every
// 11th pass, the user interface let run and Cancel asked. False when the
// search must stop there.
bool NextPass(int& Pass, ProgressSink& Progress) {
  // Pass belongs to the caller and must start at 0: the eleventh call raises it to 11, so a search
  // of ten entries never asks for a cancel.
  ++Pass;
  Progress.StepIt();
  if (Pass > 10) {
    Progress.RunPendingEvents();
    Pass = 0;
    if (Progress.Cancelled()) return false;
  }
  return true;
}

char FirstDigit(std::string_view S) {
  for (char C : S) {
    if (C >= '0' && C <= '9') return C;
  }
  // Two prefixes without a digit both give '\0' and so compare as equal in FindRoyalFlushes.
  return '\0';
}

SearchOutput FindPairs(const CallIndex& Index, std::size_t InputCount, ProgressSink& Progress) {
  SearchOutput Out;
  Progress.Start("Finding pairs", InputCount, true);
  std::vector<std::string> Group;
  int Pass = 0;
  const std::size_t N = Index.PrefixLetterList.size();
  for (std::size_t J = 0; J < N; ++J) {
    if (!NextPass(Pass, Progress)) {
      Out.Cancelled = true;
      return Out;
    }
    const std::string& L = Index.PrefixLetterList[J];
    const std::string& S = Index.SuffixList[J];
    Group.clear();
    const std::string FullJ = Index.PrefixList[J] + S;
    const std::size_t M = Index.SuffixList.size();
    for (std::size_t K = 0; K < M; ++K) {
      // Entries that give the same full call are not partners, so a call listed twice makes no
      // pair with itself.
      const bool Partner = K != J && Index.PrefixLetterList[K] == L && Index.SuffixList[K] == S &&
                           FullCall(Index, K) != FullJ;
      if (!Partner) continue;
      const std::string FullK = FullCall(Index, K);
      if (ListHolds(Group, FullK)) continue;
      Group.push_back(FullK);
      // The call of J goes in after its first partner: J = A with partners B and C gives the order
      // B, A, C.
      if (!ListHolds(Group, FullJ)) Group.push_back(FullJ);
    }
    if (Group.size() < 2) continue;
    for (const std::string& Line : Group) {
      if (!ListHolds(Out.Lines, Line)) Out.Lines.push_back(Line);
    }
    // When a later member of the same group comes up as J, its calls are already listed and
    // nothing is added. The test then avoids a second separator if the group was the last one
    // written. The list cannot be empty here, as the group's lines are in it.
    if (Out.Lines.back() != kSeparator) Out.Lines.push_back(kSeparator);
    Group.clear();
  }
  return Out;
}

SearchOutput FindThreeOfAKind(const CallIndex& Index) {
  std::vector<std::string> Patterns;
  for (char L = 'A'; L <= 'Z'; ++L) Patterns.push_back(std::string(3, L));
  return FindSuffixPatterns(Index, Patterns);
}

SearchOutput FindStraights(const CallIndex& Index) {
  std::vector<std::string> Patterns;
  // X is the last letter that starts a run of three, XYZ.
  for (char L = 'A'; L <= 'X'; ++L) {
    Patterns.push_back(std::string{L, static_cast<char>(L + 1), static_cast<char>(L + 2)});
  }
  return FindSuffixPatterns(Index, Patterns);
}

// Tries every letter pair from AA to ZZ anywhere in the suffix. A call can stand in several
// groups: suffix ABC counts for both AB and BC, and lines are not checked against earlier groups.
SearchOutput FindFlushes(const CallIndex& Index) {
  SearchOutput Out;
  std::vector<std::string> Group;
  for (char F = 'A'; F <= 'Z'; ++F) {
    for (char G = 'A'; G <= 'Z'; ++G) {
      // A group belongs to one pattern.
      Group.clear();
      const std::string P{F, G};
      const std::size_t N = Index.SuffixList.size();
      for (std::size_t K = 0; K < N; ++K) {
        if (Index.SuffixList[K].find(P) == std::string::npos) continue;
        const std::string Full = FullCall(Index, K);
        if (!ListHolds(Group, Full)) Group.push_back(Full);
      }
      if (Group.size() > 2) {
        for (const std::string& Line : Group) Out.Lines.push_back(Line);
        Out.Lines.push_back(kSeparator);
      }
      Group.clear();
    }
  }
  return Out;
}

// For each digit, takes the four-character calls that hold it, then walks the second letter from A
// to Z for each lead letter. Calls found on the way form a stretch, which is cut at the third
// letter without a call.
SearchOutput FindStraightFlushes(const CallIndex& Index) {
  SearchOutput Out;
  std::vector<std::string> Candidates;
  std::vector<std::string> Group;
  const auto WriteGroupIfLarge = [&] {
    if (Group.size() > 2) {
      for (const std::string& Line : Group) Out.Lines.push_back(Line);
      Out.Lines.push_back(kSeparator);
    }
  };
  for (char D = '0'; D <= '9'; ++D) {
    Candidates.clear();
    const std::size_t N = Index.PrefixList.size();
    for (std::size_t K = 0; K < N; ++K) {
      const std::string C = FullCall(Index, K);
      if (C.find(D) != std::string::npos && C.size() == 4 && !ListHolds(Candidates, C)) {
        Candidates.push_back(C);
      }
    }
    for (char L : LeadLetters) {
      int Misses = 0;
      Group.clear();
      for (char G = 'A'; G <= 'Z'; ++G) {
        const std::string P{L, G};
        bool Matched = false;
        for (const std::string& C : Candidates) {
          if (FirstTwo(C) == P) {
            Group.push_back(C);
            Matched = true;
          }
        }
        // A match does not reset the count, so a stretch may have two gaps in all. Second letters
        // A, B, D, F, H miss at C, E and G: the cut at G writes A, B, D, F, and H starts a new
        // stretch.
        if (!Matched) ++Misses;
        if (Misses > 2) {
          WriteGroupIfLarge();
          Misses = 0;
          Group.clear();
        }
      }
      // After Z the stretch still open is tested like a cut.
      WriteGroupIfLarge();
    }
  }
  return Out;
}

// Takes each entry with a three-character suffix as the lowest of a group, and adds the entries
// with the same first prefix digit, the same first two suffix characters and a third character one
// to four higher.
SearchOutput FindRoyalFlushes(const CallIndex& Index, std::size_t InputCount,
                              ProgressSink& Progress) {
  SearchOutput Out;
  std::vector<std::string> Group;
  Progress.Start("Finding royal flushes", InputCount, true);
  int Pass = 0;
  const std::size_t N = Index.SuffixList.size();
  for (std::size_t J = 0; J < N; ++J) {
    Group.clear();
    if (!NextPass(Pass, Progress)) {
      Out.Cancelled = true;
      return Out;
    }
    const std::string& SuffixJ = Index.SuffixList[J];
    // This comes after NextPass, so entries passed over still count as a step.
    if (SuffixJ.size() != 3) continue;
    const std::string T = SuffixJ.substr(0, 2);
    const unsigned char Third = static_cast<unsigned char>(SuffixJ[2]);
    const char D = FirstDigit(Index.PrefixList[J]);
    if (T == "CA") Out.Trace.push_back(Index.PrefixList[J] + SuffixJ + " " + D + " " + T);
    const std::size_t M = Index.SuffixList.size();
    for (std::size_t Dx = 0; Dx < M; ++Dx) {
      const std::string& SuffixD = Index.SuffixList[Dx];
      if (FirstTwo(SuffixD) != T) continue;
      if (FirstDigit(Index.PrefixList[Dx]) != D) continue;
      // Only shorter suffixes drop out; a longer one is judged by its first three characters.
      if (SuffixD.size() < 3) continue;
      const unsigned ThirdD = static_cast<unsigned char>(SuffixD[2]);
      // For suffix ABC the third character may be D to G. Entry J itself fails this test, as its
      // distance is 0.
      if (ThirdD < Third + 1u || ThirdD > Third + 4u) continue;
      // J goes in first, and only once a higher call is found, so the group is either empty or has
      // at least two lines.
      if (Group.empty()) Group.push_back(Index.PrefixList[J] + T + static_cast<char>(Third));
      Group.push_back(FullCall(Index, Dx));
    }
    if (Group.size() > 1) {
      // Groups may overlap: ABC, ABD and ABE under one digit give a group of three from ABC and
      // one of two from ABD.
      for (const std::string& Line : Group) Out.Lines.push_back(Line);
      Out.Lines.push_back(kSeparator);
    }
  }
  return Out;
}

}  // namespace

SearchOutput RunHandSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                           ProgressSink& Progress) {
  switch (Search) {
    case HandSearch::Pairs:
      return reference::FindPairs(Index, InputCount, Progress);
    case HandSearch::ThreeOfAKind:
      return reference::FindThreeOfAKind(Index);
    case HandSearch::Straights:
      return reference::FindStraights(Index);
    case HandSearch::Flushes:
      return reference::FindFlushes(Index);
    case HandSearch::StraightFlushes:
      return reference::FindStraightFlushes(Index);
    case HandSearch::RoyalFlushes:
      return reference::FindRoyalFlushes(Index, InputCount, Progress);
  }
  // A value that matches no case gives an empty result.
  return {};
}

}  // namespace vorantis::reference
