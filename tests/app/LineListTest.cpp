// SPDX-License-Identifier: GPL-3.0-or-later
// The list boxes of the main window on their own: how the bytes of a log are
// shown and copied, the note of an empty list and its focus mark, and the
// tool tip of a row too wide for the list, and the keys that open its menu.
#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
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

  // Shift+F10 opens the list's context menu with the copy commands, at the
  // current row, as the Menu key does; F10 alone opens nothing.
  void keyboardOpensTheContextMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("menu");
    const QStringList copies{QStringLiteral("Copy"), QStringLiteral("Copy All")};
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << copies;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << QStringList();
    QTest::newRow("Ctrl+Shift+F10")
        << int(Qt::Key_F10) << int(Qt::ShiftModifier | Qt::ControlModifier) << QStringList();
  }
  void keyboardOpensTheContextMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, menu);
    ShowRows({"Q7XY", "Q5XY"});
    FView->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FView.get()));
    FView->setFocus();
    FView->setCurrentIndex(FModel->index(1, 0));
    QStringList opened;
    QPoint openedAt;
    // The menu runs its own loop: it is read and closed from inside it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (popup == nullptr) return;
      for (const QAction* action : popup->actions()) opened.append(action->text());
      openedAt = popup->pos();
      popup->close();
    });
    watch.start(10);
    QTimer::singleShot(500, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::keyClick(FView.get(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QTest::qWait(50);
    QCOMPARE(opened, menu);
    if (!menu.isEmpty()) {
      const QRect row = FView->visualRect(FModel->index(1, 0));
      QCOMPARE(openedAt, FView->viewport()->mapToGlobal(row.center()));
    }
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
