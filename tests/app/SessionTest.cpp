// SPDX-License-Identifier: GPL-3.0-or-later
// Whole sessions at the main window: seeded random sequences of what an
// operator does (choose a band, import a log or a file that cannot be read,
// cancel an import or a search, run each search, drop a log, copy and save
// a list, take a log away and bring it back), checked after every step
// against a model of what the window must show: the calls the core imports
// for the log and band, the lines of the search over them (or a cut of them
// at a group's end when cancelled, or nothing), and captions and notes that
// fit.
//
// After every step the window must also show exactly the state of the core
// session it drives (session/Session.h): its lists, captions, notes, Memo1's
// lines and its messages. The rules themselves are checked on the session
// alone by tests/core/SessionModelTest.cpp; here they are checked as the
// window shows them.
//
// A failing session prints its seed and every step; run it alone with
// VORANTIS_SESSION_SEED=N (and VORANTIS_SESSION_STEPS=M for longer ones).
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CompactResults.h"
#include "FakeDialogs.h"
#include "HandSearch.h"
#include "Import.h"
#include "LineList.h"
#include "LineListView.h"
#include "Main.h"
#include "support/HandLog.h"
#include "support/LogForms.h"
#include "support/Random.h"
#include "support/SearchOutput.h"
#include "support/TestLog.h"

using namespace vorantis;
using vorantis::testing::FakeDialogs;
using vorantis::testing::ProgressWatcher;

namespace {

constexpr int kSessions = 12;
constexpr int kStepsPerSession = 40;
const char* const kSearchButtons[] = {"Button4", "Button5", "Button6",
                                      "Button7", "Button8", "RoyalFlushBtn"};

QString BandName(int Band) {
  return QString::fromLatin1(kBandChoices[static_cast<std::size_t>(Band)]);
}

QStringList Texts(const std::vector<std::string>& Lines) {
  QStringList texts;
  for (const std::string& line : Lines) texts.append(LogText(line));
  return texts;
}

QString Utf8(std::string_view Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// A search's lines as the window shows them.
struct SearchLines {
  QStringList Lines;
  QStringList Trace;
};

// What the core gives for a log and band: the model's answer.
struct Expected {
  ImportResult Import;
  std::map<HandSearch, SearchLines> Searches;
};

class Oracle {
 public:
  const Expected& For(const QString& Path, int Band) {
    auto [it, added] = FCache.try_emplace({Path, Band});
    if (added) {
      NullProgress quiet;
      it->second.Import =
          ImportAdifFile(QFile::encodeName(Path).toStdString(), BandChoiceCode(Band), quiet);
      const CallIndex& index = it->second.Import.Index;
      for (const HandSearchInfo& search : kHandSearches) {
        CompactResults found;
        RunHandSearch(search.Id, index, it->second.Import.InputList.size(), quiet, found);
        SearchLines& lines = it->second.Searches[search.Id];
        for (std::size_t i = 0; i < found.Count(); ++i)
          lines.Lines.append(LogText(found.Line(index, i)));
        lines.Trace = Texts(found.Trace());
      }
    }
    return it->second;
  }

 private:
  std::map<std::pair<QString, int>, Expected> FCache;
};

// What the window must show, kept as the steps go.
struct Model {
  int Band = -1;                        // the band ticked
  QString Pending;                      // a log waiting for a band
  QString Log;                          // the log of the last import that ran
  int LogBand = -1;                     // and its band
  std::optional<ImportStatus> Outcome;  // of that import
  std::optional<HandSearch> Search;     // the search since the import, if any
  bool SearchCancelled = false;
  QStringList Errors;                      // every error box so far
  QString Memo = QStringLiteral("Memo1");  // royal flushes append their notes

  bool Loaded() const { return Outcome == ImportStatus::Done; }
};

}  // namespace

class SessionTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir FDir;
  QStringList FLogs;    // real and generated logs
  QString FUnreadable;  // a path that cannot be read
  QString FNotALog;     // a file whose name is no log's
  QString FMoving;      // a generated log that goes away and comes back
  Oracle FOracle;

  FakeDialogs* FDialogs = nullptr;
  std::unique_ptr<TForm1> FForm;
  Model FModel;
  QStringList FSteps;

  template <typename T>
  T* Child(const QString& Name) {
    T* child = FForm->findChild<T*>(Name);
    if (child == nullptr) qFatal("no control %s", qPrintable(Name));
    return child;
  }
  LineListView* List(bool Input) {
    return Child<LineListView>(Input ? QStringLiteral("InputList") : QStringLiteral("Results"));
  }
  static QStringList Lines(const QListView* View) {
    QStringList lines;
    const QAbstractItemModel* model = View->model();
    for (int row = 0; row < model->rowCount(); ++row)
      lines.append(model->data(model->index(row, 0)).toString());
    return lines;
  }
  static QString NameOf(const QString& Path) { return QFileInfo(Path).fileName(); }
  // A gzipped log's name without its .gz.
  static QString LogName(const QString& Path) {
    return Path.endsWith(QLatin1String(".gz")) ? Path.chopped(3) : Path;
  }

  void Settle() {
    // A band's click and a drop hand their import to the event loop.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // The model's side of an import of Path on the ticked band.
  void ModelImport(QString Path, bool Cancel) {
    FModel.Pending.clear();
    FModel.Log = Path;
    FModel.LogBand = FModel.Band;
    FModel.Search.reset();
    if (!QFileInfo::exists(Path)) {
      FModel.Outcome = ImportStatus::Unreadable;
      FModel.Errors.append(
          QStringLiteral("Cannot read \"%1\": No such file or directory").arg(NameOf(Path)));
      return;
    }
    // Cancel is taken at the first redraw of the last phase, which every log
    // with a record has.
    const bool hasRecords = FOracle.For(Path, FModel.Band).Import.Stats.Records > 0;
    FModel.Outcome = Cancel && hasRecords ? ImportStatus::Cancelled : ImportStatus::Done;
  }

  // Runs Action with a hand on Cancel of the import's last phase or of a
  // search, when Cancel is true.
  void WithCancel(bool Cancel, const std::function<void()>& Action) {
    if (!Cancel) {
      Action();
      return;
    }
    ProgressWatcher canceller([](TProgress& Progress) {
      const QString caption = Progress.findChild<QLabel*>(QStringLiteral("Label1"))->text();
      if (!caption.startsWith(QLatin1String("Analyzing")) &&
          !caption.startsWith(QLatin1String("Reading")))
        Progress.CancelBtnClick();
    });
    Action();
  }

  void ChooseBand(int Band, bool Cancel) {
    FSteps.append(QStringLiteral("choose %1%2").arg(BandName(Band), Cancel ? " and cancel" : ""));
    QList<QRadioButton*> items = Child<QGroupBox>("BandSelect")->findChildren<QRadioButton*>();
    std::sort(items.begin(), items.end(),
              [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
    WithCancel(Cancel, [&] {
      QTest::mouseClick(items.at(Band), Qt::LeftButton);
      Settle();
    });
    const bool changed = Band != FModel.Band;
    FModel.Band = Band;
    if (!FModel.Pending.isEmpty())
      ModelImport(FModel.Pending, Cancel);
    else if (changed && FModel.Loaded() && Band != FModel.LogBand)
      ModelImport(FModel.Log, Cancel);
  }

  void Import(const QString& Path, bool Cancel) {
    FSteps.append(QStringLiteral("import %1%2").arg(NameOf(Path), Cancel ? " and cancel" : ""));
    FDialogs->Answers.push_back(Path);
    WithCancel(Cancel, [&] { QTest::mouseClick(Child<QPushButton>("Button3"), Qt::LeftButton); });
    FDialogs->Answers.clear();
    if (FModel.Band < 0)
      FModel.Errors.append(QStringLiteral("No band selected"));
    else
      ModelImport(Path, Cancel);
  }

  void CancelFileDialog() {
    FSteps.append(QStringLiteral("import, file dialog cancelled"));
    QTest::mouseClick(Child<QPushButton>("Button3"), Qt::LeftButton);
    if (FModel.Band < 0) FModel.Errors.append(QStringLiteral("No band selected"));
  }

  void Drop(const QStringList& Paths) {
    QStringList names;
    QList<QUrl> urls;
    for (const QString& path : Paths) {
      names.append(NameOf(path));
      urls.append(QUrl::fromLocalFile(path));
    }
    FSteps.append(QStringLiteral("drop %1").arg(names.join(QLatin1String(" and "))));
    QMimeData data;
    data.setUrls(urls);
    QWidget* target = List(true)->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), enter.dropAction(), &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    Settle();
    // One log is taken, anything else is refused with a word why.
    const QString& path = Paths.constFirst();
    if (Paths.size() != 1) {
      FModel.Errors.append(
          QStringLiteral("Drop one log at a time: %1 files were dropped").arg(Paths.size()));
    } else if (!QFileInfo(LogName(path)).suffix().startsWith(QLatin1String("adi"))) {
      FModel.Errors.append(
          QStringLiteral("\"%1\" is not named as an ADIF log: .adi or .adif, also with .gz")
              .arg(NameOf(path)));
    } else if (FModel.Band < 0) {
      // Without a band no log can have been imported yet: the log waits.
      FModel.Pending = path;
    } else {
      ModelImport(path, false);
    }
  }

  void RunSearch(std::size_t Search, bool Cancel) {
    const HandSearchInfo& info = kHandSearches[Search];
    FSteps.append(QStringLiteral("find %1%2")
                      .arg(QString::fromLatin1(info.Name), Cancel ? " and cancel" : ""));
    WithCancel(Cancel, [&] {
      QTest::mouseClick(Child<QPushButton>(QString::fromLatin1(kSearchButtons[Search])),
                        Qt::LeftButton);
    });
    FModel.Search = info.Id;
    FModel.SearchCancelled = Cancel;
    if (info.Id != HandSearch::RoyalFlushes || !FModel.Loaded()) return;
    const QString memo = Child<QPlainTextEdit>("Memo1")->toPlainText();
    // A cancelled search notes what it found before it stopped.
    if (Cancel && memo.startsWith(FModel.Memo)) {
      FModel.Memo = memo;
      return;
    }
    for (const QString& line : FOracle.For(FModel.Log, FModel.LogBand).Searches.at(info.Id).Trace)
      FModel.Memo += "\n" + line;
  }

  // Copy All and Save As of one list: what they give is what it shows.
  QString CopyAndSave(bool Input, testing::Random& Random) {
    const bool save = Random.Chance(50);
    FSteps.append(QStringLiteral("%1 %2").arg(save ? "save" : "copy all",
                                              Input ? "the input list" : "the results"));
    LineListView* list = List(Input);
    QString wanted;
    for (const QString& line : Lines(list)) wanted += line + QLatin1Char('\n');
    if (!save) {
      const QString untouched = QStringLiteral("untouched");
      QGuiApplication::clipboard()->setText(untouched);
      list->findChild<QAction*>(QStringLiteral("CopyAllAction"))->trigger();
      const QString got = QGuiApplication::clipboard()->text();
      if (got != (wanted.isEmpty() ? untouched : wanted))
        return QStringLiteral("Copy All gave \"%1\"").arg(got);
      return {};
    }
    const QString path = FDir.filePath(QStringLiteral("saved.txt"));
    QFile::remove(path);
    FDialogs->SaveAnswers.push_back(path);
    list->findChild<QAction*>(QStringLiteral("SaveAsAction"))->trigger();
    FDialogs->SaveAnswers.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("Save As wrote no file");
    const QString got = QString::fromUtf8(file.readAll());
    if (got != wanted) return QStringLiteral("Save As wrote \"%1\"").arg(got);
    const QString suggested = FDialogs->Suggestions.constLast();
    if (!FModel.Log.isEmpty()) {
      QString expected =
          QFileInfo(LogName(FModel.Log)).completeBaseName() + "-" + BandName(FModel.LogBand);
      if (!Input)
        expected += "-" + (FModel.Search ? QString::fromLatin1(InfoOf(*FModel.Search).Caption)
                                               .mid(QStringLiteral("Results for ").size())
                                         : QStringLiteral("results"));
      expected = QFileInfo(FModel.Log).dir().filePath(expected.replace(' ', '-') + ".txt");
      if (suggested != expected) return QStringLiteral("Save As suggested %1").arg(suggested);
    }
    return {};
  }

  // What the window draws against the state of the session it drives.
  QString ShownDiffersFromSession() {
    const Session& state = FForm->State();
    if (Lines(List(true)) != Texts(state.InputLines()))
      return QStringLiteral("the input list is not the session's");
    QStringList results;
    for (std::size_t i = 0; i < state.ResultCount(); ++i)
      results.append(LogText(state.ResultLine(i)));
    if (Lines(List(false)) != results) return QStringLiteral("the results are not the session's");
    if (Child<QGroupBox>("SearchBox")->title() != Utf8(state.ResultsCaption()))
      return QStringLiteral("the caption is not the session's");
    for (const bool input : {true, false}) {
      const ListNote& note = input ? state.InputNote() : state.ResultsNote();
      LineListView* list = List(input);
      if (list->Placeholder() != QString::fromStdString(note.Note) ||
          list->toolTip() != QString::fromStdString(note.ToolTip))
        return QStringLiteral("%1 note \"%2\", the session's \"%3\"")
            .arg(input ? "input" : "results", list->Placeholder(),
                 QString::fromStdString(note.Note));
    }
    QString memo = QStringLiteral("Memo1");
    for (const QString& line : Texts(state.MemoLines())) memo += "\n" + line;
    if (Child<QPlainTextEdit>("Memo1")->toPlainText() != memo)
      return QStringLiteral("Memo1 does not hold the session's notes");
    if (!state.Message().empty() &&
        (FDialogs->Errors.isEmpty() ||
         FDialogs->Errors.constLast() != QString::fromStdString(state.Message())))
      return QStringLiteral("the session's message \"%1\" was not shown")
          .arg(QString::fromStdString(state.Message()));
    return {};
  }

  // Everything the window shows that the model knows; the first mismatch.
  QString Mismatch() {
    if (FForm->CommandRunning()) return QStringLiteral("a command is still running");
    if (const QString wrong = ShownDiffersFromSession(); !wrong.isEmpty()) return wrong;
    if (FDialogs->Errors != FModel.Errors)
      return QStringLiteral("error boxes [%1], expected [%2]")
          .arg(FDialogs->Errors.join(" | "), FModel.Errors.join(" | "));
    for (const char* name : {"Button3", "Button4", "RoyalFlushBtn", "BandSelect"})
      if (!Child<QWidget>(QString::fromLatin1(name))->isEnabled())
        return QStringLiteral("%1 is disabled").arg(name);

    const Expected* expected = FModel.Loaded() ? &FOracle.For(FModel.Log, FModel.LogBand) : nullptr;
    if (FModel.Loaded() && FModel.LogBand != FModel.Band)
      return QStringLiteral("the list holds %1 while %2 is ticked")
          .arg(BandName(FModel.LogBand), BandName(FModel.Band));

    // The input list and its note.
    LineListView* input = List(true);
    const QStringList inputLines = Lines(input);
    const QStringList wantedInput = expected ? Texts(expected->Import.InputList) : QStringList();
    if (inputLines != wantedInput)
      return QStringLiteral("input list has %1 lines, expected %2")
          .arg(inputLines.size())
          .arg(wantedInput.size());
    const std::size_t indexed = expected ? expected->Import.Index.Count() : 0;
    if (FForm->Index().Count() != indexed) return QStringLiteral("index of the wrong size");
    const QString name = NameOf(FModel.Log);
    const QString note = input->Placeholder();
    if (!FModel.Pending.isEmpty()) {
      if (note != QStringLiteral("Choose a band to import %1").arg(NameOf(FModel.Pending)))
        return QStringLiteral("input note \"%1\" while a log waits").arg(note);
    } else if (FModel.Loaded()) {
      const QString tip = name + " on " + BandName(FModel.Band) + ":";
      if (!input->toolTip().startsWith(tip))
        return QStringLiteral("input tool tip \"%1\", expected \"%2...\"")
            .arg(input->toolTip(), tip);
      if (note.isEmpty() == inputLines.isEmpty())
        return QStringLiteral("input note \"%1\" beside %2 lines").arg(note).arg(inputLines.size());
      if (!note.isEmpty() && !note.contains(BandName(FModel.Band)) &&
          !note.startsWith(QLatin1String("No ADIF records")))
        return QStringLiteral("input note \"%1\" names no band").arg(note);
    } else if (FModel.Outcome == ImportStatus::Cancelled) {
      if (note != QStringLiteral("Import of %1 cancelled").arg(name))
        return QStringLiteral("input note \"%1\" after a cancel").arg(note);
    } else if (FModel.Outcome == ImportStatus::Unreadable) {
      if (!note.startsWith(QStringLiteral("Cannot read \"%1\"").arg(name)))
        return QStringLiteral("input note \"%1\" for an unreadable file").arg(note);
    } else if (!note.isEmpty()) {
      return QStringLiteral("input note \"%1\" before any import").arg(note);
    }

    if (Child<QPlainTextEdit>("Memo1")->toPlainText() != FModel.Memo)
      return QStringLiteral("Memo1 holds \"%1\", expected \"%2\"")
          .arg(Child<QPlainTextEdit>("Memo1")->toPlainText(), FModel.Memo);

    // The results, their caption and note.
    LineListView* results = List(false);
    const QString caption = Child<QGroupBox>("SearchBox")->title();
    const QString wantedCaption = FModel.Search
                                      ? QString::fromLatin1(InfoOf(*FModel.Search).Caption)
                                      : Utf8(kNoSearchCaption);
    if (caption != wantedCaption || results->accessibleName() != wantedCaption)
      return QStringLiteral("caption \"%1\", results named \"%2\", expected \"%3\"")
          .arg(caption, results->accessibleName(), wantedCaption);
    const QStringList resultLines = Lines(results);
    QStringList full;
    if (FModel.Search && expected) full = expected->Searches.at(*FModel.Search).Lines;
    const bool whole = resultLines == full;
    // A cancelled search keeps the complete groups it wrote.
    const bool cut = FModel.SearchCancelled && resultLines.size() <= full.size() &&
                     full.mid(0, resultLines.size()) == resultLines &&
                     (resultLines.isEmpty() || resultLines.constLast() == QLatin1String("------"));
    if (!whole && !cut)
      return QStringLiteral("results have %1 lines, expected %2")
          .arg(resultLines.size())
          .arg(full.size());
    const QString resultNote = results->Placeholder();
    if (FModel.Search && !FModel.Loaded()) {
      if (resultNote != QLatin1String("Import a log first, then search its calls"))
        return QStringLiteral("results note \"%1\" with no log").arg(resultNote);
    } else if (!FModel.Search) {
      if (!resultNote.isEmpty() || !results->toolTip().isEmpty())
        return QStringLiteral("results note \"%1\" before a search").arg(resultNote);
    } else if (FModel.SearchCancelled) {
      // A cancelled search says so, also beside the lines it kept.
      // (A search may end before Cancel is seen: then it is whole.)
      const bool saysCancelled =
          resultNote.startsWith(QLatin1String("Search for ")) &&
          resultNote.contains(QLatin1String(" cancelled")) &&
          results->NoteBesideLines() == (resultLines.isEmpty() ? QString() : resultNote);
      if (!saysCancelled && !(whole && resultNote.isEmpty() == !resultLines.isEmpty()))
        return QStringLiteral("results note \"%1\" after a cancel").arg(resultNote);
    } else {
      if (resultNote.isEmpty() != !resultLines.isEmpty())
        return QStringLiteral("results note \"%1\" beside %2 lines")
            .arg(resultNote)
            .arg(resultLines.size());
      const QString among = QStringLiteral(" from %1 call").arg(inputLines.size());
      if (!results->toolTip().contains(among))
        return QStringLiteral("results tool tip \"%1\"").arg(results->toolTip());
    }
    return {};
  }

  // Takes FMoving away, or brings it back: a log imported before may be gone
  // when a band change reads it again.
  QString MoveLog() {
    const QString away = FMoving + QStringLiteral(".away");
    const bool present = QFileInfo::exists(FMoving);
    FSteps.append(QStringLiteral("%1 %2").arg(present ? "remove" : "restore", NameOf(FMoving)));
    if (!(present ? QFile::rename(FMoving, away) : QFile::rename(away, FMoving)))
      return QStringLiteral("cannot move %1").arg(FMoving);
    return {};
  }

  const QString& PickLog(testing::Random& Random) {
    return FLogs[static_cast<qsizetype>(Random.Below(static_cast<std::size_t>(FLogs.size())))];
  }

  // One random step.
  QString Step(testing::Random& Random) {
    const bool cancel = Random.Chance(25);
    switch (Random.Below(10)) {
      case 0:
      case 1:
        ChooseBand(static_cast<int>(Random.Below(kBandChoices.size())), cancel);
        break;
      case 2:
      case 3:
        Import(Random.Chance(15) ? FUnreadable : PickLog(Random), cancel);
        break;
      case 4:
        if (Random.Chance(30))
          CancelFileDialog();
        else if (Random.Chance(20))
          Drop(Random.Chance(50) ? QStringList{FNotALog}
                                 : QStringList{PickLog(Random), PickLog(Random)});
        else
          Drop({PickLog(Random)});
        break;
      case 5:
        if (Random.Chance(20)) return MoveLog();
        return CopyAndSave(Random.Chance(50), Random);
      default: {
        const std::size_t search = Random.Below(kHandSearches.size());
        const bool cancellable = kHandSearches[search].Id == HandSearch::Pairs ||
                                 kHandSearches[search].Id == HandSearch::RoyalFlushes;
        RunSearch(search, cancel && cancellable);
        break;
      }
    }
    return {};
  }

 private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The small real logs, and two generated ones.
    const QDir samples(QStringLiteral(VORANTIS_SAMPLES_DIR));
    for (const QFileInfo& log :
         samples.entryInfoList({"*.adi", "*.adif"}, QDir::Files, QDir::Size | QDir::Reversed))
      if (log.size() <= 64 * 1024 && FLogs.size() < 3) FLogs.append(log.absoluteFilePath());
    testing::Random random(17);
    for (const char* name : {"generated-a.adi", "generated-b.adi"}) {
      QFile file(FDir.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      const std::string log =
          testing::LogOfHands(random, 150 + static_cast<int>(random.Below(250)));
      QVERIFY(file.write(log.data(), static_cast<qint64>(log.size())) ==
              static_cast<qint64>(log.size()));
      FLogs.append(file.fileName());
    }
#ifdef VORANTIS_HAVE_ZLIB
    // A gzipped log among them, whose save names drop the .gz too.
    QFile gzipped(FDir.filePath(QStringLiteral("generated-c.adi.gz")));
    QVERIFY(gzipped.open(QIODevice::WriteOnly));
    const std::string packed = testing::GzipOf(testing::LogOfHands(random, 200));
    QVERIFY(gzipped.write(packed.data(), static_cast<qint64>(packed.size())) ==
            static_cast<qint64>(packed.size()));
    FLogs.append(gzipped.fileName());
#endif
    FUnreadable = FDir.filePath(QStringLiteral("gone.adi"));
    FNotALog = FDir.filePath(QStringLiteral("notes.txt"));
    FMoving = FLogs.constLast();
  }

  void sessionFollowsTheModel_data() {
    QTest::addColumn<int>("seed");
    const int only = qEnvironmentVariableIntValue("VORANTIS_SESSION_SEED");
    if (only > 0) {
      QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(only))) << only;
      return;
    }
    for (int seed = 1; seed <= kSessions; ++seed)
      QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
  }
  void sessionFollowsTheModel() {
    QFETCH(int, seed);
    const int steps = qEnvironmentVariableIsSet("VORANTIS_SESSION_STEPS")
                          ? qEnvironmentVariableIntValue("VORANTIS_SESSION_STEPS")
                          : kStepsPerSession;
    auto dialogs = std::make_unique<FakeDialogs>();
    FDialogs = dialogs.get();
    FForm = std::make_unique<TForm1>(std::move(dialogs));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    FModel = Model();
    FSteps.clear();
    if (!QFileInfo::exists(FMoving)) QVERIFY(QFile::rename(FMoving + ".away", FMoving));

    testing::Random random(static_cast<std::uint32_t>(seed));
    for (int i = 0; i < steps; ++i) {
      QString wrong = Step(random);
      if (wrong.isEmpty()) wrong = Mismatch();
      if (!wrong.isEmpty()) {
        QString replay;
        for (qsizetype k = 0; k < FSteps.size(); ++k)
          replay += QStringLiteral("\n  %1. %2").arg(k + 1).arg(FSteps[k]);
        QFAIL(qPrintable(QStringLiteral("seed %1 (VORANTIS_SESSION_SEED=%1 to replay), after:%2\n"
                                        "%3")
                             .arg(seed)
                             .arg(replay, wrong)));
      }
    }
    FForm.reset();
  }

  void cleanup() {
    FForm.reset();
  }
};

QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
