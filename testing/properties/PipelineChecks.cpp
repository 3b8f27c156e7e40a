// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties/PipelineChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "HandSearch.h"
#include "Import.h"
#include "adif/AdifRecords.h"
#include "reference/Reference.h"
#include "support/ImportBytes.h"
#include "support/LogForms.h"
#include "support/Printing.h"
#include "support/RecordList.h"
#include "support/RecordingProgress.h"
#include "support/SearchOutput.h"
#include "text/StrFunct.h"

namespace vorantis::properties {
namespace {

using testing::RecordingProgress;
using testing::Show;

constexpr std::string_view kFileName = "fuzz.adi";

// The reference import rebuilds its records with a quadratic search, and the
// reference searches compare every entry with every other: keep them to sizes
// where a fuzz run still does thousands of inputs a second.
constexpr std::size_t kReferenceImportBytes = 4096;
constexpr std::size_t kReferenceIndexEntries = 300;

// FNV-1a: the same choice of cancel point for the same bytes on every run.
std::uint64_t HashOf(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char c : bytes) {
    // The cast keeps a byte of 0x80 or more from being sign-extended, which would flip the upper
    // 56 bits of the state as well and make the result depend on whether char is signed.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

// Gathers the failures of one input, each headed by the context last set. It only refers to the
// caller's vector, which must outlive it.
class Report {
 public:
  explicit Report(std::vector<std::string>& failures) : failures_(failures) {}
  void SetContext(std::string context) { context_ = std::move(context); }
  // The limit counts the whole vector, which all bands of an input share: once an early band has
  // filled it, later bands add nothing.
  void Fail(const std::string& what) {
    // One broken property tends to break it on every line: keep the report short.
    if (failures_.size() < 20) failures_.push_back(context_ + ": " + what);
  }
  void Expect(bool holds, const char* what) {
    if (!holds) Fail(what);
  }

 private:
  std::vector<std::string>& failures_;
  std::string context_;
};

// K must lie within all three lists, so CheckIndex compares their lengths before it calls this.
std::string PiecesOf(const CallIndex& index, std::size_t k) {
  return Show(index.PrefixLetterList[k]) + " " + Show(index.PrefixList[k]) + " " +
         Show(index.SuffixList[k]);
}

// ----- The import -----------------------------------------------------------

void CheckInputList(const std::vector<std::string>& inputList, Report& report) {
  // Holds the items as capitals, so that "w1aw" after "W1AW" fails to insert and is reported at
  // its second appearance.
  std::unordered_set<std::string> folded;
  for (const std::string& item : inputList)
    if (!folded.insert(UpperCaseStr(item)).second)
      report.Fail("input list holds " + Show(item) + " twice without regard to letter case");
}

// The index entries of the input list's items longer than two characters, in
// their order: the pieces are the upper-cased call's leading non-digits, those
// followed by the digit run after them (or by NUL) and the capitals after the
// digit run.
void CheckIndex(const std::vector<std::string>& inputList, const CallIndex& index, Report& report) {
  const std::size_t n = index.PrefixLetterList.size();
  if (index.PrefixList.size() != n || index.SuffixList.size() != n) {
    report.Fail("index lists differ in length: " + std::to_string(n) + ", " +
                std::to_string(index.PrefixList.size()) + ", " +
                std::to_string(index.SuffixList.size()));
    // The loop below reads all three lists with one subscript, which is valid only when they are
    // equally long.
    return;
  }
  if (n > inputList.size()) report.Fail("index longer than the input list");
  std::size_t k = 0;
  for (const std::string& item : inputList) {
    // An item of one or two characters has no index entry, so K stays where it is and from here on
    // lags behind the item's position.
    if (item.size() <= 2) continue;
    if (k >= n) {
      report.Fail("no index entry for " + Show(item));
      return;
    }
    const std::string call = UpperCaseStr(item);
    const std::string& letters = index.PrefixLetterList[k];
    const std::string& prefix = index.PrefixList[k];
    const std::string& suffix = index.SuffixList[k];
    // The order of these tests matters: letters must be non-empty before begin() + 1 is formed,
    // and prefix must be longer than letters for the digits cut out below to be non-empty. The
    // first letter is exempt from the digit test, because a call may begin with a digit: "3D2AG"
    // comes apart as "3D", "3D2" and "AG".
    bool shaped = !letters.empty() && call.starts_with(letters) && prefix.size() > letters.size() &&
                  prefix.starts_with(letters) &&
                  std::none_of(letters.begin() + 1, letters.end(), IsDigitChar) &&
                  std::all_of(suffix.begin(), suffix.end(), IsCapitalChar);
    if (shaped) {
      const std::string_view digits = std::string_view(prefix).substr(letters.size());
      // The length is given explicitly, since a view made from "\0" alone would be empty. This is
      // the form of a call with no digit after its first character: "ABC" has the letters "ABC",
      // the prefix "ABC" plus NUL and no suffix.
      if (digits == std::string_view("\0", 1)) {
        shaped = letters == call && suffix.empty();
      } else {
        // P is where the digit run ends in the call. Both the run and the suffix must be as long
        // as they can be, so the character after each is looked at, unless the call ends there.
        // "W1AW/3" gives "W1" and "AW": the slash ends the suffix, and what follows it belongs to
        // no piece.
        const std::size_t p = prefix.size();
        shaped = std::all_of(digits.begin(), digits.end(), IsDigitChar) &&
                 call.starts_with(prefix) && (p == call.size() || !IsDigitChar(call[p])) &&
                 call.compare(p, suffix.size(), suffix) == 0 &&
                 (p + suffix.size() == call.size() || !IsCapitalChar(call[p + suffix.size()]));
      }
    }
    if (!shaped) report.Fail("entry " + PiecesOf(index, k) + " does not take apart " + Show(item));
    ++k;
  }
  // K has counted the items that call for an entry, so a smaller K than N means surplus entries at
  // the end.
  if (k != n) report.Fail("index has entries that no input item gives");
}

// Checks an import that was not cancelled. Bytes is the decoded text, since the lines that the
// progress steps through are counted in it.
void CheckImport(std::string_view bytes, const ImportResult& result,
                 const RecordingProgress& progress, Report& report) {
  report.Expect(result.Status == ImportStatus::Done || result.Status == ImportStatus::NotAdif,
                "import did not end as done");
  if (result.Status == ImportStatus::NotAdif)
    report.Expect(result.Stats.Records == 0 && result.InputList.empty(),
                  "records in a text that is not an ADIF log");
  CheckInputList(result.InputList, report);
  CheckIndex(result.InputList, result.Index, report);

  const ImportStats& s = result.Stats;
  // Each record must be counted under exactly one outcome, so the six counts add up to the number
  // of records.
  report.Expect(s.Records == s.InvalidCall + s.InvalidBand + s.InvalidMode + s.OtherModes +
                                 s.OtherBandOrMode + s.Kept,
                "record counts do not add up");
  report.Expect(s.DistinctCalls == result.InputList.size(), "distinct calls != input list size");
  // Kept contacts with the same call share one input item, so the list may be shorter than the
  // count but not longer.
  report.Expect(result.InputList.size() <= s.Kept, "more input items than kept contacts");

  const std::size_t lines = CountLines(bytes);
  if (lines == 0) {
    report.Expect(progress.Phases.empty(), "progress shown for a file without lines");
    return;
  }
  // Both phases are expected even when the text holds no record; the second then has a total of 0
  // and no steps. Leaving here on any other number also protects the subscripts below.
  if (progress.Phases.size() != 2) {
    report.Fail("import showed " + std::to_string(progress.Phases.size()) + " progress phases");
    return;
  }
  report.Expect(progress.Phases[0].Total == lines && progress.Phases[0].Steps == lines,
                "first phase does not step once per line");
  report.Expect(progress.Phases[1].Total == s.Records && progress.Phases[1].Steps == s.Records,
                "second phase does not step once per record");
}

// ----- The searches ---------------------------------------------------------

// What the checks need to know about the full calls of one index.
class IndexFacts {
 public:
  // try_emplace leaves an existing key alone, so a full call that occurs at entries 2 and 5 stays
  // mapped to 2. The index is held by reference and must outlive this object.
  explicit IndexFacts(const CallIndex& index) : index(index) {
    for (std::size_t k = 0; k < index.Count(); ++k) firstEntry_.try_emplace(index.FullCall(k), k);
  }
  // The first entry whose full call is Line, or npos.
  std::size_t EntryOf(const std::string& line) const {
    // The look-up is exact, letter case included: a line that differs from the index in case alone
    // is not found.
    const auto found = firstEntry_.find(line);
    return found == firstEntry_.end() ? std::string::npos : found->second;
  }
  // The different full calls, each with its first entry, in index order.
  std::vector<std::size_t> DistinctEntries() const {
    std::vector<std::size_t> entries;
    for (const auto& [call, k] : firstEntry_) entries.push_back(k);
    // The map yields its entries in no set order. Sorting restores the index order, on which the
    // expected order of the groups in CheckPairs rests.
    std::sort(entries.begin(), entries.end());
    return entries;
  }
  const CallIndex& index;

 private:
  std::unordered_map<std::string, std::size_t> firstEntry_;
};

using Group = std::vector<std::string>;

// Every line is a full call of the index or the separator, and no separator
// follows another or opens the list. Returns the groups (the lines before
// each separator) and whatever stands after the last separator in Tail.
std::vector<Group> SplitGroups(const std::vector<std::string>& lines, const IndexFacts& facts,
                               Group& tail, Report& report) {
  std::vector<Group> groups;
  Group current;
  // Starting as true makes a separator on the very first line count as one without a group.
  bool afterSeparator = true;
  for (const std::string& line : lines) {
    if (line == kGroupSeparator) {
      if (afterSeparator) report.Fail("separator without a group before it");
      afterSeparator = true;
      // An empty group is stored too, so the groups stay in step with the separators, and the
      // callers may meet a group without lines.
      groups.push_back(std::move(current));
      // A moved-from vector is valid but its contents are unspecified, so it is emptied before the
      // next group is gathered.
      current.clear();
      continue;
    }
    afterSeparator = false;
    // The unknown line still joins its group, so callers that look up its entry must expect npos.
    if (facts.EntryOf(line) == std::string::npos)
      report.Fail("line " + Show(line) + " is not a full call of the index");
    current.push_back(line);
  }
  tail = std::move(current);
  return groups;
}

// Compares without regard to letter case; a list of no lines or of one passes.
bool AllDifferent(const Group& lines) {
  std::unordered_set<std::string> seen;
  for (const std::string& line : lines)
    if (!seen.insert(UpperCaseStr(line)).second) return false;
  return true;
}

// A set drops both the order and the repeats of the calls, so repeats have to be caught separately
// with AllDifferent.
std::set<std::string> AsSet(const Group& group) {
  return {group.begin(), group.end()};
}

// Groups are matched by position: their order counts, the order of the calls inside each does not.
// When the numbers of groups differ, the positions no longer correspond, so only that is reported.
void CheckGroupsAgainst(const std::vector<Group>& groups,
                        const std::vector<std::set<std::string>>& expected, const char* what,
                        Report& report) {
  if (groups.size() != expected.size()) {
    report.Fail(std::string(what) + ": " + std::to_string(groups.size()) + " groups instead of " +
                std::to_string(expected.size()));
    return;
  }
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (AsSet(groups[g]) != expected[g])
      report.Fail(std::string(what) + ": group " + std::to_string(g + 1) + " starting " +
                  Show(groups[g].empty() ? "" : groups[g][0]) + " has the wrong calls");
}

// Families of entries with the same prefix letters and suffix, with two or
// more different full calls, each written once as a group, in the index order
// of their first members.
void CheckPairs(const SearchOutput& out, const IndexFacts& facts, Report& report) {
  // The tests on each group hold for a cancelled search as well, since it must leave whole groups.
  // That every family is present can be asked only of a search that ran to its end.
  Group tail;
  const std::vector<Group> groups = SplitGroups(out.Lines, facts, tail, report);
  report.Expect(tail.empty(), "pairs: calls after the last separator");
  // The lines of all groups are tested together, because a call belongs to one family only and may
  // not turn up in a second group either.
  Group all;
  for (const Group& g : groups) all.insert(all.end(), g.begin(), g.end());
  report.Expect(AllDifferent(all), "pairs: a call is listed twice");
  for (const Group& g : groups) {
    report.Expect(g.size() >= 2, "pairs: group of fewer than two calls");
    for (const std::string& line : g) {
      const std::size_t a = facts.EntryOf(line);
      const std::size_t b = facts.EntryOf(g[0]);
      // SplitGroups has already reported a line without an entry; npos must not be used as a
      // subscript.
      if (a == std::string::npos || b == std::string::npos) continue;
      if (facts.index.PrefixLetterList[a] != facts.index.PrefixLetterList[b] ||
          facts.index.SuffixList[a] != facts.index.SuffixList[b])
        report.Fail("pairs: " + Show(line) + " and " + Show(g[0]) + " are in one group");
    }
  }
  if (out.Cancelled) return;

  std::map<std::pair<std::string, std::string>, std::size_t> familyOf;
  std::vector<std::set<std::string>> families;
  for (std::size_t k : facts.DistinctEntries()) {
    // The pieces stay a pair because joined text would be ambiguous: "A" with "BC" and "AB" with
    // "C" would fall into one family.
    const auto key = std::make_pair(facts.index.PrefixLetterList[k], facts.index.SuffixList[k]);
    // A new key gets the number of the family about to be appended. For K1ABC, W1AW and K2ABC,
    // family 0 becomes K1ABC with K2ABC and family 1 is W1AW alone, which the size test below
    // removes.
    const auto [it, added] = familyOf.try_emplace(key, families.size());
    if (added) families.emplace_back();
    families[it->second].insert(facts.index.FullCall(k));
  }
  // Done only after the loop, since the map holds positions in this vector and erasing shifts
  // them. The families left keep their order.
  std::erase_if(families, [](const std::set<std::string>& f) { return f.size() < 2; });
  CheckGroupsAgainst(groups, families, "pairs", report);
}

// Calls whose suffix is one of the 26 (or 24) three-letter patterns, each
// once, pattern after pattern.
void CheckThreeLetterHands(const SearchOutput& out, const IndexFacts& facts, bool straights,
                           Report& report) {
  const char* name = straights ? "straights" : "three of a kind";
  // Gives the code of the suffix's first letter, or -1 when it is no such hand. Each letter must
  // stand step places after the one before: with step 1 "ABC" gives 'A', with step 0 "AAA" does.
  // The other two letters need no test of their own, as CheckIndex already requires suffixes to be
  // all capitals.
  auto patternOf = [straights](const std::string& suffix) -> int {
    if (suffix.size() != 3 || !IsCapitalChar(suffix[0])) return -1;
    const int step = straights ? 1 : 0;
    if (suffix[1] != suffix[0] + step || suffix[2] != suffix[0] + 2 * step) return -1;
    return suffix[0];
  };
  Group tail;
  // These hands are written as one plain list, so all lines are expected in the tail and none in a
  // group.
  const std::vector<Group> groups = SplitGroups(out.Lines, facts, tail, report);
  if (!groups.empty()) report.Fail(std::string(name) + ": wrote a separator");
  report.Expect(AllDifferent(out.Lines), "three-letter hand listed twice");
  int lastPattern = -1;
  std::set<std::string> listed;
  for (const std::string& line : out.Lines) {
    const std::size_t k = facts.EntryOf(line);
    if (k == std::string::npos) continue;
    const int pattern = patternOf(facts.index.SuffixList[k]);
    if (pattern < 0) report.Fail(std::string(name) + ": " + Show(line) + " does not match");
    // Patterns may repeat but not fall: AAA, CCC, BBB gives 65, 67, 66 and is reported at the
    // third line. The starting value of -1 lies below every letter.
    if (pattern < lastPattern) report.Fail(std::string(name) + ": patterns out of order");
    lastPattern = pattern;
    listed.insert(line);
  }
  // There is no exception for a cancelled run, because CheckBand cancels only the searches that
  // HasProgress names, and this hand is not among them.
  std::set<std::string> expected;
  for (std::size_t k : facts.DistinctEntries())
    if (patternOf(facts.index.SuffixList[k]) >= 0) expected.insert(facts.index.FullCall(k));
  if (listed != expected) report.Fail(std::string(name) + ": not every matching call is listed");
}

// For every two-letter pattern AA to ZZ in turn, the different calls whose
// suffix holds it, written when there are more than two.
void CheckFlushes(const SearchOutput& out, const IndexFacts& facts, Report& report) {
  // A call may stand under several patterns, as a suffix "ABC" holds both AB and BC, so repeats
  // are looked for within each group and not across them.
  Group tail;
  const std::vector<Group> groups = SplitGroups(out.Lines, facts, tail, report);
  report.Expect(tail.empty(), "flushes: calls after the last separator");
  for (const Group& g : groups) {
    report.Expect(g.size() > 2, "flushes: group of two calls or fewer");
    report.Expect(AllDifferent(g), "flushes: a call twice in one group");
  }
  constexpr std::size_t kPatterns = 26 * 26;
  std::vector<std::set<std::string>> byPattern(kPatterns);
  for (std::size_t k : facts.DistinctEntries()) {
    const std::string& suffix = facts.index.SuffixList[k];
    // Marks each pattern once however often the suffix repeats it: "AAAA" holds AA at three places
    // but counts as one call for it.
    std::vector<bool> holds(kPatterns);
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
    // suffix.
    for (std::size_t i = 0; i + 1 < suffix.size(); ++i) {
      if (!IsCapitalChar(suffix[i]) || !IsCapitalChar(suffix[i + 1])) continue;  // told elsewhere
      // Numbers the patterns in alphabetical order: AB is 0 * 26 + 1 = 1, BA is 26 and ZZ is 675,
      // the last slot. The test for capitals above keeps the subscript in range.
      holds[static_cast<std::size_t>((suffix[i] - 'A') * 26 + (suffix[i + 1] - 'A'))] = true;
    }
    const std::string call = facts.index.FullCall(k);
    for (std::size_t p = 0; p < kPatterns; ++p)
      if (holds[p]) byPattern[p].insert(call);
  }
  // What remains is still in pattern order, the order in which the groups must have been written.
  std::erase_if(byPattern, [](const std::set<std::string>& g) { return g.size() <= 2; });
  CheckGroupsAgainst(groups, byPattern, "flushes", report);
}

// Groups of more than two different four-character calls that share a digit
// and a lead letter A, K, N or W, followed by a capital letter.
void CheckStraightFlushes(const SearchOutput& out, const IndexFacts& facts, Report& report) {
  // Tests only the form of the groups that were written. Whether a group or a call is absent shows
  // in the comparison with the reference, which CheckBand makes for small indexes.
  Group tail;
  const std::vector<Group> groups = SplitGroups(out.Lines, facts, tail, report);
  report.Expect(tail.empty(), "straight flushes: calls after the last separator");
  for (const Group& g : groups) {
    report.Expect(g.size() > 2, "straight flushes: group of two calls or fewer");
    report.Expect(AllDifferent(g), "straight flushes: a call twice in one group");
    bool sameLead = true;
    bool shaped = true;
    std::array<bool, 10> sharedDigits{};
    // Every digit starts as shared and each line strikes out those it lacks. KA1B, KB1C and KC1D
    // leave only 1; a KD2E among them would leave none.
    sharedDigits.fill(true);
    for (const std::string& line : g) {
      // The length is tested first, so the second character is read only from a line that has one.
      shaped = shaped && line.size() == 4 && LeadLetters.find(line[0]) != std::string::npos &&
               IsCapitalChar(line[1]);
      sameLead = sameLead && line[0] == g[0][0];
      for (int d = 0; d < 10; ++d)
        if (line.find(static_cast<char>('0' + d)) == std::string::npos) sharedDigits[d] = false;
    }
    report.Expect(shaped, "straight flushes: a call that is no candidate");
    report.Expect(sameLead, "straight flushes: lead letters differ within a group");
    report.Expect(std::find(sharedDigits.begin(), sharedDigits.end(), true) != sharedDigits.end(),
                  "straight flushes: no digit common to a group");
  }
}

// Groups of a call with a three-letter suffix followed by calls with the same
// two first suffix letters and first digit whose third letter is one to four
// further on; trace lines for the three-letter suffixes beginning CA.
void CheckRoyalFlushes(const SearchOutput& out, const IndexFacts& facts, Report& report) {
  // As with the straight flushes, missing groups are left to the reference comparison; the trace,
  // by contrast, is checked in full here.
  const CallIndex& index = facts.index;
  Group tail;
  const std::vector<Group> groups = SplitGroups(out.Lines, facts, tail, report);
  report.Expect(tail.empty(), "royal flushes: calls after the last separator");
  for (const Group& g : groups) {
    report.Expect(g.size() >= 2, "royal flushes: group of fewer than two calls");
    const std::size_t j = facts.EntryOf(g[0]);
    if (j == std::string::npos) continue;
    const std::string& own = index.SuffixList[j];
    if (own.size() != 3) {
      report.Fail("royal flushes: group led by " + Show(g[0]) + " without a three-letter suffix");
      continue;
    }
    // Each partner is measured against the leading call, not against the line before it, so the
    // distance of one to four always counts from the leader's third letter.
    for (std::size_t i = 1; i < g.size(); ++i) {
      const std::size_t d = facts.EntryOf(g[i]);
      if (d == std::string::npos) continue;
      const std::string& other = index.SuffixList[d];
      // A leader with suffix "ABC" and a partner with "ABE" give a step of 2. A partner's suffix
      // may be longer than three letters, as only its third is read; a shorter one gets 0, which
      // the range test rejects.
      const int step = other.size() >= 3 ? other[2] - own[2] : 0;
      if (other.compare(0, 2, own, 0, 2) != 0 ||
          FirstDigit(index.PrefixList[d]) != FirstDigit(index.PrefixList[j]) || step < 1 ||
          step > 4)
        report.Fail("royal flushes: " + Show(g[i]) + " is no partner of " + Show(g[0]));
    }
  }
  std::size_t traced = 0;
  // Goes through every entry and not just the distinct calls, so a full call that the index holds
  // twice must be traced twice.
  for (std::size_t k = 0; k < index.Count(); ++k) {
    const std::string& suffix = index.SuffixList[k];
    if (suffix.size() != 3 || !suffix.starts_with("CA")) continue;
    // A cancelled search may stop tracing at any entry, so once its lines are used up the
    // remaining entries are not missing. The lines it did write must still match from the start.
    if (out.Cancelled && traced >= out.Trace.size()) break;
    // For the full call K1CAB with first digit 1 this is "K1CAB 1 CA".
    const std::string expected =
        index.FullCall(k) + " " + std::string(1, FirstDigit(index.PrefixList[k])) + " CA";
    if (traced >= out.Trace.size() || out.Trace[traced] != expected)
      report.Fail("royal flushes: trace line for " + Show(index.FullCall(k)) + " missing");
    // Moves on after a mismatch too, so one wrong line does not put every later comparison out of
    // step.
    ++traced;
  }
  if (traced != out.Trace.size()) report.Fail("royal flushes: trace lines without an entry");
}

void CheckSearch(HandSearch search, const SearchOutput& out, const IndexFacts& facts,
                 Report& report) {
  // Without a default case, a compiler that warns of unhandled enumerators points here when a
  // search is added.
  switch (search) {
    case HandSearch::Pairs:
      return CheckPairs(out, facts, report);
    case HandSearch::ThreeOfAKind:
      return CheckThreeLetterHands(out, facts, false, report);
    case HandSearch::Straights:
      return CheckThreeLetterHands(out, facts, true, report);
    case HandSearch::Flushes:
      return CheckFlushes(out, facts, report);
    case HandSearch::StraightFlushes:
      return CheckStraightFlushes(out, facts, report);
    case HandSearch::RoyalFlushes:
      return CheckRoyalFlushes(out, facts, report);
  }
}

// The length is compared first because std::equal, given only the start of the second range, would
// read past the end of a shorter Whole. An empty Part is a beginning of anything.
bool StartsWith(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// Names the searches that report progress and ask about Cancel. CheckBand requires the others to
// leave the progress untouched and does not try to cancel them, so a search that gains a progress
// display must be added here.
bool HasProgress(HandSearch search) {
  return search == HandSearch::Pairs || search == HandSearch::RoyalFlushes;
}

// ----- Comparison with the straightforward versions ------------------------

void CompareProgress(const RecordingProgress& fast, const RecordingProgress& plain,
                     Report& report) {
  report.Expect(fast.Phases == plain.Phases, "progress phases differ from the reference");
  report.Expect(fast.Events == plain.Events, "progress calls differ from the reference");
}

// Runs the reference with the same CancelAt as the fast import had, where 0 stands for no cancel;
// with different values the progress and the outcome could not be compared.
void CompareWithReferenceImport(std::string_view bytes, std::uint8_t band, std::size_t cancelAt,
                                const ImportResult& fast, const RecordingProgress& fastProgress,
                                Report& report) {
  RecordingProgress plainProgress(cancelAt);
  const reference::ImportOutcome plain =
      reference::ImportAdifBytes(bytes, band, kFileName, plainProgress);
  CompareProgress(fastProgress, plainProgress, report);
  report.Expect(plain.Cancelled == (fast.Status == ImportStatus::Cancelled),
                "cancel differs from the reference import");
  if (!plain.Cancelled)
    report.Expect(plain.NotAdif == (fast.Status == ImportStatus::NotAdif),
                  "not an ADIF log for one import only");
  if (fast.InputList != plain.InputList) {
    report.Fail("input list differs from the reference import");
    // The index is built from the input list, so after a difference there it would mostly repeat
    // the same failure.
    return;
  }
  report.Expect(fast.Index.PrefixLetterList == plain.Index.PrefixLetterList &&
                    fast.Index.PrefixList == plain.Index.PrefixList &&
                    fast.Index.SuffixList == plain.Index.SuffixList,
                "index differs from the reference import");
  // The counts are compared only for imports that ran to their end.
  if (plain.Cancelled) return;
  const ImportStats& c = plain.Counts;
  const ImportStats& s = fast.Stats;
  report.Expect(s.Records == c.Records && s.InvalidCall == c.InvalidCall &&
                    s.InvalidBand == c.InvalidBand && s.InvalidMode == c.InvalidMode &&
                    s.OtherModes == c.OtherModes && s.OtherBandOrMode == c.OtherBandOrMode &&
                    s.Kept == c.Kept,
                "import counts differ from the reference import");
}

void CompareWithReferenceSearch(HandSearch search, const CallIndex& index, std::size_t inputCount,
                                std::size_t cancelAt, const SearchOutput& fast,
                                const RecordingProgress& fastProgress, Report& report) {
  RecordingProgress plainProgress(cancelAt);
  const SearchOutput plain = reference::RunHandSearch(search, index, inputCount, plainProgress);
  if (fast.Lines != plain.Lines) {
    std::size_t at = 0;
    while (at < fast.Lines.size() && at < plain.Lines.size() && fast.Lines[at] == plain.Lines[at])
      ++at;
    report.Fail("lines differ from the reference from line " + std::to_string(at + 1) + ": " +
                (at < fast.Lines.size() ? Show(fast.Lines[at]) : "(end)") + " instead of " +
                (at < plain.Lines.size() ? Show(plain.Lines[at]) : "(end)"));
  }
  report.Expect(fast.Trace == plain.Trace, "trace lines differ from the reference");
  report.Expect(fast.Cancelled == plain.Cancelled, "cancel differs from the reference");
  CompareProgress(fastProgress, plainProgress, report);
}

// ----- One band -------------------------------------------------------------

// The import of Bytes, whose decoded text is Text.
void CheckBand(std::string_view bytes, std::string_view text, std::uint8_t band, std::uint64_t hash,
               Report& report) {
  // The import under test always gets the raw bytes, so that its decoding is exercised too, while
  // the line count and the reference import work on the decoded text.
  const std::string context = "band " + std::to_string(band);
  report.SetContext(context);
  // The run without cancel comes first, since its number of questions sets the range of the cancel
  // point and its result is what a cancel that never comes must reproduce.
  RecordingProgress importProgress;
  const ImportResult imported =
      ImportAdifBytes(std::string(bytes), band, kFileName, importProgress);
  CheckImport(text, imported, importProgress, report);

  // For a quarter of the inputs, press Cancel at a question chosen from the
  // bytes (or never, one past the last question).
  const bool tryCancel = hash % 4 == 0;
  if (tryCancel) {
    // With 10 questions the remainder lies in 0 to 10 and the cancel point in 1 to 11, where 11 is
    // never reached. The shift passes over the two low bits that decided whether to cancel, as
    // these are zero for every input that gets here.
    const std::size_t cancelAt = 1 + (hash >> 8) % (importProgress.Questions + 1);
    report.SetContext(context + ", import cancelled at question " + std::to_string(cancelAt));
    RecordingProgress progress(cancelAt);
    const ImportResult cancelled = ImportAdifBytes(std::string(bytes), band, kFileName, progress);
    if (cancelAt <= importProgress.Questions) {
      report.Expect(cancelled.Status == ImportStatus::Cancelled, "import not cancelled");
      report.Expect(cancelled.InputList.empty() && cancelled.Index.Count() == 0 &&
                        cancelled.Index.PrefixList.empty() && cancelled.Index.SuffixList.empty(),
                    "cancelled import left calls behind");
      // Cancel must be obeyed at once: the question it answers has to be the last one asked.
      report.Expect(progress.Questions == cancelAt, "import went on asking after Cancel");
    } else {
      report.Expect(
          cancelled.Status == imported.Status && cancelled.InputList == imported.InputList,
          "import without cancel differs");
    }
    if (text.size() <= kReferenceImportBytes)
      CompareWithReferenceImport(text, band, cancelAt, cancelled, progress, report);
  }
  if (text.size() <= kReferenceImportBytes) {
    report.SetContext(context + ", reference import");
    CompareWithReferenceImport(text, band, 0, imported, importProgress, report);
  }

  const CallIndex& index = imported.Index;
  const std::size_t inputCount = imported.InputList.size();
  // Keeps a reference to the index inside the import result, which lives until the end of this
  // function.
  const IndexFacts facts(index);
  for (const HandSearchInfo& info : kHandSearches) {
    report.SetContext(context + ", " + std::string(info.Name));
    RecordingProgress progress;
    // This complete run also serves as the measure for the cancelled one below, whose lines and
    // trace must be a beginning of it.
    const SearchOutput out = RunHandSearch(info.Id, index, inputCount, progress);
    report.Expect(!out.Cancelled, "cancelled without Cancel");
    CheckSearch(info.Id, out, facts, report);
    if (HasProgress(info.Id)) {
      // The total is the number of input items but the steps are index entries, so the display may
      // end short of its total: five items, one of them two characters long, give a total of 5 and
      // 4 steps.
      report.Expect(progress.Phases.size() == 1 && progress.Phases[0].Total == inputCount &&
                        progress.Phases[0].Steps == index.Count(),
                    "progress does not step once per entry");
      // The division rounds down: 23 entries make 2 questions, and an index of fewer than 11 makes
      // none.
      report.Expect(progress.Questions == index.Count() / 11, "Cancel not asked every 11th pass");
    } else {
      report.Expect(progress.Phases.empty() && progress.Events.empty(),
                    "a search without a progress display used it");
    }
    const bool small = index.Count() <= kReferenceIndexEntries;
    if (small) CompareWithReferenceSearch(info.Id, index, inputCount, 0, out, progress, report);
    if (!tryCancel || !HasProgress(info.Id)) continue;

    // Chosen as for the import but from higher bits of the hash. For a search that asked nothing
    // the point is 1, which is never reached, so the second run must not be cancelled.
    const std::size_t cancelAt = 1 + (hash >> 16) % (progress.Questions + 1);
    report.SetContext(context + ", " + std::string(info.Name) + " cancelled at question " +
                      std::to_string(cancelAt));
    RecordingProgress cancelProgress(cancelAt);
    const SearchOutput cut = RunHandSearch(info.Id, index, inputCount, cancelProgress);
    report.Expect(cut.Cancelled == (cancelAt <= progress.Questions), "Cancel not honoured");
    report.Expect(StartsWith(out.Lines, cut.Lines), "lines after Cancel are not a beginning");
    report.Expect(StartsWith(out.Trace, cut.Trace), "trace after Cancel is not a beginning");
    // Either nothing was written or the last line closes a group, so the user keeps complete
    // groups only.
    report.Expect(cut.Lines.empty() || cut.Lines.back() == kGroupSeparator,
                  "Cancel left a group open");
    CheckSearch(info.Id, cut, facts, report);
    if (small)
      CompareWithReferenceSearch(info.Id, index, inputCount, cancelAt, cut, cancelProgress, report);
  }
}

}  // namespace

std::vector<std::string> CheckPipeline(std::string_view Bytes) {
  std::vector<std::string> failures;
  Report report(failures);
  // Taken from the raw bytes and handed to every band, so an input is either cancelled on all
  // bands or on none; the cancel point itself varies with the number of questions on each.
  const std::uint64_t hash = HashOf(Bytes);
  // Bytes that decode (gzip, UTF-16) are imported as their text.
  std::string text;
  const testing::LogKind kind = testing::DecodedText(Bytes, text);
  // For data that gives no log text the expected status follows from its kind alone, so an import
  // on one band is enough and the other checks, which need the text, are passed over.
  if (kind != testing::LogKind::Text) {
    NullProgress progress;
    const ImportResult result = ImportAdifBytes(std::string(Bytes), kBand40M, kFileName, progress);
    report.Expect(result.Status == (kind == testing::LogKind::Adx ? ImportStatus::Adx
                                                                  : ImportStatus::Unreadable),
                  "an ADX log or damaged data imported");
    report.Expect(result.InputList.empty(), "calls from a log that was not read");
    return failures;
  }
  for (std::uint8_t band : kBandChoiceCodes) CheckBand(Bytes, text, band, hash, report);
  return failures;
}

}  // namespace vorantis::properties
