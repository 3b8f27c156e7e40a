// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the main window. It offers every command of the program (the choice
// of band, the import of an ADIF log, the six hand searches) and shows the two
// lists. What a command does and what the lists then hold is the core's
// session (session/Session.h); the handlers here only ask for files, run the
// session's steps under the progress dialog and draw the state it is left in.
//
// The design's names stay: Button3 is "Import ADIF", Button4 to Button8 the
// searches for pairs, 3 of a kind, straights, flushes and straight flushes,
// RoyalFlushBtn the royal flushes, InputList and Results the two lists,
// SearchBox the results' caption and Memo1 the royal-flush notes.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HandSearch.h"
#include "Session.h"
#include "UserDialogs.h"

class QAction;
class QButtonGroup;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QTimer;

namespace Ui {
class TForm1;
}

namespace vorantis {

class LineListModel;
class TProgress;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Dialogs answers the file dialogs and shows error boxes; the desktop's
  // own dialogs when none is given.
  explicit TForm1(std::unique_ptr<UserDialogs> Dialogs = nullptr, QWidget* Parent = nullptr);
  ~TForm1() override;

  const vorantis::CallIndex& Index() const { return FSession.Index(); }
  // The session the window shows.
  const Session& State() const { return FSession; }
  // Whether a command is between its start and its end (it may be letting
  // events run meanwhile).
  bool CommandRunning() const { return FRunning; }

  // Chooses band Index of kBandChoices, as a click on it would.
  void ChooseBand(int Index);
  // The log named on the command line: imported as soon as the window runs
  // when a band is chosen, otherwise kept (and named in the input list)
  // until one is.
  void OpenAtStart(const QString& Path);
  // Imports Path as "Import ADIF" does when Path is chosen in its dialog;
  // with no band chosen, says "No band selected". A dropped log comes here.
  void ImportFile(const QString& Path);

  // The button handlers, under the design's names of the buttons.
  void Button3Click();        // "Import ADIF"
  void Button4Click();        // "Find Pairs"
  void Button5Click();        // "Find 3 of a Kind"
  void Button6Click();        // "Find Straights"
  void Button7Click();        // "Find Flushes"
  void Button8Click();        // "Find Straight Flushes"
  void RoyalFlushBtnClick();  // "Find Royal Flushes", whose notes Memo1 shows

 protected:
  void closeEvent(QCloseEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  class CommandScope;

  enum class Bands { Disabled, Enabled };

  void RunGuarded(const std::function<void()>& Command);
  bool ReadyToImport();
  void RunImport(const QString& Path);
  void ReadForChosenBand();
  void EmptyLists();
  void ShowLists();
  void ShowResults();
  void ShowMessage();
  void SaveListAs(const LineListModel& Lines, const std::string& Suggested);
  bool DroppedFiles(const QMimeData* Data, std::vector<std::string>& Paths) const;
  void RunSearch(HandSearch Search);
  int BandIndex() const;
  void UpdateBandTabStop();
  void SetCommandsEnabled(bool Enabled, Bands BandChoice);

  std::unique_ptr<Ui::TForm1> ui;
  std::unique_ptr<UserDialogs> FDialogs;
  QButtonGroup* FBands;
  LineListModel* FInputLines;
  LineListModel* FResultLines;
  Session FSession;
  std::size_t FMemoShown = 0;  // the session's royal-flush notes in Memo1
  bool FRunning = false;
  TProgress* FProgress = nullptr;  // the running command's dialog, if it has one
  // Between commands: works out what the searches take from the index.
  QTimer* FIdle;
  bool FCloseRequested = false;
};

}  // namespace vorantis
