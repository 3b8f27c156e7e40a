// SPDX-License-Identifier: GPL-3.0-or-later
// Whole sessions of the core's session model: seeded random sequences of what
// an operator does (choose a band, import a log, a gzipped or UTF-16 one, a
// missing file or one that is no ADIF log, drop files, run the six searches,
// cancel at some step, choose another band while a read runs), checked after
// every step against a small model written from the rules a session keeps:
// what each step empties, reads again or keeps, what the lists then hold (the
// straightforward reference import and searches), their captions, notes and
// tool tips, Memo1's lines, the message to show and the names "Save As..."
// suggests.
//
// A failing session prints its seed and every step; run it alone with
// VORANTIS_SESSION_SEED=N (and VORANTIS_SESSION_STEPS=M for longer ones).
// Real logs come from VORANTIS_SAMPLES_DIR (the environment's, else the
// build's) when that folder exists; the generated ones always run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HandSearch.h"
#include "Progress.h"
#include "Session.h"
#include "reference/Reference.h"
#include "support/HandLog.h"
#include "support/LogForms.h"
#include "support/Random.h"
#include "support/TempDir.h"
#include "support/TestLog.h"
#include "support/WholeFile.h"

namespace vorantis {
namespace {

namespace fs = std::filesystem;
using testing::Random;

constexpr int kSessions = 16;
constexpr int kStepsPerSession = 40;

// The bands offered, the ADIF band each keeps, and the searches with their
// captions and whether they write groups, as an operator reads them.
constexpr std::array<std::string_view, 3> kBands{"40M", "75M", "160M"};
constexpr std::array<std::string_view, 3> kAdifBands{"40M", "80M", "160M"};
struct SearchRule {
  HandSearch Id;
  std::string_view Words;  // as the notes name it
  std::string_view Caption;
  bool Groups;
};
constexpr std::array<SearchRule, 6> kSearches{{
    {HandSearch::Pairs, "pairs", "Results for Pairs", true},
    {HandSearch::ThreeOfAKind, "three of a kind", "Results for 3 of a Kind", false},
    {HandSearch::Straights, "straights", "Results for Straight", false},
    {HandSearch::Flushes, "flushes", "Results for Flushes", true},
    {HandSearch::StraightFlushes, "straight flushes", "Results for Straight Flushes", true},
    {HandSearch::RoyalFlushes, "royal flushes", "Results for Royal Flushes", true},
}};
const SearchRule& RuleOf(HandSearch Id) {
  for (const SearchRule& rule : kSearches)
    if (rule.Id == Id) return rule;
  throw std::logic_error("no such search");
}

std::string Count(std::size_t N, std::string_view Word) {
  return std::to_string(N) + " " + std::string(Word) + (N == 1 ? "" : "s");
}

std::string NameOf(const std::string& Path) {
  return fs::path(Path).filename().string();
}
// The names in these tests hold one control character at most: a line end.
std::string Shown(std::string Name) {
  for (std::size_t at = Name.find('\n'); at != std::string::npos; at = Name.find('\n', at + 2))
    Name.replace(at, 1, "\\n");
  return Name;
}

// "log-40M-Pairs.txt" beside log.adi or log.adi.gz.
std::string SaveName(const std::string& Log, std::string_view Band, std::string What) {
  if (Log.empty()) return (What.empty() ? "calls" : What) + ".txt";
  fs::path path(Log);
  if (path.extension() == ".gz") path.replace_extension();
  std::string name = path.stem().string() + "-" + std::string(Band);
  if (!What.empty()) name += "-" + What;
  for (char& c : name)
    if (c == ' ') c = '-';
  // Beside the log, joined by the system's own folder separator.
  return (fs::path(Log).parent_path() / (name + ".txt")).string();
}

// What the rules give for a log on a band: the reference import's lists
// and counts, and each search over them.
struct Outcome {
  enum Kind { Done, Missing, NotAdif } What = Done;
  std::vector<std::string> Input;
  ImportStats Counts;
  std::map<HandSearch, SearchOutput> Found;
};

class Oracle {
 public:
  const Outcome& For(const std::string& Path, int Band) {
    auto [it, added] = cache_.try_emplace({Path, Band});
    if (!added) return it->second;
    Outcome& out = it->second;
    std::string bytes, reason, text;
    if (!testing::ReadWholeFile(Path, bytes, reason)) {
      out.What = Outcome::Missing;
      return out;
    }
    if (testing::DecodedText(bytes, text) != testing::LogKind::Text)
      throw std::logic_error("no text in " + Path);
    NullProgress quiet;
    const std::uint8_t band = reference::BandCode(kAdifBands[static_cast<std::size_t>(Band)]);
    reference::ImportOutcome imported = reference::ImportAdifBytes(text, band, NameOf(Path), quiet);
    if (imported.NotAdif) {
      out.What = Outcome::NotAdif;
      return out;
    }
    out.Input = imported.InputList;
    out.Counts = imported.Counts;
    for (const SearchRule& rule : kSearches)
      out.Found[rule.Id] =
          reference::RunHandSearch(rule.Id, imported.Index, imported.InputList.size(), quiet);
    return out;
  }

 private:
  std::map<std::pair<std::string, int>, Outcome> cache_;
};

// A progress display whose operator presses Cancel, or picks a band, at the
// K-th time the running step asks whether to stop.
class Operator : public ProgressSink {
 public:
  // Act runs at question K; it counts as the operator's (Acted) unless it
  // is only the front end's idle time.
  Operator(std::size_t K, std::function<bool()> Act, bool Operators = true)
      : k_(K), act_(std::move(Act)), operators_(Operators) {}
  void Start(const std::string&, std::size_t, bool) override { cancelled_ = false; }
  void StepIt() override {}
  bool Cancelled() override {
    if (++asked_ == k_) {
      acted_ = operators_;
      cancelled_ = act_();
    }
    return cancelled_;
  }
  bool Acted() const { return acted_; }

 private:
  std::size_t k_;
  std::function<bool()> act_;
  bool operators_;
  std::size_t asked_ = 0;
  bool acted_ = false;
  bool cancelled_ = false;
};

// What the session must hold, kept as the steps go.
struct Model {
  int Band = -1;
  std::string Pending;
  std::string Log;  // the last read, and its band
  std::string LogBand;
  std::optional<ImportStatus> Last;
  bool Loaded = false;
  std::vector<std::string> Input;
  std::optional<HandSearch> Search;
  bool SearchCancelled = false;
  std::vector<std::string> Memo;
  std::string Message;  // of the last step
  std::string Refusal;  // why the last read was refused
};

class SessionModelTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing::TempDir("session");
    Random r(29);
    const char* env = std::getenv("VORANTIS_SAMPLES_DIR");
    const fs::path samples(env != nullptr ? env : VORANTIS_SAMPLES_DIR);
    std::error_code error;
    std::vector<fs::path> real;
    for (const auto& entry : fs::directory_iterator(samples, error))
      if (entry.is_regular_file() && entry.file_size() <= 48 * 1024 &&
          (entry.path().extension() == ".adi" || entry.path().extension() == ".adif"))
        real.push_back(entry.path());
    std::sort(real.begin(), real.end());
    for (std::size_t i = 0; i < real.size() && i < 3; ++i) logs_.push_back(real[i].string());
    logs_.push_back(dir_->Write("generated-a.adi", testing::LogOfHands(r, 300)));
    logs_.push_back(dir_->Write("Generated-B.ADIF", testing::LogOfHands(r, 150)));
#ifndef _WIN32
    // Windows allows no control character in a file name.
    logs_.push_back(dir_->Write("new\nline.adi", testing::LogOfHands(r, 40)));
#endif
    logs_.push_back(dir_->Write("utf16.adi", testing::Utf16Of(testing::LogOfHands(r, 120), false)));
#ifdef VORANTIS_HAVE_ZLIB
    logs_.push_back(dir_->Write("naqp.adi.gz", testing::GzipOf(testing::LogOfHands(r, 200))));
#endif
    logs_.push_back(dir_->Write("no-ssb.adi", testing::Header() + testing::Qso("Q1AB", "20M") +
                                                  testing::Qso("Q2AB", "40M", "CW")));
    logs_.push_back(dir_->Write("manual.adi", "Read me first. There is nothing to import.\n"));
    logs_.push_back(dir_->Path("gone.adi"));
    notALog_ = dir_->Write("notes.txt", testing::LogOfHands(r, 10));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
    logs_.clear();
  }

  // ----- The steps, on the session and on the model ----------------------

  // The sink of a step: no operator, Cancel pressed, or a band chosen.
  // The window keeps the band choice open only while a band's read runs, and
  // the page takes no band while a step runs: a search sees none.
  std::unique_ptr<Operator> SinkFor(Random& R, std::string& Said, std::optional<int>& Picked,
                                    bool BandsOpen = true) {
    const std::size_t k = 1 + R.Below(R.Chance(50) ? 4 : 40);
    if (R.Chance(20)) {
      Said += " and cancel at " + std::to_string(k);
      return std::make_unique<Operator>(k, [] { return true; });
    }
    if (BandsOpen && R.Chance(15)) {
      const int band = static_cast<int>(R.Below(kBands.size()));
      Said += " and choose " + std::string(kBands[static_cast<std::size_t>(band)]) + " at " +
              std::to_string(k);
      Picked = band;
      return std::make_unique<Operator>(k, [this, band] {
        session_.ChooseBand(band);
        return false;
      });
    }
    if (R.Chance(15)) {
      Said += " and idle at " + std::to_string(k);
      return std::make_unique<Operator>(
          k,
          [this] {
            // A front end's idle time that comes while the step lets events
            // run: the index the step works on is left alone.
            EXPECT_TRUE(session_.PrepareSearches(1)) << "worked on the index during a step";
            return false;
          },
          false);
    }
    return std::make_unique<Operator>(0, [] { return false; });
  }

  // A front end's idle time between steps: what the searches take from the
  // index worked out in parts of a few entries, or all of it, or nothing.
  void Idle(Random& R) {
    static constexpr std::size_t kBudgets[] = {1, 3, 40, std::size_t{1} << 20};
    const std::size_t budget = kBudgets[R.Below(std::size(kBudgets))];
    const std::size_t calls = 1 + R.Below(6);
    steps_.push_back("idle " + std::to_string(calls) + " x " + std::to_string(budget));
    for (std::size_t i = 0; i < calls; ++i)
      if (session_.PrepareSearches(budget)) break;
  }

  // The model's read of Path on its band; Operator says whether Cancel came.
  void ModelRead(const std::string& Path, bool Cancelled) {
    model_.Pending.clear();
    model_.Log = Path;
    model_.LogBand = kBands[static_cast<std::size_t>(model_.Band)];
    model_.Search.reset();
    model_.SearchCancelled = false;
    model_.Loaded = false;
    model_.Input.clear();
    const Outcome& out = oracle_.For(Path, model_.Band);
    if (out.What == Outcome::Missing) {
      model_.Last = ImportStatus::Unreadable;
      model_.Refusal = "Cannot read \"" + Shown(NameOf(Path)) + "\": No such file or directory";
      model_.Message = model_.Refusal;
    } else if (Cancelled) {
      model_.Last = ImportStatus::Cancelled;
    } else if (out.What == Outcome::NotAdif) {
      model_.Last = ImportStatus::NotAdif;
      model_.Refusal = "\"" + Shown(NameOf(Path)) + "\" is not an ADIF log";
      model_.Message = model_.Refusal;
    } else {
      model_.Last = ImportStatus::Done;
      model_.Loaded = true;
      model_.Input = out.Input;
    }
  }

  // A read and what a band chosen during it calls for: once it is done, the
  // log again for the last band chosen.
  void ModelReads(std::string Path, const Operator& Sink, std::optional<int> Picked) {
    const bool acted = Sink.Acted();
    ModelRead(Path, acted && !Picked);
    if (!acted || !Picked) return;
    model_.Band = *Picked;
    if (model_.Loaded && model_.LogBand != kBands[static_cast<std::size_t>(*Picked)])
      ModelRead(model_.Log, false);
  }

  void ChooseBand(Random& R) {
    const int band = static_cast<int>(R.Below(kBands.size()));
    std::string said = "choose " + std::string(kBands[static_cast<std::size_t>(band)]);
    std::optional<int> picked;
    const auto sink = SinkFor(R, said, picked);
    steps_.push_back(said);
    session_.ChooseBand(band);
    if (session_.ReadDue()) session_.ReadForBand(*sink);

    model_.Message.clear();
    model_.Band = band;
    const std::string_view name = kBands[static_cast<std::size_t>(band)];
    if (!model_.Pending.empty())
      ModelReads(model_.Pending, *sink, picked);
    else if (model_.Loaded && model_.LogBand != name)
      ModelReads(model_.Log, *sink, picked);
  }

  void Import(Random& R) {
    const std::string& path = logs_[R.Below(logs_.size())];
    std::string said = "import " + Shown(NameOf(path));
    std::optional<int> picked;
    const auto sink = SinkFor(R, said, picked);
    steps_.push_back(said);
    if (session_.ReadyToImport()) session_.Import(path, *sink);

    model_.Message.clear();
    if (model_.Band < 0)
      model_.Message = "No band selected";
    else
      ModelReads(path, *sink, picked);
  }

  void Drop(Random& R) {
    std::vector<std::string> paths{logs_[R.Below(logs_.size())]};
    if (R.Chance(15)) paths.push_back(logs_[R.Below(logs_.size())]);
    if (R.Chance(15)) paths = {notALog_};
    std::string said = "drop";
    for (const std::string& path : paths) said += " " + Shown(NameOf(path));
    std::optional<int> picked;
    const auto sink = SinkFor(R, said, picked);
    steps_.push_back(said);
    if (session_.Drop(paths) && session_.ReadDue()) session_.ReadForBand(*sink);

    model_.Message.clear();
    if (paths.size() > 1) {
      model_.Message = "Drop one log at a time: 2 files were dropped";
    } else if (paths[0] == notALog_) {
      model_.Message = "\"notes.txt\" is not named as an ADIF log: .adi or .adif, also with .gz";
    } else if (model_.Band < 0) {
      model_.Pending = paths[0];
      model_.Loaded = false;
    } else {
      ModelReads(paths[0], *sink, picked);
    }
  }

  void Search(Random& R) {
    const SearchRule& rule = kSearches[R.Below(kSearches.size())];
    std::string said = "find " + std::string(rule.Words);
    std::optional<int> picked;
    const auto sink = SinkFor(R, said, picked, false);
    steps_.push_back(said);
    const std::vector<std::string> memoBefore = session_.MemoLines();
    session_.RunSearch(rule.Id, *sink);

    model_.Message.clear();
    model_.Search = rule.Id;
    model_.SearchCancelled = sink->Acted();
    if (!model_.Loaded) return;
    const std::vector<std::string>& trace =
        oracle_.For(model_.Log, BandOf(model_.LogBand)).Found.at(rule.Id).Trace;
    if (!model_.SearchCancelled) {
      model_.Memo.insert(model_.Memo.end(), trace.begin(), trace.end());
      return;
    }
    // A cancelled search notes what it found before it stopped: a part of
    // the whole notes, from their start.
    const std::vector<std::string>& memo = session_.MemoLines();
    if (memo.size() >= memoBefore.size() && memo.size() - memoBefore.size() <= trace.size() &&
        std::equal(trace.begin(),
                   trace.begin() + static_cast<std::ptrdiff_t>(memo.size() - memoBefore.size()),
                   memo.begin() + static_cast<std::ptrdiff_t>(memoBefore.size())))
      model_.Memo = memo;
  }

  void Await(Random& R) {
    const std::string& path = logs_[R.Below(logs_.size())];
    steps_.push_back("start with " + Shown(NameOf(path)));
    session_.Await(path);
    model_.Message.clear();
    model_.Pending = path;
    model_.Loaded = false;
  }

  // ----- The checks --------------------------------------------------------

  std::string InputNoteWanted(ListNote& Note) {
    Note = {};
    const std::string file = Shown(NameOf(model_.Pending.empty() ? model_.Log : model_.Pending));
    if (!model_.Pending.empty()) {
      Note.Note = "Choose a band to import " + file;
      return {};
    }
    if (!model_.Last) return {};
    switch (*model_.Last) {
      case ImportStatus::Unreadable:
      case ImportStatus::NotAdif:
        Note.Note = model_.Refusal;
        return {};
      case ImportStatus::Cancelled:
        Note.Note = "Import of " + file + " cancelled";
        return {};
      default:
        break;
    }
    const ImportStats& c = oracle_.For(model_.Log, BandOf(model_.LogBand)).Counts;
    Note.ToolTip = file + " on " + model_.LogBand + ": " + Count(c.Records, "record") + " read, " +
                   Count(c.Kept, "SSB contact") + " kept, " +
                   Count(c.DistinctCalls, "distinct call");
    if (c.Records == 0) Note.Note = "No ADIF records in " + file;
    if (c.Records > 0 && c.Kept == 0)
      return "No " + model_.LogBand + " SSB contacts in " + file + ": " +
             Count(c.Records, "record");
    return {};
  }

  static int BandOf(std::string_view Name) {
    for (std::size_t i = 0; i < kBands.size(); ++i)
      if (kBands[i] == Name) return static_cast<int>(i);
    return -1;
  }

  // The first difference between the session and the model.
  std::string Mismatch() {
    const Session& s = session_;
    if (s.Running()) return "a step still runs";
    if (s.ReadDue()) return "a read is still due";
    if (s.Band() != model_.Band) return "band " + std::to_string(s.Band());
    if (s.PendingLog() != model_.Pending) return "waiting log " + s.PendingLog();
    if (s.LogPath() != model_.Log || s.LogBand() != model_.LogBand)
      return "log " + s.LogPath() + " on " + std::string(s.LogBand());
    if (s.LastImport() != model_.Last) return "another import outcome";
    if (s.Loaded() != model_.Loaded) return model_.Loaded ? "not loaded" : "loaded";
    if (s.Message() != model_.Message) return "message \"" + s.Message() + "\"";
    if (s.InputLines() != model_.Input)
      return "input list of " + std::to_string(s.InputLines().size()) + " lines, expected " +
             std::to_string(model_.Input.size());
    if (s.Index().Count() != model_.Input.size()) return "index of another size";

    ListNote wanted;
    const std::string noneKept = InputNoteWanted(wanted);
    const ListNote& note = s.InputNote();
    if (!noneKept.empty() ? note.Note.rfind(noneKept, 0) != 0 : note.Note != wanted.Note)
      return "input note \"" + note.Note + "\"";
    if (note.ToolTip != wanted.ToolTip) return "input tool tip \"" + note.ToolTip + "\"";

    if (s.ResultsCaption() != (model_.Search ? RuleOf(*model_.Search).Caption : "Search Results"))
      return "caption " + std::string(s.ResultsCaption());
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < s.ResultCount(); ++i) lines.push_back(s.ResultLine(i));
    std::vector<std::string> full;
    if (model_.Search && model_.Loaded)
      full = oracle_.For(model_.Log, BandOf(model_.LogBand)).Found.at(*model_.Search).Lines;
    const bool cut = model_.SearchCancelled && lines.size() <= full.size() &&
                     std::equal(lines.begin(), lines.end(), full.begin()) &&
                     (lines.empty() || lines.back() == "------");
    if (lines != full && !cut)
      return "results of " + std::to_string(lines.size()) + " lines, expected " +
             std::to_string(full.size());
    if (model_.Search && s.ResultsFrom() != model_.Input.size()) return "results from elsewhere";
    if (s.SearchCancelled() != model_.SearchCancelled) return "cancelled or not";
    if (const std::string wrong = ResultsNoteMismatch(lines); !wrong.empty()) return wrong;
    if (s.MemoLines() != model_.Memo) return "Memo1 of " + std::to_string(s.MemoLines().size());

    if (s.InputSaveName() != SaveName(model_.Log, model_.LogBand, ""))
      return "input saved as " + s.InputSaveName();
    const std::string what =
        model_.Search ? std::string(RuleOf(*model_.Search).Caption.substr(12)) : "results";
    if (s.ResultsSaveName() != SaveName(model_.Log, model_.LogBand, what))
      return "results saved as " + s.ResultsSaveName();
    return {};
  }

  std::string ResultsNoteMismatch(const std::vector<std::string>& Lines) const {
    const ListNote& note = session_.ResultsNote();
    ListNote wanted;
    if (model_.Search && !model_.Loaded) {
      wanted.Note = "Import a log first, then search its calls";
    } else if (model_.Search) {
      const SearchRule& rule = RuleOf(*model_.Search);
      std::size_t groups = 0;
      for (const std::string& line : Lines) groups += line == "------";
      const std::string among = Count(model_.Input.size(), "call");
      wanted.ToolTip = (rule.Groups ? Count(groups, "group") + ", " : "") +
                       Count(Lines.size(), "line") + " from " + among +
                       (model_.SearchCancelled ? " (cancelled)" : "");
      if (model_.SearchCancelled) {
        wanted.Note = "Search for " + std::string(rule.Words) + " cancelled";
        if (!Lines.empty())
          wanted.Note +=
              ": " + (rule.Groups ? Count(groups, "complete group") : Count(Lines.size(), "line")) +
              " kept";
        wanted.WithLines = !Lines.empty();
      } else if (Lines.empty()) {
        wanted.Note = "No " + std::string(rule.Words) + " among " + among;
      }
    }
    if (note == wanted) return {};
    return "results note \"" + note.Note + "\", tool tip \"" + note.ToolTip + "\"";
  }

  void Step(Random& R) {
    switch (R.Below(13)) {
      case 0:
        if (model_.Band < 0) return Await(R);
        [[fallthrough]];
      case 1:
      case 2:
        return ChooseBand(R);
      case 3:
      case 4:
      case 5:
        return Import(R);
      case 6:
        return Drop(R);
      case 12:
        return Idle(R);
      default:
        return Search(R);
    }
  }

  static testing::TempDir* dir_;
  static std::vector<std::string> logs_;
  static std::string notALog_;
  Oracle oracle_;
  Session session_;
  Model model_;
  std::vector<std::string> steps_;
};

testing::TempDir* SessionModelTest::dir_ = nullptr;
std::vector<std::string> SessionModelTest::logs_;
std::string SessionModelTest::notALog_;

TEST_P(SessionModelTest, EveryStepLeavesTheStateTheRulesGive) {
  const int seed = GetParam();
  const char* steps = std::getenv("VORANTIS_SESSION_STEPS");
  const int count = steps != nullptr ? std::atoi(steps) : kStepsPerSession;
  Random random(static_cast<std::uint32_t>(seed));
  for (int i = 0; i < count; ++i) {
    Step(random);
    const std::string wrong = Mismatch();
    if (wrong.empty()) continue;
    std::string replay;
    for (std::size_t k = 0; k < steps_.size(); ++k)
      replay += "\n  " + std::to_string(k + 1) + ". " + steps_[k];
    FAIL() << "seed " << seed << " (VORANTIS_SESSION_SEED=" << seed
           << " to replay), after:" << replay << "\n"
           << wrong;
  }
}

std::vector<int> Seeds() {
  if (const char* only = std::getenv("VORANTIS_SESSION_SEED")) return {std::atoi(only)};
  std::vector<int> seeds;
  for (int seed = 1; seed <= kSessions; ++seed) seeds.push_back(seed);
  return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeded, SessionModelTest, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<int>& Info) {
                           return "Seed" + std::to_string(Info.param);
                         });

}  // namespace
}  // namespace vorantis
