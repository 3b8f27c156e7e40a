// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog: what Start shows, when the bar moves and events run,
// how Cancel, Esc, Return and the window's close command are taken in, and
// what it says while the import waits for a pipe's writer.
#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QtTest>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include "support/NamedPipe.h"
#endif
#include "DesktopFont.h"
#include "Import.h"
#include "Progress_U.h"
#include "support/StepSize.h"
#include "support/TestLog.h"

using vorantis::TProgress;

namespace {

// The three lookups find the dialog's children by type and object name, so a child renamed in the
// dialog must be renamed here too. The dialog owns what they return, and the pointers are valid
// only as long as it lives.
QLabel* Label1(TProgress& Dialog) {
  return Dialog.findChild<QLabel*>(QStringLiteral("Label1"));
}
QProgressBar* Bar(TProgress& Dialog) {
  return Dialog.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
}
QPushButton* CancelBtn(TProgress& Dialog) {
  return Dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"));
}

// Posts an event and reports whether it has been delivered since.
class PendingEvent {
 public:
  // The first event is queued on construction, so Delivered turns true only if the event loop runs
  // after this point. Post is called again only after a delivery; an older call still in the queue
  // would otherwise set the flag on behalf of the new one.
  PendingEvent() { Post(); }
  void Post() {
    FDelivered = false;
    // The queued connection matters: receiver and caller share a thread, so a direct call would
    // set the flag at once and show nothing about when events run.
    QMetaObject::invokeMethod(
        &FReceiver, [this] { FDelivered = true; }, Qt::QueuedConnection);
  }
  bool Delivered() const { return FDelivered; }

 private:
  // As the context of the queued call it also bounds it: Qt drops a destroyed object's pending
  // events, so the lambda cannot run after this PendingEvent is gone.
  QObject FReceiver;
  bool FDelivered = false;
};

// Records the value of a progress bar at each of its paints.
class PaintRecorder : public QObject {
 public:
  PaintRecorder(QProgressBar& Bar, QList<int>& Painted) : FBar(Bar), FPainted(Painted) {
    Bar.installEventFilter(this);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == &FBar && Event->type() == QEvent::Paint) FPainted.append(FBar.value());
    return false;
  }

 private:
  QProgressBar& FBar;
  QList<int>& FPainted;
};

}  // namespace

class TProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void startShowsCaptionBarAndCancel_data() {
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("cancellable");
    QTest::addColumn<QString>("shown");
    QTest::newRow("search") << QByteArray("Finding pairs") << 1234 << true
                            << QStringLiteral("Finding pairs");
    QTest::newRow("not cancellable")
        << QByteArray("Finding pairs") << 5 << false << QStringLiteral("Finding pairs");
    // File names come in the system's encoding (UTF-8) and are shown as
    // the file manager shows them.
    QTest::newRow("file name") << QByteArray("Importing ADIF file: caf\xc3\xa9.adi") << 80 << true
                               << QStringLiteral("Importing ADIF file: caf\u00e9.adi");
  }
  void startShowsCaptionBarAndCancel() {
    QFETCH(QByteArray, caption);
    QFETCH(int, total);
    QFETCH(bool, cancellable);
    QFETCH(QString, shown);
    TProgress dialog;
    QVERIFY(!dialog.isVisible());
    // Until Start, the label still holds its placeholder text, so the caption checked below can
    // only have come from Start.
    QCOMPARE(Label1(dialog)->text(), QStringLiteral("Label1"));

    dialog.Start(caption.toStdString(), static_cast<std::size_t>(total), cancellable);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Label1(dialog)->text(), shown);
    QCOMPARE(Bar(dialog)->minimum(), 0);
    QCOMPARE(Bar(dialog)->maximum(), total);
    QCOMPARE(Bar(dialog)->value(), 0);
    QCOMPARE(CancelBtn(dialog)->isVisible(), cancellable);
    QVERIFY(!dialog.isModal());
    // What a screen reader announces.
    QCOMPARE(QAccessible::queryAccessibleInterface(Bar(dialog))->text(QAccessible::Name), shown);
    QCOMPARE(QAccessible::queryAccessibleInterface(CancelBtn(dialog))->text(QAccessible::Name),
             QStringLiteral("Cancel"));
  }

  // A long file name loses its middle: the kind of work and the extension
  // stay in sight, and the tool tip holds the whole caption.
  void longCaptionIsShortenedInTheMiddle() {
    const std::string caption = "Importing ADIF file: " + std::string(200, 'x') + ".adi";
    TProgress dialog;
    dialog.Start(caption, 10, true);
    QLabel* label = Label1(dialog);
    QVERIFY(label->text().startsWith(QStringLiteral("Importing ADIF file: ")));
    QVERIFY(label->text().endsWith(QStringLiteral(".adi")));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    // A label that had simply grown with its text would pass the width check above; this one holds
    // it inside the dialog.
    QVERIFY(label->geometry().right() < dialog.width());
    QCOMPARE(label->toolTip(), QString::fromStdString(caption));
  }

  void windowIsFixedOnTopCentredWithoutCloseBox() {
    TProgress dialog;
    dialog.Start("Finding royal flushes", 10, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Processing....."));
    QCOMPARE(dialog.size(), QSize(396, 88));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Qt drops the default title bar hints when this flag is set; without it, leaving out the
    // close button hint would not by itself remove the button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    QVERIFY2((dialog.geometry().center() - screenCentre).manhattanLength() <= 2,
             "the dialog is not centred on the screen");
    QCOMPARE(CancelBtn(dialog)->geometry(), QRect(152, 56, 75, 25));
    QCOMPARE(Bar(dialog)->geometry(), QRect(8, 36, 377, 13));
    QCOMPARE(Label1(dialog)->pos(), QPoint(8, 8));
  }

  void cancelCaptionAndGlyphFit_data() {
    QTest::addColumn<int>("desktopPoints");
    QTest::newRow("9 pt desktop font") << 9;
    QTest::newRow("11 pt desktop font") << 11;
  }
  void cancelCaptionAndGlyphFit() {
    QFETCH(int, desktopPoints);
    // Declared before the dialog so that the font size is set when the dialog is built, and
    // outlives it, as locals are destroyed in reverse order.
    const DesktopFontSize desktop(desktopPoints);
    TProgress dialog;
    dialog.Start("Finding pairs", 10, true);
    QPushButton* button = CancelBtn(dialog);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QVERIFY(!button->icon().isNull());
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width() <=
            room.width());
    QVERIFY(Label1(dialog)->fontMetrics().height() <= Label1(dialog)->height());
  }

  void fontIsArialWhereInstalled() {
    TProgress dialog;
    if (QFontDatabase::families().contains(QStringLiteral("Arial"))) {
      QCOMPARE(dialog.font().family(), QStringLiteral("Arial"));
      QCOMPARE(dialog.font().pixelSize(), 13);
    } else {
      // The desktop's family, at the design's size or a little smaller.
      QCOMPARE(dialog.font().family(), QApplication::font().family());
      QVERIFY(dialog.font().pixelSize() <= 13);
      QVERIFY(dialog.font().pixelSize() >= 10);
    }
  }

  // The bar moves, and waiting events are let run, once every total / 100 + 1
  // steps.
  void barMovesAndEventsRunEveryStepSizePlusOne_data() {
    // The division is whole-number: 50 gives 0 + 1 = 1 step between moves, 100 gives 1 + 1 = 2 and
    // 250 gives 2 + 1 = 3. Where the bar rests, the list repeats the last value, so for 250 the
    // first change is to 3 at the third step.
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("barAfterStep");
    QTest::newRow("below 100: every step") << 50 << QList<int>{1, 2, 3, 4};
    QTest::newRow("100: every second step") << 100 << QList<int>{0, 2, 2, 4, 4, 6};
    QTest::newRow("250: every third step") << 250 << QList<int>{0, 0, 3, 3, 3, 6, 6, 6, 9};
  }
  void barMovesAndEventsRunEveryStepSizePlusOne() {
    QFETCH(int, total);
    QFETCH(QList<int>, barAfterStep);
    TProgress dialog;
    dialog.Start("Finding pairs", static_cast<std::size_t>(total), true);
    int shown = 0;
    PendingEvent event;
    for (int step = 0; step < barAfterStep.size(); ++step) {
      dialog.StepIt();
      QCOMPARE(Bar(dialog)->value(), barAfterStep[step]);
      const bool moved = barAfterStep[step] != shown;
      // This checks both sides: the event must have run on a step that moved the bar and must
      // still be waiting on one that did not.
      QCOMPARE(event.Delivered(), moved);
      if (moved) event.Post();
      shown = barAfterStep[step];
    }
  }

  // A burst of redraws paints the bar about once a frame, not once a
  // redraw; the last position is painted once its frame is over.
  void burstOfRedrawsPaintsTheBarOnceAFrame() {
    TProgress dialog;
    dialog.Start("Importing ADIF file: log.adi", 100, true);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<int> painted;
    PaintRecorder recorder(*Bar(dialog), painted);
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < 100; ++step) dialog.StepIt();  // 50 redraws
    const qint64 frames = clock.elapsed() / 16 + 1;
    QCOMPARE(Bar(dialog)->value(), 100);
    QVERIFY2(painted.size() <= frames + 1, qPrintable(QString::number(painted.size())));
    QTRY_VERIFY(!painted.isEmpty() && painted.back() == 100);
  }

  void emptyRunLetsEventsRunAtEveryStep() {
    vorantis::testing::WithStepSize<TProgress> dialog;
    dialog.Start("Finding pairs", 0, true);
    QCOMPARE(dialog.StepSize(), std::size_t{0});
    for (int step = 0; step < 3; ++step) {
      PendingEvent event;
      dialog.StepIt();
      QVERIFY(event.Delivered());
    }
  }

  void processMessagesRunsWaitingEvents() {
    TProgress dialog;
    dialog.Start("Finding royal flushes", 1000, true);
    PendingEvent event;
    // At a total of 1000 events run every 1000 / 100 + 1 = 11 steps, so one step leaves the event
    // waiting and its delivery below is due to RunPendingEvents alone.
    dialog.StepIt();
    QVERIFY(!event.Delivered());
    dialog.RunPendingEvents();
    QVERIFY(event.Delivered());
  }

  // However Cancel is asked for, the dialog only records it and stays up until
  // the operation ends.
  void cancelIsRecordedAndDialogStays_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << QStringLiteral("click");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("Return on Cancel") << QStringLiteral("return");
    QTest::newRow("close command") << QStringLiteral("close");
  }
  void cancelIsRecordedAndDialogStays() {
    QFETCH(QString, how);
    TProgress dialog;
    dialog.Start("Analyzing ADIF data: log.adi", 500, true);
    QVERIFY(!dialog.Cancelled());
    // Esc is sent to the dialog and Return to the button, so the two take different paths to the
    // same flag. A word not matched here ends in close().
    if (how == QLatin1String("click"))
      QTest::mouseClick(CancelBtn(dialog), Qt::LeftButton);
    else if (how == QLatin1String("esc"))
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("return"))
      QTest::keyClick(CancelBtn(dialog), Qt::Key_Return);
    else
      dialog.close();
    QVERIFY(dialog.Cancelled());
    QVERIFY(dialog.isVisible());
  }

  void escapeWithoutCancelButtonChangesNothing() {
    TProgress dialog;
    dialog.Start("Finding pairs", 10, false);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.Cancelled());
    QVERIFY(dialog.isVisible());
  }

  // A wait for input says so over a busy bar, events running, until the
  // next step brings back the phase's caption and bar.
  void waitIsShownUntilTheNextStep() {
    TProgress dialog;
    dialog.Start("Analyzing ADIF data: log.adi", 0, true);
    PendingEvent event;
    dialog.Waiting();
    QVERIFY(event.Delivered());
    QCOMPARE(Label1(dialog)->text(), QStringLiteral("Waiting for data: log.adi"));
    QCOMPARE(Bar(dialog)->maximum(), 0);
    dialog.Waiting();
    QCOMPARE(Label1(dialog)->text(), QStringLiteral("Waiting for data: log.adi"));
    dialog.StepIt();
    QCOMPARE(Label1(dialog)->text(), QStringLiteral("Analyzing ADIF data: log.adi"));
    QCOMPARE(Bar(dialog)->maximum(), 1);
    QCOMPARE(Label1(dialog)->toolTip(), QStringLiteral("Analyzing ADIF data: log.adi"));
  }

  // A named pipe whose writer is silent: the import under the dialog says it
  // waits, then reads the log once it comes.
  void importSaysItWaitsForASilentPipe() {
#ifdef _WIN32
    QSKIP("Windows has no named pipes of this kind");
#else
    const vorantis::testing::NamedPipe pipe;
    const int writer = ::open(pipe.Path().c_str(), O_RDWR | O_CLOEXEC);
    QVERIFY(writer >= 0);
    TProgress dialog;
    QString shownWhileWaiting;
    QTimer::singleShot(300, [&] {
      shownWhileWaiting = Label1(dialog)->text();
      const std::string log = vorantis::testing::Qso("Q7XYZ");
      QCOMPARE(::write(writer, log.data(), log.size()), static_cast<ssize_t>(log.size()));
      ::close(writer);
    });
    const vorantis::ImportResult result =
        vorantis::ImportAdifFile(pipe.Path(), vorantis::kBand40M, dialog);
    QCOMPARE(shownWhileWaiting, QStringLiteral("Waiting for data: log.adi"));
    QCOMPARE(result.Status, vorantis::ImportStatus::Done);
    QCOMPARE(result.InputList, std::vector<std::string>{"Q7XYZ"});
    QCOMPARE(Label1(dialog)->text(), QStringLiteral("Importing ADIF file: log.adi"));
#endif
  }

  // The import starts the dialog twice; a cancel of the first phase does not
  // carry over.
  void secondStartClearsCancelAndBar() {
    TProgress dialog;
    dialog.Start("Analyzing ADIF data: log.adi", 10, true);
    // With a total of 10 the bar moves on every step, so it stands at 5 here and the zero checked
    // after the second Start is a real reset.
    for (int step = 0; step < 5; ++step) dialog.StepIt();
    QTest::mouseClick(CancelBtn(dialog), Qt::LeftButton);
    QVERIFY(dialog.Cancelled());

    dialog.Start("Importing ADIF file: log.adi", 7, true);
    QVERIFY(!dialog.Cancelled());
    QCOMPARE(Bar(dialog)->value(), 0);
    QCOMPARE(Bar(dialog)->maximum(), 7);
    QCOMPARE(Label1(dialog)->text(), QStringLiteral("Importing ADIF file: log.adi"));
  }
};

// Makes the main function that sets up the application object and runs the private slots. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TProgressTest)
#include "TProgressTest.moc"
