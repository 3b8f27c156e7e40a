// SPDX-License-Identifier: GPL-3.0-or-later
// The list boxes of the main window on their own: how the bytes of a log are
// shown and copied, the note of an empty list and its focus mark, and the
// tool tip of a row too wide for the list.
#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "LineList.h"
#include "LineListView.h"

using namespace vorantis;

class LineListTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<LineListModel> FModel;
  std::unique_ptr<LineListView> FView;

  // The first row of the list shown at Width pixels, with a vertical scroll
  // bar when Rows do not fit.
  QModelIndex ShowRows(std::vector<std::string> Rows, int Width = 89) {
    FModel->SetLines(std::move(Rows));
    FView->resize(Width, 120);
    FView->show();
    if (!QTest::qWaitForWindowExposed(FView.get())) qFatal("the list is not shown");
    return FModel->index(0, 0);
  }

 private slots:
  void init() {
    FModel = std::make_unique<LineListModel>();
    FView = std::make_unique<LineListView>();
    ShowLines(*FView, *FModel);
  }
  void cleanup() {
    FView.reset();
    FModel.reset();
  }

  // A call is shown and copied as UTF-8 where its bytes are valid UTF-8 and
  // as Latin-1 otherwise.
  void logBytesAreShownAsUtf8OrLatin1_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("DL1ABC") << QStringLiteral("DL1ABC");
    QTest::newRow("UTF-8") << QByteArray(
                                  "DL1\xc3\x84"
                                  "BC")
                           << QStringLiteral("DL1\u00c4BC");
    QTest::newRow("Latin-1") << QByteArray(
                                    "DL1\xc4"
                                    "BC")
                             << QStringLiteral("DL1\u00c4BC");
    QTest::newRow("cut UTF-8 sequence") << QByteArray("Q7\xc3Z") << QStringLiteral("Q7\u00c3Z");
    QTest::newRow("UTF-8 surrogate")
        << QByteArray("Q7\xed\xa0\x80Z") << QStringLiteral("Q7\u00ed\u00a0\u0080Z");
  }
  void logBytesAreShownAsUtf8OrLatin1() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    FModel->SetLines({"Q1AB", bytes.toStdString()});
    QCOMPARE(FModel->data(FModel->index(1, 0)).toString(), shown);
    QGuiApplication::clipboard()->clear();
    FView->findChild<QAction*>(QStringLiteral("CopyAllAction"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), "Q1AB\n" + shown + "\n");
  }

  // Copies end with a newline, so two pastes never join a separator to the
  // next call.
  void copiedLinesEndWithANewline() {
    ShowRows({"Q7XY", "Q5XY", "------"});
    FView->selectionModel()->select(FModel->index(2, 0), QItemSelectionModel::Select);
    FView->findChild<QAction*>(QStringLiteral("CopyAction"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("------\n"));
  }

  // A row too wide for the list shows its whole text in a tool tip; a row
  // that fits, and the empty part of the list, show the list's own tool tip.
  void cutRowsShowTheirTextInAToolTip() {
    std::vector<std::string> rows{"OP2025FENIKSXXXXXXXX", "Q1AB"};
    for (int i = 0; i < 60; ++i) rows.push_back(QStringLiteral("Q%1CD").arg(i).toStdString());
    const QModelIndex longRow = ShowRows(rows);
    QVERIFY(FView->verticalScrollBar()->isVisible());
    FView->setToolTip(QStringLiteral("62 calls"));
    const QModelIndex shortRow = FModel->index(1, 0);
    QVERIFY(FView->RowIsCut(longRow));
    QVERIFY(!FView->RowIsCut(shortRow));

    QHelpEvent overLong(QEvent::ToolTip, FView->visualRect(longRow).center(),
                        FView->viewport()->mapToGlobal(FView->visualRect(longRow).center()));
    QApplication::sendEvent(FView->viewport(), &overLong);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("OP2025FENIKSXXXXXXXX"));
    QCOMPARE(FView->ToolTipAt(FView->visualRect(shortRow).center()), QStringLiteral("62 calls"));
  }

  // An empty list shows its note, and a focus mark when it has the keyboard
  // focus; a list with lines shows no note.
  void emptyListShowsItsNoteAndAFocusMark() {
    ShowRows({});
    const QImage bare = FView->viewport()->grab().toImage();
    FView->SetPlaceholder(QStringLiteral("No 40M SSB contacts in log.adi: 12 records"));
    const QImage noted = FView->viewport()->grab().toImage();
    QVERIFY(noted != bare);

    QWidget other;
    other.show();
    FView->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FView.get()));
    FView->window()->setAttribute(Qt::WA_KeyboardFocusChange);  // as after a Tab
    FView->setFocus(Qt::TabFocusReason);
    QVERIFY(FView->hasFocus());
    QTRY_VERIFY(FView->viewport()->grab().toImage() != noted);

    FModel->SetLines({"Q1AB"});
    FView->clearFocus();
    FView->SetPlaceholder(QString());
    const QImage listed = FView->viewport()->grab().toImage();
    FView->SetPlaceholder(QStringLiteral("No 40M SSB contacts in log.adi: 12 records"));
    QCOMPARE(FView->viewport()->grab().toImage(), listed);
  }
};

QTEST_MAIN(LineListTest)
#include "LineListTest.moc"
