// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, driven through its real widgets: start-up state, layout,
// the import with its dialogs and progress, the six searches, cancel, the
// commands locked while one runs, closing mid-command, and copying lines.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DesignFont.h"
#include "DesktopFont.h"
#include "FakeDialogs.h"
#include "HandSearch.h"
#include "Import.h"
#include "LineList.h"
#include "LineListView.h"
#include "Main.h"
#include "Progress_U.h"
#include "UserDialogs.h"
#include "support/SearchOutput.h"
#include "support/TestLog.h"

using namespace vorantis;
using vorantis::testing::FakeDialogs;
using vorantis::testing::ProgressWatcher;

namespace {

// Finds the caption label by its object name, so a test reads the same words that are on the
// screen. The pointer is used unchecked: a progress dialog without a QLabel named "Label1" would
// crash the test here.
QString ProgressCaption(TProgress& Progress) {
  return Progress.findChild<QLabel*>(QStringLiteral("Label1"))->text();
}

// Turns the core's byte strings into text with LogText, so that expected lines can be compared
// with the strings the list models give. The order is kept and an empty vector gives an empty
// list.
QStringList ToStrings(const std::vector<std::string>& Lines) {
  QStringList strings;
  for (const std::string& line : Lines) strings.append(LogText(line));
  return strings;
}

// Builds one header followed by a record for each call, in the given order and on one band. The
// default band matches the first band item, which ImportCalls chooses. For the 75M item a test
// passes "80M", because that is the band text the 75M choice keeps.
std::string LogOf(const std::vector<std::string>& Calls, std::string_view Band = "40M") {
  std::string log = testing::Header();
  for (const std::string& call : Calls) log += testing::Qso(call, Band);
  return log;
}

// Q1AAA, Q2AAA, Q1AAB, Q2AAB, ...: Families pairs of calls, so a pair search
// over them runs long enough to be cancelled and every group is two calls.
std::vector<std::string> CallsInPairFamilies(int Families) {
  std::vector<std::string> calls;
  for (int f = 0; f < Families; ++f) {
    std::string suffix{char('A' + f / 676), char('A' + f / 26 % 26), char('A' + f % 26)};
    calls.push_back("Q1" + suffix);
    calls.push_back("Q2" + suffix);
  }
  return calls;
}

// Object names of the widgets that are disabled while a command runs. One is a group box and the
// others are buttons, so the tests look them up as plain QWidget. A new command button has to be
// added here to be covered by the locking tests.
const char* const kCommandNames[] = {"BandSelect", "Button3", "Button4", "Button5",
                                     "Button6",    "Button7", "Button8", "RoyalFlushBtn"};

}  // namespace

class TForm1Test : public QObject {
  Q_OBJECT

 private:
  // Shared by the tests of the whole run and deleted at the end. Files of earlier tests are still
  // there, so names such as "families.adi" are written over, and a test that needs an absent file
  // must use a name no other test writes.
  QTemporaryDir FDir;
  // Borrowed: the fake itself is handed over to the form. The pointer is good for as long as that
  // form lives and must be set again whenever a test builds another form.
  FakeDialogs* FDialogs = nullptr;
  std::unique_ptr<TForm1> FForm;

  // Looks through the whole widget tree below the form, so controls nested in group boxes are
  // found by name alone. A wrong name or type ends the run with the name in the message, instead
  // of a null pointer failing somewhere later; callers therefore use the result unchecked.
  template <typename T>
  T* Child(const char* Name) {
    T* child = FForm->findChild<T*>(QString::fromLatin1(Name));
    if (child == nullptr) qFatal("no control %s", Name);
    return child;
  }
  QPushButton* Button(const char* Name) { return Child<QPushButton>(Name); }
  QListView* InputList() { return Child<QListView>("InputList"); }
  QListView* Results() { return Child<QListView>("Results"); }
  QString SearchCaption() { return Child<QGroupBox>("SearchBox")->title(); }
  QString MemoText() { return Child<QPlainTextEdit>("Memo1")->toPlainText(); }

  // Reads the model and not the painted view, so it works before the window is shown and includes
  // rows that are scrolled out of sight.
  static QStringList Lines(QListView* View) {
    QStringList lines;
    const QAbstractItemModel* model = View->model();
    for (int row = 0; row < model->rowCount(); ++row)
      lines.append(model->data(model->index(row, 0)).toString());
    return lines;
  }

  // Writes the bytes unchanged, replacing a file of the same name, and returns the full path. The
  // file is closed when the function returns, so the import that follows sees it complete. Name
  // may contain a folder, which must exist already. Failure is fatal because QVERIFY returns
  // without a value and cannot stand in a function that returns one.
  QString WriteLog(const QString& Name, const std::string& Bytes) {
    const QString path = FDir.filePath(Name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(Bytes.data(), static_cast<qint64>(Bytes.size())) !=
            static_cast<qint64>(Bytes.size()))
      qFatal("cannot write %s", qPrintable(path));
    return path;
  }

  // Index counts from the top: 0 is 40M, 1 is 75M and 2 is 160M. The items are sorted by their
  // position because findChildren gives them in the order of the object tree, which need not be
  // the order on screen.
  void ChooseBand(int Index) {
    QList<QRadioButton*> items = Child<QGroupBox>("BandSelect")->findChildren<QRadioButton*>();
    std::sort(items.begin(), items.end(),
              [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
    QTest::mouseClick(items.at(Index), Qt::LeftButton);
    // A failure here marks the test as failed but returns from this helper only; the calling test
    // goes on.
    QVERIFY(items.at(Index)->isChecked());
  }

  // The answer must be queued before the click, since the file dialog is asked for within it. A
  // band must be chosen as well: without one the form reports an error before it opens the dialog,
  // and the answer would stay in the queue for the next dialog.
  void Import(const QString& Path) {
    FDialogs->Answers.push_back(Path);
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);
  }

  // Leaves 40M chosen, whatever was chosen before, and writes the calls as 40M contacts so that
  // they are kept. A test that needs another band chooses it afterwards.
  void ImportCalls(const std::vector<std::string>& Calls, const QString& Name = "calls.adi") {
    ChooseBand(0);
    Import(WriteLog(Name, LogOf(Calls)));
  }

 private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    // Some tests close the window. By default Qt then asks the application to quit when the last
    // window goes, which would disturb the event loops that later tests wait in.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The desktop's font as large as the design's: its layout, unscaled.
    QFont design = QApplication::font();
    // At 11 px the scale factor of the main window is 1, so the layout tests can compare with the
    // design's own numbers, such as 521 x 304.
    design.setPixelSize(11);
    QApplication::setFont(design);
  }

  // QtTest calls this before each test function and again before each data row, so no lists,
  // captions or queued answers carry over from one row to the next.
  void init() {
    auto dialogs = std::make_unique<FakeDialogs>();
    // Taken before the move, which leaves the local pointer null.
    FDialogs = dialogs.get();
    FForm = std::make_unique<TForm1>(std::move(dialogs));
  }

  // Also runs after a failed test. The form goes first, and the borrowed pointer is cleared so
  // that it cannot be used after the fake is gone.
  void cleanup() {
    FForm.reset();
    FDialogs = nullptr;
  }

  void startsEmptyWithNoBandChosen() {
    QCOMPARE(FForm->windowTitle(), QStringLiteral("Vorantis 1.3 by Belquor"));
    QCOMPARE(InputList()->model()->rowCount(), 0);
    QCOMPARE(Results()->model()->rowCount(), 0);
    QCOMPARE(FForm->Index().Count(), std::size_t{0});
    QCOMPARE(SearchCaption(), QStringLiteral("Search Results"));
    // The memo starts with its own name as text. The royal flush trace is appended below it, so
    // the trace tests expect this as their first line.
    QCOMPARE(MemoText(), QStringLiteral("Memo1"));

    // The band items, top to bottom, are the core's choices, none chosen.
    QList<QRadioButton*> items = Child<QGroupBox>("BandSelect")->findChildren<QRadioButton*>();
    std::sort(items.begin(), items.end(),
              [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
    // Compared before the loop: a mismatch ends the test here, so the index into kBandChoices
    // below stays in range.
    QCOMPARE(items.size(), static_cast<qsizetype>(kBandChoices.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
      QCOMPARE(items[i]->text(), QString::fromLatin1(kBandChoices[static_cast<std::size_t>(i)]));
      QVERIFY(!items[i]->isChecked());
    }
  }

  void windowIsFixedAndCannotBeMaximised() {
    // Size, minimum and maximum are equal, which is what keeps the user from resizing the window.
    // The window flags are checked apart from that, since a fixed size does not by itself remove
    // the maximise button.
    QCOMPARE(FForm->size(), QSize(521, 304));
    QCOMPARE(FForm->minimumSize(), QSize(521, 304));
    QCOMPARE(FForm->maximumSize(), QSize(521, 304));
    const Qt::WindowFlags flags = FForm->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  }

  // The icon is built into the program: the window shows it whether or not
  // the desktop's icon theme has it, and without any image plugin.
  void windowShowsTheProgramIcon() {
    const QList<QSize> sizes = FForm->windowIcon().availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)})
      QVERIFY2(sizes.contains(size), qPrintable(QStringLiteral("%1 px").arg(size.width())));
    // The size list alone does not prove that an image can be made from the icon, so one size is
    // rendered too.
    QVERIFY(!FForm->windowIcon().pixmap(QSize(48, 48)).isNull());
  }

  void fontIsMsSansSerifWhereInstalled() {
    // Two machines can rightly give two results, so the test branches on the installed fonts. The
    // application font was set to 11 px in initTestCase, which is where the limits below come
    // from.
    if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
      QCOMPARE(FForm->font().family(), QStringLiteral("MS Sans Serif"));
      QCOMPARE(FForm->font().pixelSize(), 11);
    } else {
      // The desktop's family, at the design's 11 px or a little smaller.
      QCOMPARE(FForm->font().family(), QApplication::font().family());
      QVERIFY(FForm->font().pixelSize() <= 11);
      // The form may take a font up to 2 px below the design's to make its captions fit. The
      // scaling test allows the same margin.
      QVERIFY(FForm->font().pixelSize() >= 9);
    }
  }

  void layoutFollowsTheDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The control's name serves both as the row's tag and as the object name to look up. Geometry
    // is relative to the parent named in the row, so "Button4" at x 111 is 111 px from the left
    // edge of "SearchBox", not of the window.
    const auto row = [](const char* name, const char* parent, QRect geometry, const char* caption) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                          << QString::fromLatin1(caption);
    };
    row("GroupBox1", "FormClient", {4, 4, 201, 293}, "Input QSO Data");
    row("InputList", "GroupBox1", {12, 20, 89, 265}, "");
    row("BandSelect", "GroupBox1", {108, 20, 85, 105}, "BandSelect");
    row("Button3", "GroupBox1", {112, 136, 75, 25}, "Import ADIF");
    row("SearchBox", "FormClient", {208, 4, 241, 293}, "Search Results");
    row("Results", "SearchBox", {8, 20, 89, 265}, "");
    row("Button4", "SearchBox", {111, 20, 117, 25}, "Find Pairs");
    row("Button5", "SearchBox", {111, 52, 117, 25}, "Find 3 of a Kind");
    row("Button6", "SearchBox", {111, 84, 117, 25}, "Find Straights");
    row("Button7", "SearchBox", {111, 116, 117, 25}, "Find Flushes");
    row("Button8", "SearchBox", {111, 148, 117, 25}, "Find Straight Flushes");
    row("RoyalFlushBtn", "SearchBox", {111, 180, 117, 25}, "Find Royal Flushes");
    // Starts at y 356, below the bottom of the 304 px high window, so it is out of view until the
    // user scrolls.
    row("Memo1", "FormClient", {4, 356, 397, 281}, "");
  }
  void layoutFollowsTheDesign() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    FForm->show();
    // Geometry is read after the window has appeared, when the pending resize and layout events
    // have been handled.
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    QWidget* control = FForm->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // A caption is compared for buttons and group boxes. The lists and the memo have none, and the
    // empty text in their rows is not used.
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);
    if (auto* group = qobject_cast<QGroupBox*>(control)) QCOMPARE(group->title(), caption);
  }

  // A desktop font larger than the design's grows both windows, layout and
  // font alike, by the ratio of the fonts' heights; a smaller one leaves the
  // design as it is. Controls stay inside their groups, apart from each
  // other, and every caption fits.
  void windowsGrowWithTheDesktopFont_data() {
    QTest::addColumn<int>("desktopPixels");
    // Smaller than the design's font: the expected scale is held at 1, so this row must give the
    // unscaled window.
    QTest::newRow("8 px") << 8;
    QTest::newRow("9 pt (12 px)") << 12;
    QTest::newRow("11 pt (15 px)") << 15;
    QTest::newRow("14 pt (19 px)") << 19;
    QTest::newRow("16 pt (21 px)") << 21;
  }
  void windowsGrowWithTheDesktopFont() {
    QFETCH(int, desktopPixels);
    // Set before the form below is built. The form made by init() was laid out for the 11 px font,
    // so it is replaced by one built under this size.
    const DesktopFontSize desktop(desktopPixels, DesktopFontSize::Pixels);
    auto dialogs = std::make_unique<FakeDialogs>();
    FDialogs = dialogs.get();
    // The new form is complete before the assignment destroys the old one, so two forms exist for
    // a moment. FDialogs already points at the new form's fake, and the old fake goes with the old
    // form.
    FForm = std::make_unique<TForm1>(std::move(dialogs));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));

    // At 12 px the scale is 12 / 11 = 1.0909, and the window becomes 568 x 332 from 521 x 304. At
    // 8 px the quotient is 0.727 and max() lifts it to 1.
    const double scale = std::max(1.0, desktopPixels / 11.0);
    QCOMPARE(FForm->size(), QSize(qRound(521 * scale), qRound(304 * scale)));
    QCOMPARE(FForm->maximumSize(), FForm->size());
    // The edges are scaled and rounded, and the size is their difference, so controls that share
    // an edge in the design still meet. At 12 px the left edge 111 becomes 121, the right edge 111
    // + 117 = 228 becomes 249, and the width is 128.
    QCOMPARE(Button("Button4")->geometry(), QRect(qRound(111 * scale), qRound(20 * scale),
                                                  qRound(228 * scale) - qRound(111 * scale),
                                                  qRound(45 * scale) - qRound(20 * scale)));
    QVERIFY(FForm->font().pixelSize() <= qRound(11 * scale));
    QVERIFY(FForm->font().pixelSize() >= qRound(11 * scale) - 2);
    QVERIFY(CaptionsFit(*FForm));
    // Takes the direct children that have a name of their own. Names with "qt_" belong to helper
    // widgets Qt creates itself, such as a scroll area's viewport, which may overlap other widgets
    // by design.
    const auto placed = [](QWidget* Parent) {
      QList<QWidget*> controls;
      for (QWidget* child : Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
          controls.append(child);
      return controls;
    };
    for (const char* group : {"GroupBox1", "SearchBox", "BandSelect"}) {
      QWidget* box = Child<QWidget>(group);
      const QList<QWidget*> controls = placed(box);
      for (QWidget* control : controls) {
        // Both rectangles are in the box's coordinates: rect() starts at 0, 0 and a child's
        // geometry() is relative to its parent.
        QVERIFY2(box->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (QWidget* other : controls)
          QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                   qPrintable(control->objectName() + " " + other->objectName()));
      }
    }
    // The two groups have the same parent, "FormClient", so their rectangles can be compared
    // directly.
    QVERIFY(!Child<QWidget>("GroupBox1")
                 ->geometry()
                 .intersects(Child<QWidget>("SearchBox")->geometry()));
    // Memo1 stays below the first view, reached by scrolling.
    QVERIFY(Child<QWidget>("Memo1")->y() >= Child<QWidget>("FormScroller")->height());

    // Built with the form as its parent, so it picks up the same desktop font. It is a local
    // object and is gone before cleanup() destroys the form.
    TProgress progress(FForm.get());
    // The dialog is measured against 13 px and the main window against 11 px, so the two do not
    // grow together. At 12 px the window is larger while the dialog keeps 396 x 88; at 15 px the
    // dialog becomes 457 x 102.
    const double dialogScale = std::max(1.0, desktopPixels / 13.0);
    QCOMPARE(progress.size(), QSize(qRound(396 * dialogScale), qRound(88 * dialogScale)));
    QVERIFY(CaptionsFit(progress));
    auto* label = progress.findChild<QLabel*>(QStringLiteral("Label1"));
    // The caption changes with the phase of the command, so the label must have the full height of
    // a text line whatever it says at the moment.
    QVERIFY(label->fontMetrics().height() <= label->height());
    const QList<QWidget*> parts = placed(&progress);
    for (QWidget* part : parts) {
      QVERIFY2(progress.rect().contains(part->geometry()), qPrintable(part->objectName()));
      for (QWidget* other : parts)
        QVERIFY2(other == part || !other->geometry().intersects(part->geometry()),
                 qPrintable(part->objectName() + " " + other->objectName()));
    }
  }

  // Whatever size the desktop's font has, no caption is cut off by the fixed
  // sizes of the design, and ten-character special-event calls fit the lists
  // beside their scroll bars.
  void captionsAndCallsFit_data() {
    QTest::addColumn<int>("desktopPoints");
    QTest::newRow("9 pt desktop font") << 9;
    QTest::newRow("11 pt desktop font") << 11;
  }
  void captionsAndCallsFit() {
    QFETCH(int, desktopPoints);
    const DesktopFontSize desktop(desktopPoints);
    auto dialogs = std::make_unique<FakeDialogs>();
    FDialogs = dialogs.get();
    FForm = std::make_unique<TForm1>(std::move(dialogs));
    std::vector<std::string> calls{"OP20FENIKS", "OL90ITALIA", "WS5UUD"};
    for (const std::string& call : CallsInPairFamilies(40)) calls.push_back(call);
    ImportCalls(calls);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));

    for (QPushButton* button : FForm->findChildren<QPushButton*>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room.width(),
               qPrintable(button->text()));
    }
    for (QRadioButton* item : FForm->findChildren<QRadioButton*>())
      QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
    for (QGroupBox* group : FForm->findChildren<QGroupBox*>())
      QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) < group->width(),
               qPrintable(group->title()));

    auto* list = Child<LineListView>("InputList");
    QVERIFY(list->verticalScrollBar()->isVisible());
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < 3; ++row)
      QVERIFY2(!list->RowIsCut(model->index(row, 0)), qPrintable(Lines(list)[row]));
  }

  // Every control has a name a screen reader can announce, and Tab visits
  // the controls in the design's order, starting on its first. The band
  // choice is one stop, as a radio group is: the chosen band, or the first
  // when none is chosen.
  void controlsHaveNamesAndFollowTheTabOrder() {
    // One row of the expectations. Name is the object name, Announced is what a screen reader is
    // given, and TabStop says whether Tab should stop at the control.
    struct Control {
      const char* Name;
      const char* Announced;
      QAccessible::Role Role;
      bool TabStop;
    };
    // The order of the rows with TabStop set is the expected tab order, so they cannot be sorted
    // or regrouped. "Band40M" stands for the whole band group because no band is chosen at start.
    // Rows without a tab stop are checked for name and role alone.
    const Control controls[] = {
        {"Button3", "Import ADIF", QAccessible::Button, true},
        {"Band40M", "40M", QAccessible::RadioButton, true},
        {"InputList", "Input calls", QAccessible::List, true},
        {"Results", "Search Results", QAccessible::List, true},
        {"Button4", "Find Pairs", QAccessible::Button, true},
        {"Button5", "Find 3 of a Kind", QAccessible::Button, true},
        {"Button6", "Find Straights", QAccessible::Button, true},
        {"Button7", "Find Flushes", QAccessible::Button, true},
        {"Button8", "Find Straight Flushes", QAccessible::Button, true},
        {"RoyalFlushBtn", "Find Royal Flushes", QAccessible::Button, true},
        {"Memo1", "Royal flush notes", QAccessible::EditableText, true},
        {"GroupBox1", "Input QSO Data", QAccessible::Grouping, false},
        {"BandSelect", "BandSelect", QAccessible::Grouping, false},
        {"Band75M", "75M", QAccessible::RadioButton, false},
        {"Band160M", "160M", QAccessible::RadioButton, false},
        {"SearchBox", "Search Results", QAccessible::Grouping, false},
    };
    FForm->show();
    FForm->activateWindow();
    // Keyboard focus exists in an active window; before that QApplication::focusWidget() can be
    // null, and the walk below uses it unchecked.
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));

    QStringList stops;
    for (const Control& control : controls) {
      QWidget* widget = Child<QWidget>(control.Name);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(accessible != nullptr, control.Name);
      QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(control.Announced));
      QCOMPARE(accessible->role(), control.Role);
      if (control.TabStop) stops.append(QString::fromLatin1(control.Name));
    }

    // Returns Steps names: the control that has the focus now, then the one reached by each of
    // Steps - 1 key presses. The focus is asked for anew before each press, as the key has to go
    // to the control reached last.
    const auto walk = [this](Qt::Key Key, qsizetype Steps) {
      QStringList seen{QApplication::focusWidget()->objectName()};
      for (qsizetype step = 1; step < Steps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Key);
        seen.append(QApplication::focusWidget()->objectName());
      }
      return seen;
    };
    QCOMPARE(QApplication::focusWidget(), Button("Button3"));
    // One step more than there are stops, so the walk must come round to "Button3" again. This
    // also shows that "Memo1" passes Tab on and does not take it as text.
    QCOMPARE(walk(Qt::Key_Tab, stops.size() + 1), stops + QStringList{"Button3"});
    // The same ring walked the other way: "Button3", then "Memo1" and the search buttons from the
    // last to the first, and finally "Button3" again.
    QStringList backwards{"Button3"};
    for (qsizetype i = stops.size() - 1; i >= 0; --i) backwards.append(stops[i]);
    QCOMPARE(walk(Qt::Key_Backtab, stops.size() + 1), backwards);

    // With "160M" chosen, Tab goes from "Import ADIF" to it.
    ChooseBand(2);
    // The walk starts wherever the focus is, so after the click on the band it is put back on the
    // first stop.
    Button("Button3")->setFocus(Qt::TabFocusReason);
    QCOMPARE(walk(Qt::Key_Tab, 3), (QStringList{"Button3", "Band160M", "InputList"}));
  }

  // Return and Enter press the button that has the focus, as Space does.
  void returnAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The Enter key of the number pad reports itself with the keypad modifier, which the button
    // must not take for a key combination of another kind.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  void returnAndEnterPressTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ImportCalls({"Q7AAA", "Q2AAA"});
    FForm->show();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    Button("Button5")->setFocus(Qt::TabFocusReason);
    // The key goes straight to "Button5". Its caption and lines prove that this button was pressed
    // and not another one, and that the key triggered the search at all.
    QTest::keyClick(Button("Button5"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(SearchCaption(), QStringLiteral("Results for 3 of a Kind"));
    QCOMPARE(Lines(Results()), (QStringList{"Q7AAA", "Q2AAA"}));
  }

  // Memo1 lies below the window's client area and comes into view when the
  // window is scrolled down; nothing needs scrolling sideways.
  void memoIsReachedByScrollingDown() {
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    auto* scroller = Child<QScrollArea>("FormScroller");
    auto* memo = Child<QPlainTextEdit>("Memo1");
    // Checked before scrolling, so the last check shows that scrolling is what brought the memo
    // into view.
    QVERIFY(memo->visibleRegion().isEmpty());
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QScrollBar* bar = scroller->verticalScrollBar();
    QVERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    // The visible part covers the whole memo, so the scroll range reaches far enough to show its
    // lower edge too.
    QCOMPARE(memo->visibleRegion().boundingRect(), memo->rect());
  }

  void importWithoutBandSaysNoBandSelected() {
    // No answer is queued, and none is needed: the band is checked before the dialog opens, which
    // the empty Titles list below confirms.
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);
    QCOMPARE(FDialogs->Errors, QStringList{"No band selected"});
    QVERIFY(FDialogs->Titles.isEmpty());
    QCOMPARE(InputList()->model()->rowCount(), 0);
  }

  void cancelledFileDialogChangesNothing() {
    ImportCalls({"Q5XY", "Q7XY"});
    QCOMPARE(Lines(InputList()), (QStringList{"Q5XY", "Q7XY"}));
    ChooseBand(2);
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);  // the dialog is cancelled
    // One title comes from the import at the start and one from this click, so the dialog did open
    // and the unchanged list is not due to a click that went nowhere.
    QCOMPARE(FDialogs->Titles.size(), 2);
    QCOMPARE(FDialogs->Titles.last(), QStringLiteral("Open ADIF File"));
    QCOMPARE(Lines(InputList()), (QStringList{"Q5XY", "Q7XY"}));
    QCOMPARE(FForm->Index().Count(), std::size_t{2});
    QVERIFY(FDialogs->Errors.isEmpty());
  }

  // The open dialog offers ADIF files in any letter case (file names on Linux
  // are case-sensitive) and, second, every file.
  void openDialogFilters_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isAdif");
    QTest::newRow("log.adi") << "log.adi" << true;
    QTest::newRow("LOG.ADI") << "LOG.ADI" << true;
    QTest::newRow("log.Adi") << "log.Adi" << true;
    QTest::newRow("log.adif") << "log.adif" << true;
    QTest::newRow("LOG.ADIF") << "LOG.ADIF" << true;
    QTest::newRow("log.aDiF") << "log.aDiF" << true;
    QTest::newRow("log.adi.gz") << "log.adi.gz" << true;
    QTest::newRow("LOG.ADIF.GZ") << "LOG.ADIF.GZ" << true;
    QTest::newRow("log.gz") << "log.gz" << false;
    QTest::newRow("log.adi.txt") << "log.adi.txt" << false;
    QTest::newRow("log.txt") << "log.txt" << false;
    QTest::newRow("adi") << "adi" << false;
  }
  void openDialogFilters() {
    QFETCH(QString, fileName);
    QFETCH(bool, isAdif);
    ChooseBand(0);
    // With no answer queued the dialog counts as cancelled. The test wants nothing but the filter
    // string handed to it.
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);
    QCOMPARE(FDialogs->Filters.size(), 1);
    // Qt separates the entries of a file dialog filter with ";;". An entry has the form "Name
    // (pattern pattern)", which the expression below splits into the name and the patterns.
    const QStringList entries = FDialogs->Filters.first().split(QStringLiteral(";;"));
    QCOMPARE(entries.size(), 2);
    static const QRegularExpression entryForm(QStringLiteral("^(.*) \\((.*)\\)$"));
    // True if the entry has the expected name and one of its patterns matches the file name of
    // this row. A malformed or misnamed entry is reported in the log and counts as no match.
    const auto matches = [&](const QString& entry, const QString& expectedName) {
      const QRegularExpressionMatch parts = entryForm.match(entry);
      if (!parts.hasMatch() || parts.captured(1) != expectedName) {
        qWarning("unexpected filter entry %s", qPrintable(entry));
        return false;
      }
      for (const QString& pattern : parts.captured(2).split(QLatin1Char(' '))) {
        // The expression is case-sensitive and anchored at both ends. "LOG.ADI" is therefore
        // accepted only if the filter itself allows capitals, and "log.adi.txt" does not pass for
        // containing ".adi".
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern));
        if (wildcard.match(fileName).hasMatch()) return true;
      }
      return false;
    };
    QCOMPARE(matches(entries[0], QStringLiteral("ADIF Files")), isAdif);
    QVERIFY(matches(entries[1], QStringLiteral("All Files")));
  }

  // One log with contacts on every band and in several modes, imported with
  // each band chosen. Band and mode texts count in any letter case; a 75M band
  // text is not an ADIF band.
  void importKeepsChosenBandInSsb_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("40M") << 0 << QStringList{"Q1AB", "Q6KL", "Q7XYZ"};
    // The 75M choice takes contacts logged as 80M. "Q4GH", logged as 75M, appears in none of the
    // three rows.
    QTest::newRow("75M") << 1 << QStringList{"Q2CD", "Q8MN"};
    QTest::newRow("160M") << 2 << QStringList{"Q3EF"};
  }
  void importKeepsChosenBandInSsb() {
    QFETCH(int, band);
    QFETCH(QStringList, calls);
    using testing::Qso;
    // "Q7XYZ", "q7xyz" and "Q7XYZ/P" must give one entry on 40M, so letter case and the "/P"
    // ending do not make a new call. "Q5IJ" and "Q9OP" are on wanted bands but in CW and FM, so
    // they are dropped.
    const std::string log = testing::Header() + Qso("Q1AB", "40M") + Qso("Q2CD", "80M") +
                            Qso("Q3EF", "160M", "LSB") + Qso("Q4GH", "75M") +
                            Qso("Q5IJ", "40M", "CW") + Qso("Q6KL", "40m", "USB") +
                            Qso("Q7XYZ", "40M") + Qso("q7xyz", "40M") + Qso("Q7XYZ/P", "40M") +
                            Qso("Q8MN", "80M", "ssb") + Qso("Q9OP", "160M", "FM");
    const QString path = WriteLog(QStringLiteral("bands.adi"), log);
    QStringList captions;
    // The watcher must exist before the import starts. It can be called more than once in a phase,
    // so a caption is noted the first time it is seen, which leaves the phases in the order they
    // ran.
    ProgressWatcher watcher([&](TProgress& progress) {
      if (!captions.contains(ProgressCaption(progress))) captions.append(ProgressCaption(progress));
    });
    ChooseBand(band);
    Import(path);
    QCOMPARE(Lines(InputList()), calls);
    QCOMPARE(FForm->Index().Count(), static_cast<std::size_t>(calls.size()));
    QVERIFY(FDialogs->Errors.isEmpty());
    QCOMPARE(captions,
             (QStringList{"Reading ADIF file: bands.adi", "Analyzing ADIF data: bands.adi",
                          "Importing ADIF file: bands.adi"}));
    QVERIFY(!FForm->CommandRunning());
    // The dialog object may outlive the command for a while, so the test asks that none is visible
    // and not that none exists.
    for (QWidget* window : QApplication::topLevelWidgets())
      QVERIFY(!(qobject_cast<TProgress*>(window) && window->isVisible()));
  }

  // An import that keeps nothing says why in the empty input list, from the
  // import's counts; the list's tool tip holds the counts. No dialog shows.
  void importNotesSayWhyTheListIsEmpty_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("toolTip");
    using testing::Qso;
    // The texts are exact, singular and plural included: "1 record" against "2 records", "1
    // distinct call" against "0 distinct calls".
    const auto row = [](const char* name, const std::string& log, const char* placeholder,
                        const char* toolTip) {
      QTest::newRow(name) << QString::fromStdString(log) << QString::fromUtf8(placeholder)
                          << QString::fromUtf8(toolTip);
    };
    // Three records are read. "Q1AB" is logged twice on 40M, so two contacts are kept but one
    // distinct call, and the 80M contact is left out. The placeholder stays empty because the list
    // has a line.
    row("calls kept", testing::Header() + Qso("Q1AB") + Qso("Q1AB") + Qso("Q2CD", "80M"), "",
        "notes.adi on 40M: 3 records read, 2 SSB contacts kept, 1 distinct call");
    row("other band", Qso("Q1AB", "80M"),
        "No 40M SSB contacts in notes.adi: 1 record, 1 on other bands or modes",
        "notes.adi on 40M: 1 record read, 0 SSB contacts kept, 0 distinct calls");
    row("unknown bands", Qso("Q1AB", "75M") + Qso("Q2CD", "75M"),
        "No 40M SSB contacts in notes.adi: 2 records, 2 without a known band",
        "notes.adi on 40M: 2 records read, 0 SSB contacts kept, 0 distinct calls");
    // Five records, each dropped for another reason, so the five counts of 1 add up to the number
    // of records read and no record is counted twice.
    row("every reason",
        Qso("Q1") + Qso("Q2CD", "11M") + Qso("Q3EF", "40M", "") + Qso("Q5XY", "40M", "FT8") +
            Qso("Q4GH", "40M", "CW"),
        "No 40M SSB contacts in notes.adi: 5 records, 1 without a valid call, 1 without a known "
        "band, 1 without a known mode, 1 in other modes, 1 on other bands or modes",
        "notes.adi on 40M: 5 records read, 0 SSB contacts kept, 0 distinct calls");
    row("no records", testing::Header(), "No ADIF records in notes.adi",
        "notes.adi on 40M: 0 records read, 0 SSB contacts kept, 0 distinct calls");
  }
  void importNotesSayWhyTheListIsEmpty() {
    QFETCH(QString, log);
    QFETCH(QString, placeholder);
    QFETCH(QString, toolTip);
    // Fills the list and its notes first. The notes checked below must then have replaced those of
    // an earlier import, not merely an empty start state.
    ImportCalls({"Q5XY"}, QStringLiteral("before.adi"));
    ChooseBand(0);
    Import(WriteLog(QStringLiteral("notes.adi"), log.toStdString()));
    auto* list = Child<LineListView>("InputList");
    QCOMPARE(list->Placeholder(), placeholder);
    QCOMPARE(list->toolTip(), toolTip);
    // A screen reader gets the reason while the list is empty and the counts otherwise, so the
    // description follows whichever text matters at the moment.
    QCOMPARE(list->accessibleDescription(), placeholder.isEmpty() ? toolTip : placeholder);
    QVERIFY(FDialogs->Errors.isEmpty());
  }

  // A search that finds nothing says so in the empty results list; the tool
  // tip counts the groups and lines found.
  void searchNotesSayWhatWasFound_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("toolTip");
    // "Q5XY" and "Q7XY" form the one group. Its separator counts as a line, which makes 3 lines
    // out of 2 calls.
    QTest::newRow("pairs found") << "Button4"
                                 << ""
                                 << "1 group, 3 lines from 4 calls";
    QTest::newRow("no flushes") << "Button7"
                                << "No flushes among 4 calls"
                                << "0 groups, 0 lines from 4 calls";
    // The three of a kind and straight searches put no separators between their lines, so their
    // notes count lines and no groups. "Q1AAA" is the one line here.
    QTest::newRow("three of a kind found") << "Button5"
                                           << ""
                                           << "1 line from 4 calls";
    QTest::newRow("no straights") << "Button6"
                                  << "No straights among 4 calls"
                                  << "0 lines from 4 calls";
  }
  void searchNotesSayWhatWasFound() {
    QFETCH(QString, button);
    QFETCH(QString, placeholder);
    QFETCH(QString, toolTip);
    ImportCalls({"Q5XY", "Q7XY", "Q1AAA", "Q3BB"});
    QTest::mouseClick(Button(qPrintable(button)), Qt::LeftButton);
    auto* list = Child<LineListView>("Results");
    QCOMPARE(list->Placeholder(), placeholder);
    QCOMPARE(list->toolTip(), toolTip);
  }

  // Each button sets its caption and lists its lines; a second run gives the
  // same lines, not twice as many. Without an import every search lists
  // nothing.
  void searchesShowCaptionAndLines_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("progress");
    // The last argument is the caption expected in the progress dialog. Rows that leave it out
    // expect that no progress dialog is seen during the search.
    const auto row = [](const char* name, const char* button, QStringList calls,
                        const char* caption, QStringList lines, const char* progress = "") {
      QTest::newRow(name) << QString::fromLatin1(button) << calls << QString::fromLatin1(caption)
                          << lines << QString::fromLatin1(progress);
    };
    // The order of the lines is fixed as well: the first match, "Q7XY", comes before the call it
    // was matched with, "Q5XY", and further matches follow. The dashes close the group.
    row("pairs", "Button4", {"Q5XY", "Q7XY", "Q9XY"}, "Results for Pairs",
        {"Q7XY", "Q5XY", "Q9XY", "------"}, "Finding pairs");
    row("pairs, two groups", "Button4", {"Q5XY", "Q7XY", "R1AB", "R2AB"}, "Results for Pairs",
        {"Q7XY", "Q5XY", "------", "R2AB", "R1AB", "------"}, "Finding pairs");
    // The lines are ordered by the repeated letter, "AAA" before "BBB", and by place in the log
    // within one letter. "Q1AAAA" has four equal letters and is not listed.
    row("three of a kind", "Button5", {"Q8BBB", "Q7AAA", "Q2AAA", "Q1AAAA"},
        "Results for 3 of a Kind", {"Q7AAA", "Q2AAA", "Q8BBB"});
    // Three letters must follow each other upwards. "CBA" runs down, "ABD" has a gap and "YZA"
    // would have to wrap round after Z, so none of those three is listed.
    row("straights", "Button6", {"Q7ABC", "Q7CBA", "Q1XYZ", "Q2ABD", "Q3YZA"},
        "Results for Straight", {"Q7ABC", "Q1XYZ"});
    // The first three calls share their last two letters, "AB". "Q4CD" and "Q5CD" are only two of
    // a kind and give no group.
    row("flushes", "Button7", {"Q1XAB", "Q2YAB", "Q3ZAB", "Q4CD", "Q5CD"}, "Results for Flushes",
        {"Q1XAB", "Q2YAB", "Q3ZAB", "------"});
    row("straight flushes", "Button8", {"KA7A", "KB7B", "KD7C"}, "Results for Straight Flushes",
        {"KA7A", "KB7B", "KD7C", "------"});
    // The first call leads a group of three, and the second call leads another with what comes
    // after it, so the calls "Q7XAD" and "Q7XAF" are listed twice. The last call has nothing after
    // it and gives no group.
    row("royal flushes", "RoyalFlushBtn", {"Q7XAB", "Q7XAD", "Q7XAF"}, "Results for Royal Flushes",
        {"Q7XAB", "Q7XAD", "Q7XAF", "------", "Q7XAD", "Q7XAF", "------"}, "Finding royal flushes");
    // Writing the type in the first element is enough for the compiler to know the type of the
    // list, so the others can be plain braces.
    for (const auto& [button, caption] : {std::pair{"Button4", "Results for Pairs"},
                                          {"Button5", "Results for 3 of a Kind"},
                                          {"Button6", "Results for Straight"},
                                          {"Button7", "Results for Flushes"},
                                          {"Button8", "Results for Straight Flushes"},
                                          {"RoyalFlushBtn", "Results for Royal Flushes"}})
      row(qPrintable(QStringLiteral("%1 before any import").arg(button)), button, {}, caption, {});
  }
  void searchesShowCaptionAndLines() {
    QFETCH(QString, button);
    QFETCH(QStringList, calls);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    QFETCH(QString, progress);
    // The rows without calls skip the import, so the search runs on a form that has not read a
    // log.
    if (!calls.isEmpty()) {
      std::vector<std::string> logged;
      for (const QString& call : calls) logged.push_back(call.toStdString());
      ImportCalls(logged);
      QCOMPARE(Lines(InputList()), calls);
    }
    QStringList captions;
    ProgressWatcher watcher([&](TProgress& dialog) {
      if (!captions.contains(ProgressCaption(dialog))) captions.append(ProgressCaption(dialog));
    });
    // The second run works on the same index. Lines that were added to the list instead of
    // replacing it would show up here as a doubled result.
    for (int run = 0; run < 2; ++run) {
      QTest::mouseClick(Button(qPrintable(button)), Qt::LeftButton);
      QCOMPARE(SearchCaption(), caption);
      QCOMPARE(Lines(Results()), lines);
    }
    if (!calls.isEmpty())
      QCOMPARE(captions, progress.isEmpty() ? QStringList{} : QStringList{progress});
  }

  void searchReplacesTheLinesOfTheLastOne() {
    // The calls are chosen so that the two searches have no line in common. A line left over from
    // the first search would be noticed in the second result.
    ImportCalls({"Q7AAA", "Q2AAA", "Q7ABC"});
    QTest::mouseClick(Button("Button6"), Qt::LeftButton);
    QCOMPARE(Lines(Results()), QStringList{"Q7ABC"});
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    QCOMPARE(Lines(Results()), (QStringList{"Q7AAA", "Q2AAA"}));
    QCOMPARE(SearchCaption(), QStringLiteral("Results for 3 of a Kind"));
  }

  // The trace lines go below "Memo1" and are appended again on every run;
  // other searches leave the memo alone.
  void royalFlushTraceIsAppendedOnEveryRun() {
    // Two of the five calls leave a trace line. "3Q5CAZ" shows which digit is printed: the first
    // in the call, 3, and not the 5 in front of the letters.
    ImportCalls({"Q7CAB", "Q7XAB", "Q7CA", "Q7CABD", "3Q5CAZ"});
    QTest::mouseClick(Button("RoyalFlushBtn"), Qt::LeftButton);
    // The pair search in between must add nothing: the expected text has the two trace lines twice
    // and no other lines.
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    QTest::mouseClick(Button("RoyalFlushBtn"), Qt::LeftButton);
    QCOMPARE(MemoText(), QStringLiteral("Memo1\nQ7CAB 7 CA\n3Q5CAZ 3 CA\nQ7CAB 7 CA\n3Q5CAZ 3 CA"));
  }

  // Cancel stops a long pair search between passes: what it listed is the
  // beginning of the full result and ends with a complete group.
  void cancelledPairSearchKeepsCompleteGroups() {
    ImportCalls(CallsInPairFamilies(3000), QStringLiteral("families.adi"));
    QCOMPARE(InputList()->model()->rowCount(), 6000);
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    const QStringList full = Lines(Results());
    QCOMPARE(full.size(), 3000 * 3);

    {
      ProgressWatcher canceller([](TProgress& progress) {
        QTest::mouseClick(progress.findChild<QPushButton*>(QStringLiteral("CancelBtn")),
                          Qt::LeftButton);
      });
      QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    }
    const QStringList kept = Lines(Results());
    QVERIFY(!kept.isEmpty());
    QVERIFY(kept.size() < full.size());
    QCOMPARE(kept, full.mid(0, kept.size()));
    QCOMPARE(kept.last(), QStringLiteral("------"));
    QCOMPARE(SearchCaption(), QStringLiteral("Results for Pairs"));
    // The list says it was cancelled beside the lines it kept.
    auto* list = Child<LineListView>("Results");
    QCOMPARE(
        list->NoteBesideLines(),
        QStringLiteral("Search for pairs cancelled: %1 complete groups kept").arg(kept.size() / 3));
    const QWidget* strip = list->findChild<QWidget*>(QStringLiteral("NoteBesideLines"));
    QVERIFY(strip->isVisibleTo(list) && strip->height() > 0);
    QVERIFY(strip->geometry().top() >= list->viewport()->geometry().bottom());
    QCOMPARE(list->accessibleDescription(), list->NoteBesideLines());
    // A complete search takes the note away.
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    QCOMPARE(list->NoteBesideLines(), QString());
    QCOMPARE(list->accessibleDescription(), list->toolTip());
  }

  // While a command lets events run, the buttons and the band choice are
  // disabled, so no second command can change the lists under it; they come
  // back when it ends.
  void commandsAreDisabledWhileOneRuns_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("import") << QStringLiteral("Button3");
    QTest::newRow("pairs") << QStringLiteral("Button4");
    QTest::newRow("royal flushes") << QStringLiteral("RoyalFlushBtn");
  }
  void commandsAreDisabledWhileOneRuns() {
    QFETCH(QString, button);
    const QString log = WriteLog(QStringLiteral("families.adi"), LogOf(CallsInPairFamilies(1500)));
    ChooseBand(0);
    Import(log);
    QCOMPARE(InputList()->model()->rowCount(), 3000);
    if (button == QLatin1String("Button3")) FDialogs->Answers.push_back(log);

    int looks = 0;
    QStringList enabledWhileRunning;
    bool running = false;
    {
      ProgressWatcher watcher([&](TProgress&) {
        ++looks;
        running = running || FForm->CommandRunning();
        for (const char* name : kCommandNames)
          if (FForm->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled())
            enabledWhileRunning.append(QString::fromLatin1(name));
        // A click on another command is not taken.
        QTest::mouseClick(Button("Button5"), Qt::LeftButton);
      });
      QTest::mouseClick(Button(qPrintable(button)), Qt::LeftButton);
    }
    QVERIFY(looks > 0);
    QVERIFY(running);
    QCOMPARE(enabledWhileRunning, QStringList{});
    QVERIFY(SearchCaption() != QStringLiteral("Results for 3 of a Kind"));
    QVERIFY(!FForm->CommandRunning());
    for (const char* name : kCommandNames)
      QVERIFY2(FForm->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
    QCOMPARE(InputList()->model()->rowCount(), 3000);
  }

  // Disabling the focused button must not hand the focus down the tab order
  // to Memo1, which would scroll the window away from the lists; and Tab,
  // pressed while the command runs, moves only between the two lists and
  // never scrolls the view.
  void runningCommandKeepsTheViewAndTheFocus_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("pairs") << QStringLiteral("Button4");
    QTest::newRow("flushes") << QStringLiteral("Button7");
    QTest::newRow("royal flushes") << QStringLiteral("RoyalFlushBtn");
  }
  void runningCommandKeepsTheViewAndTheFocus() {
    QFETCH(QString, button);
    ImportCalls(CallsInPairFamilies(500));
    FForm->show();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QScrollBar* bar = Child<QScrollArea>("FormScroller")->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QStringList focusedWhileRunning;
    int scrolledTo = 0;
    {
      ProgressWatcher tabber([&](TProgress&) {
        if (!focusedWhileRunning.isEmpty()) return;
        FForm->activateWindow();
        InputList()->setFocus(Qt::TabFocusReason);
        for (int press = 0; press < 3; ++press) {
          QTest::keyClick(FForm->focusWidget(), Qt::Key_Tab);
          focusedWhileRunning.append(FForm->focusWidget()->objectName());
          scrolledTo = std::max(scrolledTo, bar->value());
        }
      });
      Button(qPrintable(button))->setFocus();
      QTest::mouseClick(Button(qPrintable(button)), Qt::LeftButton);
    }
    if (button != QLatin1String("Button7"))
      QCOMPARE(focusedWhileRunning, (QStringList{"Results", "InputList", "Results"}));
    QCOMPARE(scrolledTo, 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(FForm->focusWidget(), Button(qPrintable(button)));
  }

  // Every outcome of an import empties Results and gives SearchBox its first
  // caption: the lines of a search are entry numbers of the index the import
  // replaces, and must never be shown, copied or saved against another.
  void importEmptiesTheResultsOfTheLastIndex_data() {
    QTest::addColumn<QString>("outcome");
    QTest::newRow("same log on another band") << QStringLiteral("same");
    QTest::newRow("log with more calls") << QStringLiteral("bigger");
    QTest::newRow("cancelled") << QStringLiteral("cancelled");
    QTest::newRow("unreadable") << QStringLiteral("unreadable");
  }
  void importEmptiesTheResultsOfTheLastIndex() {
    QFETCH(QString, outcome);
    // Flushes on 40M; on 75M the log has two calls only.
    std::string log = LogOf({"Q1XAB", "Q2AB", "Q3ZAB", "Q4AB", "Q5YAB"});
    log += testing::Qso("Q1XY", "80M") + testing::Qso("Q2XY", "80M");
    const QString first = WriteLog(QStringLiteral("first.adi"), log);
    ChooseBand(0);
    Import(first);
    QTest::mouseClick(Button("Button7"), Qt::LeftButton);
    QCOMPARE(Lines(Results()).size(), 6);

    QString second = first;
    if (outcome == QLatin1String("bigger"))
      second = WriteLog(QStringLiteral("bigger.adi"), LogOf(CallsInPairFamilies(300), "80M"));
    else if (outcome == QLatin1String("cancelled"))
      second = WriteLog(QStringLiteral("bigger.adi"), LogOf(CallsInPairFamilies(1500), "80M"));
    else if (outcome == QLatin1String("unreadable"))
      second = FDir.filePath(QStringLiteral("missing.adi"));
    bool resultsEmptyAtProgress = true;
    {
      ProgressWatcher watcher([&](TProgress& progress) {
        resultsEmptyAtProgress = resultsEmptyAtProgress && Results()->model()->rowCount() == 0 &&
                                 SearchCaption() == QLatin1String("Search Results");
        if (outcome == QLatin1String("cancelled"))
          QTest::mouseClick(progress.findChild<QPushButton*>(QStringLiteral("CancelBtn")),
                            Qt::LeftButton);
      });
      FDialogs->Answers.push_back(second);
      ChooseBand(1);
      QTest::mouseClick(Button("Button3"), Qt::LeftButton);
      FForm->show();
      QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    QVERIFY(resultsEmptyAtProgress);
    QCOMPARE(Lines(Results()), QStringList());
    QCOMPARE(SearchCaption(), QStringLiteral("Search Results"));
    QCOMPARE(Results()->accessibleName(), QStringLiteral("Search Results"));
  }

  // Cancel during any phase of the import leaves the input list and the
  // index empty, whatever the last import left.
  void cancelledImportLeavesListsEmpty_data() {
    QTest::addColumn<QString>("phase");
    QTest::newRow("reading") << QStringLiteral("Reading ADIF file: families.adi");
    QTest::newRow("analyzing") << QStringLiteral("Analyzing ADIF data: families.adi");
    QTest::newRow("importing") << QStringLiteral("Importing ADIF file: families.adi");
  }
  void cancelledImportLeavesListsEmpty() {
    QFETCH(QString, phase);
    ImportCalls({"Q5XY", "Q7XY"});
    QCOMPARE(FForm->Index().Count(), std::size_t{2});
    const QString log = WriteLog(QStringLiteral("families.adi"), LogOf(CallsInPairFamilies(1500)));
    {
      ProgressWatcher canceller([&](TProgress& progress) {
        if (ProgressCaption(progress) == phase)
          QTest::mouseClick(progress.findChild<QPushButton*>(QStringLiteral("CancelBtn")),
                            Qt::LeftButton);
      });
      Import(log);
    }
    QCOMPARE(InputList()->model()->rowCount(), 0);
    QCOMPARE(FForm->Index().Count(), std::size_t{0});
    QCOMPARE(Child<LineListView>("InputList")->Placeholder(),
             QStringLiteral("Import of families.adi cancelled"));
    QVERIFY(FDialogs->Errors.isEmpty());
  }

  // A file that cannot be read, or is no ADI log, is named in an error box
  // with the reason; the lists of the last import are gone.
  void unreadableFileShowsWhyAndEmptiesLists_data() {
    // Content decides what is put in place before the import: empty means that no file is written,
    // so the path leads to nothing or, if isDirectory is set, to a folder.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDirectory");
    QTest::addColumn<QByteArray>("content");  // of a file written first, unless empty
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.adi" << false << QByteArray()
                             << R"(Cannot read "missing.adi": No such file or directory)";
    QTest::newRow("directory") << "logs.adi" << true << QByteArray()
                               << R"(Cannot read "logs.adi": Is a directory)";
    QTest::newRow("not an ADIF log")
        << "manual.pdf" << false << QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\n")
        << R"("manual.pdf" is not an ADIF log)";
    QTest::newRow("ADX") << "log.adx" << false
                         << QByteArray("<?xml version=\"1.0\"?>\n<ADX><RECORDS></RECORDS></ADX>\n")
                         << R"("log.adx" is an ADX log: export it as ADI)";
  }
  void unreadableFileShowsWhyAndEmptiesLists() {
    QFETCH(QString, name);
    QFETCH(bool, isDirectory);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Fills the list first, so that the checks below can tell lists that were emptied from lists
    // that were never filled.
    ImportCalls({"Q5XY", "Q7XY"});
    QCOMPARE(InputList()->model()->rowCount(), 2);
    if (isDirectory) QVERIFY(QDir(FDir.path()).mkpath(name));
    if (!content.isEmpty()) WriteLog(name, content.toStdString());
    Import(FDir.filePath(name));
    // The message names the file without its folder, and the same text stays in the input list as
    // its placeholder after the box is closed.
    QCOMPARE(FDialogs->Errors, QStringList{message});
    QCOMPARE(FDialogs->ImportEnabledAtError, QList<bool>{true});  // the command has ended
    QCOMPARE(Child<LineListView>("InputList")->Placeholder(), message);
    QCOMPARE(InputList()->model()->rowCount(), 0);
    QCOMPARE(FForm->Index().Count(), std::size_t{0});
    for (const char* command : kCommandNames)
      QVERIFY(FForm->findChild<QWidget*>(QString::fromLatin1(command))->isEnabled());
  }

  // Closing the window while a command runs stops the command and then closes
  // the window.
  void closingWhileCommandRunsEndsCleanly_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("import") << QStringLiteral("Button3");
    QTest::newRow("pairs") << QStringLiteral("Button4");
    QTest::newRow("royal flushes") << QStringLiteral("RoyalFlushBtn");
  }
  void closingWhileCommandRunsEndsCleanly() {
    QFETCH(QString, button);
    const QString log = WriteLog(QStringLiteral("families.adi"), LogOf(CallsInPairFamilies(1500)));
    ChooseBand(0);
    Import(log);
    if (button == QLatin1String("Button3")) FDialogs->Answers.push_back(log);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));

    int closeAttempts = 0;
    bool closedMidCommand = false;
    {
      ProgressWatcher closer([&](TProgress&) {
        ++closeAttempts;
        // Not yet: the command is still inside its loop.
        closedMidCommand = FForm->close() || closedMidCommand;
      });
      QTest::mouseClick(Button(qPrintable(button)), Qt::LeftButton);
    }
    QVERIFY(!closedMidCommand);
    QCOMPARE(closeAttempts, 1);  // the command stopped at its next look at Cancel
    QVERIFY(!FForm->CommandRunning());
    QTRY_VERIFY(!FForm->isVisible());
    if (button == QLatin1String("Button4")) QVERIFY(Lines(Results()).size() < 1500 * 3);
  }

  // A pipe whose writer sends nothing: the progress dialog is on screen while
  // the import waits for it, and closing the window ends the wait and then
  // closes the window.
  void closingWhileASilentPipeIsReadEndsCleanly() {
#ifdef _WIN32
    QSKIP("Windows has no named pipes of this kind");
#else
    const QString path = FDir.filePath(QStringLiteral("silent.fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(writer >= 0);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    QStringList captions;
    {
      ProgressWatcher closer([&](TProgress& progress) {
        if (!captions.contains(ProgressCaption(progress)))
          captions.append(ProgressCaption(progress));
        FForm->close();
      });
      ChooseBand(0);
      Import(path);
    }
    ::close(writer);
    // A pipe is read once, under the first phase of the import itself, which
    // says it waits for the writer.
    QCOMPARE(captions, QStringList{"Waiting for data: silent.fifo"});
    QVERIFY(!FForm->CommandRunning());
    QTRY_VERIFY(!FForm->isVisible());
    QCOMPARE(InputList()->model()->rowCount(), 0);
    QVERIFY(FDialogs->Errors.isEmpty());
#endif
  }

  // Ctrl+C and "Copy" copy the selected lines in list order, "Copy All" every
  // line; both lists offer them in their context menu.
  void listsCopyLines_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("InputList") << QStringLiteral("InputList");
    QTest::newRow("Results") << QStringLiteral("Results");
  }
  void listsCopyLines() {
    QFETCH(QString, list);
    ImportCalls({"Q5XY", "Q7XY", "Q9XY"});
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    FForm->show();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));

    auto* view = Child<QListView>(qPrintable(list));
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList menu;
    for (QAction* action : view->actions()) menu.append(action->text());
    // The order is checked because the code below takes "Copy All" by its place, index 1.
    QCOMPARE(menu, (QStringList{"Copy", "Copy All", "Save As\u2026"}));

    const QStringList lines = Lines(view);
    QItemSelectionModel* selection = view->selectionModel();
    // Row 2 is selected before row 0, so the expected text shows that the lines are copied in the
    // order of the list and not in the order they were selected.
    selection->select(view->model()->index(2, 0), QItemSelectionModel::Select);
    selection->select(view->model()->index(0, 0), QItemSelectionModel::Select);
    view->setFocus();
    // Emptied first, so that text left over from an earlier copy cannot pass for the result. The
    // same is done before "Copy All".
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), lines[0] + "\n" + lines[2] + "\n");

    QGuiApplication::clipboard()->clear();
    view->actions().at(1)->trigger();
    // The last line is ended by a line break as well; join() puts breaks between the lines alone,
    // so one is added.
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')) + "\n");
  }

  // "Save As…" writes the list's lines to the chosen file, byte for byte and
  // each ended by "\n", as the command-line tool writes them; the name it
  // suggests says what the list holds.
  void saveAsWritesTheListsLines_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("suggested");
    // The byte C4 is not valid UTF-8 in front of "Q". It has to pass through the import, the list
    // and the save unchanged. The escape ends before "Q" because that is not a hexadecimal digit.
    QTest::newRow("InputList") << "InputList" << QByteArray("Q5XY\nQ7\xc4QX\nQ9XY\n")
                               << "calls-40M.txt";
    // In this log "Q9XY" and "Q5XY" are the pair, and the call with the odd byte belongs to no
    // group. The suggested name carries the search as well as the band.
    QTest::newRow("Results") << "Results" << QByteArray("Q9XY\nQ5XY\n------\n")
                             << "calls-40M-Pairs.txt";
  }
  void saveAsWritesTheListsLines() {
    QFETCH(QString, list);
    QFETCH(QByteArray, written);
    QFETCH(QString, suggested);
    ImportCalls({"Q5XY", "Q7\xc4QX", "Q9XY"});
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    const QString target = FDir.filePath(QStringLiteral("saved.txt"));
    FDialogs->SaveAnswers.push_back(target);
    // The action is looked up by its object name below the list, so each list is shown to have a
    // save action of its own.
    Child<QListView>(qPrintable(list))
        ->findChild<QAction*>(QStringLiteral("SaveAsAction"))
        ->trigger();
    // The suggestion lies in the folder the log was read from, here the temporary folder.
    QCOMPARE(FDialogs->Suggestions, QStringList{FDir.filePath(suggested)});
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compared as bytes and opened without text translation, so a change of encoding or of line
    // ends would be seen.
    QCOMPARE(saved.readAll(), written);
    QVERIFY(FDialogs->Errors.isEmpty());
  }

  // A file that cannot be written is named in an error box with the reason;
  // a cancelled dialog writes nothing.
  void saveAsShowsWhyItCannotWrite() {
    ImportCalls({"Q5XY"});
    QAction* saveAs = InputList()->findChild<QAction*>(QStringLiteral("SaveAsAction"));
    QCOMPARE(saveAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    saveAs->trigger();  // cancelled
    QVERIFY(FDialogs->Errors.isEmpty());
    FDialogs->SaveAnswers.push_back(FDir.filePath(QStringLiteral("no-such-folder/calls.txt")));
    saveAs->trigger();
    QCOMPARE(FDialogs->Errors.size(), 1);
    QVERIFY2(FDialogs->Errors[0].startsWith(QStringLiteral("Cannot write \"calls.txt\": ")),
             qPrintable(FDialogs->Errors[0]));
    // A name's control characters are shown escaped, not as a second line.
    FDialogs->SaveAnswers.push_back(FDir.filePath(QStringLiteral("no-such-folder/two\nlines.txt")));
    saveAs->trigger();
    QCOMPARE(FDialogs->Errors.size(), 2);
    QVERIFY2(FDialogs->Errors[1].startsWith(QStringLiteral("Cannot write \"two\\nlines.txt\": ")),
             qPrintable(FDialogs->Errors[1]));
  }

  // A log dropped on the window is imported as "Import ADIF" imports it with
  // that file chosen; other drops are refused, saying why.
  void droppedLogIsImported_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("bandChosen");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("error");
    QTest::newRow("log.adi on the input list")
        << QStringList{"log.adi"} << "InputList" << true << true << "";
    QTest::newRow("LOG.ADIF on Memo1") << QStringList{"LOG.ADIF"} << "Memo1" << true << true << "";
    QTest::newRow("log.Adi on a button")
        << QStringList{"log.Adi"} << "Button6" << true << true << "";
    QTest::newRow("log.adi.gz") << QStringList{"log.adi.gz"} << "InputList" << true << true << "";
    // A drop that is no log is taken, to say why it is not imported.
    const QString notALog =
        QStringLiteral("\"%1\" is not named as an ADIF log: .adi or .adif, also with .gz");
    QTest::newRow("log.txt") << QStringList{"log.txt"} << "InputList" << true << true
                             << notALog.arg("log.txt");
    QTest::newRow("log.txt.gz") << QStringList{"log.txt.gz"} << "InputList" << true << true
                                << notALog.arg("log.txt.gz");
    QTest::newRow("two logs") << QStringList{"log.adi", "other.adi"} << "InputList" << true << true
                              << "Drop one log at a time: 2 files were dropped";
    QTest::newRow("log.txt without a band")
        << QStringList{"log.txt"} << "InputList" << false << true << notALog.arg("log.txt");
  }
  void droppedLogIsImported() {
    QFETCH(QStringList, names);
    QFETCH(QString, target);
    QFETCH(bool, bandChosen);
    QFETCH(bool, accepted);
    QFETCH(QString, error);
    QList<QUrl> urls;
    for (const QString& name : names)
      urls.append(QUrl::fromLocalFile(WriteLog(name, LogOf({"Q5XY", "Q7XY"}))));
    if (bandChosen) ChooseBand(0);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));

    QWidget* widget = Child<QWidget>(qPrintable(target));
    if (auto* view = qobject_cast<QAbstractScrollArea*>(widget)) widget = view->viewport();
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (accepted) {
      QDropEvent drop(QPointF(at), enter.dropAction(), &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(widget, &drop);
      QVERIFY(drop.isAccepted());
    }
    QTest::qWait(20);
    QCOMPARE(FDialogs->Errors, error.isEmpty() ? QStringList{} : QStringList{error});
    QVERIFY(FDialogs->Titles.isEmpty());  // no file dialog
    const bool imported = accepted && error.isEmpty();
    QCOMPARE(Lines(InputList()), imported ? (QStringList{"Q5XY", "Q7XY"}) : QStringList{});
  }

  // A log named at start with a band is imported as soon as the window runs;
  // without a band it waits, named in the input list, until a band is chosen.
  void logNamedAtStartIsImported_data() {
    QTest::addColumn<int>("band");
    QTest::newRow("with 75M") << 1;
    // The value -1 stands for no band and makes the test take the waiting path below.
    QTest::newRow("without a band") << -1;
  }
  void logNamedAtStartIsImported() {
    QFETCH(int, band);
    const QString log = WriteLog(QStringLiteral("start.adi"),
                                 testing::Qso("Q5XY", "80M") + testing::Qso("Q7XY", "80M"));
    // This is the form's own method and not the helper of this class that clicks a radio button:
    // the band is set without the user's hand, before the window is shown.
    if (band >= 0) FForm->ChooseBand(band);
    FForm->show();
    FForm->OpenAtStart(log);
    auto* list = Child<LineListView>("InputList");
    if (band < 0) {
      // Runs the event loop for a moment, so that the empty list means the log is waiting and not
      // that the import had no chance to start.
      QTest::qWait(20);
      QCOMPARE(list->Placeholder(), QStringLiteral("Choose a band to import start.adi"));
      QCOMPARE(InputList()->model()->rowCount(), 0);
      ChooseBand(1);
    }
    // The import is started from the event loop and not by the call or the click itself, so the
    // result has to be waited for.
    QTRY_COMPARE(Lines(InputList()), (QStringList{"Q5XY", "Q7XY"}));
    QCOMPARE(list->Placeholder(), QString());
    QVERIFY(FDialogs->Errors.isEmpty());
    QVERIFY(FDialogs->Titles.isEmpty());
    // Another band reads the log again, for that band.
    ChooseBand(0);
    // The log has 80M contacts alone, so reading it for 40M keeps nothing and the note says so.
    // That note is the sign that the log was read again.
    QTRY_VERIFY(list->Placeholder().startsWith("No 40M SSB contacts in start.adi"));
    QCOMPARE(InputList()->model()->rowCount(), 0);
    QVERIFY(FDialogs->Titles.isEmpty());
  }

  // A log dropped before a band is chosen waits for one, named in the input
  // list, as a log named at start does; the band's click imports it.
  void droppedLogWaitsForABand() {
    const QString log = WriteLog(QStringLiteral("dropped.adi"), LogOf({"Q5XY", "Q7XY"}));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(log)});
    // The viewport and not the list, since that is the widget under the mouse in a real drag.
    QWidget* target = InputList()->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), enter.dropAction(), &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Time for an import that must not start yet. After it the list names the waiting log, and no
    // error box complains about the band, as the import button would.
    QTest::qWait(20);
    QVERIFY(FDialogs->Errors.isEmpty());
    QCOMPARE(Child<LineListView>("InputList")->Placeholder(),
             QStringLiteral("Choose a band to import dropped.adi"));
    ChooseBand(0);
    QTRY_COMPARE(Lines(InputList()), (QStringList{"Q5XY", "Q7XY"}));
    QVERIFY(FDialogs->Titles.isEmpty());
  }

  // Choosing another band after an import reads the same log again for it,
  // under the progress dialog; the notes name the band the list holds. A log
  // that has gone since gives the usual message and empty lists.
  void bandChangeReadsTheLogAgain() {
    std::string log = LogOf({"Q1AB", "Q2AB"});
    // Two calls for 40M and one for 75M, which reads the 80M contacts. The list therefore tells by
    // itself which band it was read for.
    log += testing::Qso("Q3CD", "80M");
    const QString path = WriteLog(QStringLiteral("both.adi"), log);
    // An import of a log without contacts. It shows that the band change further down reads the
    // last log, "both.adi", and not the first one, and it accounts for one of the two dialogs
    // counted there.
    ImportCalls({}, QStringLiteral("unused.adi"));
    Import(path);
    QCOMPARE(Lines(InputList()), (QStringList{"Q1AB", "Q2AB"}));
    QVERIFY(InputList()->toolTip().contains(QStringLiteral("on 40M")));

    QStringList captions;
    {
      // The watcher has to live until the wait below has ended, because the log is read from the
      // event loop after the click and not within it.
      ProgressWatcher watcher([&](TProgress& progress) {
        if (!captions.contains(ProgressCaption(progress)))
          captions.append(ProgressCaption(progress));
      });
      ChooseBand(1);
      QTRY_COMPARE(Lines(InputList()), QStringList{"Q3CD"});
    }
    QVERIFY(captions.contains(QStringLiteral("Importing ADIF file: both.adi")));
    QVERIFY(InputList()->toolTip().contains(QStringLiteral("on 75M")));
    QVERIFY(FDialogs->Titles.size() == 2);  // the two imports, no dialog for the band

    // The path is remembered but the content is not: with the file gone, the next band has nothing
    // to read and must report that.
    QVERIFY(QFile::remove(path));
    ChooseBand(2);
    QTRY_COMPARE(FDialogs->Errors,
                 QStringList{R"(Cannot read "both.adi": No such file or directory)"});
    QCOMPARE(InputList()->model()->rowCount(), 0);
    QCOMPARE(FForm->Index().Count(), std::size_t{0});
  }

  // Bands chosen while a band's read runs are not lost: once it ends the log
  // is read again for the last band chosen, by mouse or by the arrow keys
  // (the focus stays on the band choice meanwhile).
  void lastBandChosenDuringAReadWins_data() {
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("arrow keys") << true;
  }
  void lastBandChosenDuringAReadWins() {
    QFETCH(bool, keyboard);
    std::string log = LogOf(CallsInPairFamilies(1500));
    log += testing::Qso("Q3CD", "80M") + testing::Qso("Q4EF", "160M");
    const QString path = WriteLog(QStringLiteral("bands.adi"), log);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    ChooseBand(0);
    Import(path);
    QCOMPARE(InputList()->model()->rowCount(), 3000);
    auto* band40 = Child<QRadioButton>("Band40M");
    if (keyboard) {
      FForm->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
      band40->setFocus(Qt::TabFocusReason);
    }
    const auto next = [&] {
      if (keyboard)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      else
        ChooseBand(Child<QRadioButton>("Band75M")->isChecked() ? 2 : 1);
    };
    bool chosen = false;
    {
      ProgressWatcher watcher([&](TProgress&) {
        if (std::exchange(chosen, true)) return;
        // The band choice stays open while a band's read runs.
        QVERIFY(Child<QWidget>("BandSelect")->isEnabled());
        next();
      });
      next();
      QTRY_COMPARE(Lines(InputList()), QStringList{"Q4EF"});
    }
    QVERIFY(chosen);
    QVERIFY(Child<QRadioButton>("Band160M")->isChecked());
    QVERIFY(InputList()->toolTip().contains(QStringLiteral("on 160M")));
    QVERIFY(!FForm->CommandRunning());
  }

  // Within a run, the Open dialog starts in the folder of the last log.
  void openDialogStartsInTheLastLogsFolder() {
    QVERIFY(QDir(FDir.path()).mkpath(QStringLiteral("logs")));
    ImportCalls({"Q5XY"}, QStringLiteral("logs/first.adi"));
    // An explicit cancel. The dialog is opened to see where it starts, not to import anything.
    FDialogs->Answers.push_back(std::nullopt);
    QTest::mouseClick(Button("Button3"), Qt::LeftButton);
    // The first dialog is given an empty folder name, as there is no last log yet. The second is
    // given the folder of "first.adi".
    QCOMPARE(FDialogs->Folders, (QStringList{QString(), FDir.filePath(QStringLiteral("logs"))}));
  }

  // Before any import, a search says to import a log first.
  void searchBeforeAnyImportSaysToImportFirst() {
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    QCOMPARE(SearchCaption(), QStringLiteral("Results for Pairs"));
    QCOMPARE(Child<LineListView>("Results")->Placeholder(),
             QStringLiteral("Import a log first, then search its calls"));
  }

  // On the public logs the window lists exactly what the command-line tool
  // prints for the same log and band: the input calls and every search.
  void sampleLogsGiveTheCommandLinesLines_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("band");
    const QDir samples(QStringLiteral(VORANTIS_SAMPLES_DIR));
    const QStringList logs = samples.entryList({"*.adi", "*.adif"}, QDir::Files, QDir::Name);
    // Skipping here, in the data function, skips the test as a whole when there are no logs to
    // compare with.
    if (logs.isEmpty()) QSKIP("the sample logs are not there");
    for (const QString& log : logs)
      for (int band = 0; band < static_cast<int>(kBandChoices.size()); ++band)
        QTest::newRow(qPrintable(log + " " + QString::fromLatin1(kBandChoices[band])))
            << samples.filePath(log) << band;
  }
  void sampleLogsGiveTheCommandLinesLines() {
    QFETCH(QString, path);
    QFETCH(int, band);
    // The core is run directly and without a dialog, to give the expected lines that the window is
    // then measured against.
    NullProgress quiet;
    const ImportResult expected =
        ImportAdifFile(QFile::encodeName(path).toStdString(), BandChoiceCode(band), quiet);
    // Checked before the window is used: if the log could not be read here, a comparison of two
    // empty lists would prove nothing.
    QCOMPARE(expected.Status, ImportStatus::Done);

    ChooseBand(band);
    Import(path);
    QCOMPARE(Lines(InputList()), ToStrings(expected.InputList));

    // Matched with kHandSearches by index, so the buttons must stand in the same order as the
    // core's searches. A search added to the core needs its button added here.
    const char* const buttons[] = {"Button4", "Button5", "Button6",
                                   "Button7", "Button8", "RoyalFlushBtn"};
    // Collects the traces of the searches in the order they are run, as the memo does. Searches
    // without a trace add nothing, so the text can be compared once, after the last one.
    QString memo = QStringLiteral("Memo1");
    for (std::size_t i = 0; i < kHandSearches.size(); ++i) {
      const SearchOutput found =
          RunHandSearch(kHandSearches[i].Id, expected.Index, expected.InputList.size(), quiet);
      QTest::mouseClick(Button(buttons[i]), Qt::LeftButton);
      QCOMPARE(SearchCaption(), QString::fromLatin1(kHandSearches[i].Caption));
      QCOMPARE(Lines(Results()), ToStrings(found.Lines));
      for (const QString& line : ToStrings(found.Trace)) memo += "\n" + line;
    }
    QCOMPARE(MemoText(), memo);
  }
};

// Makes the application object and runs the private slots as tests. The ".moc" file after it is
// needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
