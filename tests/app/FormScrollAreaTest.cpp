// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form as the keyboard scrolls it: Tab brings Memo1 into
// view below the lists, and focus back on a top control brings back the
// whole first view (the captions, the band choice, the lists' top rows).
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "Main.h"

class FormScrollAreaTest : public QObject {
  Q_OBJECT

 private slots:
  void focusOnATopControlScrollsBackToTheTop_data() {
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("reached");
    QTest::newRow("Tab from Memo1 to Import ADIF") << true << QStringLiteral("Button3");
    QTest::newRow("Shift+Tab from Memo1 to Find Royal Flushes")
        << false << QStringLiteral("RoyalFlushBtn");
  }
  void focusOnATopControlScrollsBackToTheTop() {
    QFETCH(bool, forward);
    QFETCH(QString, reached);
    vorantis::TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* scroller = form.findChild<QScrollArea*>(QStringLiteral("FormScroller"));
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QScrollBar* bar = scroller->verticalScrollBar();
    // Tab through the form down to Memo1, which scrolls the form down.
    for (int press = 0; press < 20 && form.focusWidget() != memo; ++press)
      QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QCOMPARE(form.focusWidget(), memo);
    QVERIFY(bar->value() > 0);
    QVERIFY(!memo->visibleRegion().isEmpty());

    QTest::keyClick(memo, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCOMPARE(form.focusWidget()->objectName(), reached);
    QCOMPARE(bar->value(), 0);
  }
};

QTEST_MAIN(FormScrollAreaTest)
#include "FormScrollAreaTest.moc"
