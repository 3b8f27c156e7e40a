// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens: wholly on its screen at every desktop font
// size, shrunk (its form scrolling) where even the screen cannot hold it.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "DesignFont.h"
#include "DesktopFont.h"
#include "Main.h"

using vorantis::PlaceWithin;

namespace {

// The frame a desktop such as openbox puts round a window.
const QMargins kFrame(1, 22, 1, 4);

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void placedWithinTheScreensArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("fits where the design puts it")
        << screen << QSize(521, 304) << QPoint(318, 110) << QRect(319, 132, 521, 304);
    QTest::newRow("crosses the bottom and the right edge")
        << screen << QSize(1137, 663) << QPoint(318, 110) << QRect(228, 101, 1137, 663);
    QTest::newRow("larger than the screen: shrunk to it")
        << screen << QSize(1400, 800) << QPoint(318, 110) << QRect(1, 22, 1364, 742);
    QTest::newRow("a panel above and a second screen's offset")
        << QRect(1366, 30, 1024, 738) << QSize(521, 304) << QPoint(318, 10)
        << QRect(1367, 52, 521, 304);
    QTest::newRow("crosses the left and top edge")
        << screen << QSize(300, 200) << QPoint(-50, -40) << QRect(1, 22, 300, 200);
  }
  void placedWithinTheScreensArea() {
    QFETCH(QRect, area);
    QFETCH(QSize, design);
    QFETCH(QPoint, place);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceWithin(area, kFrame, design, place), placed);
  }

  // On a 1366 x 768 screen the window and its frame fit at every desktop font
  // from 9 to 20 pt, shrunk only where the scaled design cannot fit.
  void mainWindowFitsA1366x768ScreenAtEveryFontSize() {
    const QRect screen(0, 0, 1366, 768);
    for (int points = 9; points <= 20; ++points) {
      const DesktopFontSize desktop(points);
      vorantis::TForm1 form;
      const QRect placed = PlaceWithin(screen, kFrame, form.size(), form.pos());
      QVERIFY2(screen.contains(placed.marginsAdded(kFrame)), qPrintable(QString::number(points)));
      QCOMPARE(placed.size(), form.size().boundedTo(screen.size().shrunkBy(kFrame)));
    }
  }

  // Shown on a screen too small for it (the offscreen one is 800 x 600), the
  // window is moved and, where even that is not enough, made to fit, its
  // form scrolling.
  void shownWindowIsKeptOnItsScreen_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("9 pt") << 9;
    QTest::newRow("20 pt") << 20;
  }
  void shownWindowIsKeptOnItsScreen() {
    QFETCH(int, points);
    const DesktopFontSize desktop(points);
    vorantis::TForm1 form;
    const QSize design = form.size();
    vorantis::KeepOnScreen(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    QVERIFY(area.contains(form.frameGeometry()));
    auto* scroller = form.findChild<QScrollArea*>(QStringLiteral("FormScroller"));
    QVERIFY(scroller != nullptr);
    // Room for any frame round the design.
    if (design.boundedTo(area.size().shrunkBy(QMargins(30, 60, 30, 30))) == design) {
      QCOMPARE(form.size(), design);
      return;
    }
    QVERIFY(form.width() < design.width() || form.height() < design.height());
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // What no longer fits is reached by scrolling.
    if (form.width() < design.width()) QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
  }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
