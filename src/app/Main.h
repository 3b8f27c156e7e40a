// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the main window. It holds every command of the program (the choice
// of band, the import of an ADIF log, the six hand searches), the two lists and
// the call-sign index the import builds and the searches read. The work itself
// is done by the core library; the handlers here only feed it and show what
// it returns.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "HandSearch.h"
#include "UserDialogs.h"

class QAction;
class QButtonGroup;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;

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

  const vorantis::CallIndex& Index() const { return FIndex; }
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

  // The button handlers.
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void RoyalFlushBtnClick();

 protected:
  void closeEvent(QCloseEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  class CommandScope;

  void RunGuarded(const std::function<void()>& Command);
  bool ReadyToImport();
  void ImportAdif();
  void RunImport(const QString& Path);
  void WaitForBand(const QString& Path);
  void ImportForChosenBand();
  QString ChosenBandName() const;
  void ForgetResults();
  void SaveListAs(const LineListModel& Lines, const QString& Suggested);
  QString SuggestedFileName(const QString& What) const;
  bool IsDroppedLog(const QMimeData* Data, QString& Path) const;
  void RunSearch(HandSearch Search);
  int BandIndex() const;
  void UpdateBandTabStop();
  void SetCommandsEnabled(bool Enabled);

  std::unique_ptr<Ui::TForm1> ui;
  std::unique_ptr<UserDialogs> FDialogs;
  QButtonGroup* FBands;
  LineListModel* FInputLines;
  LineListModel* FResultLines;
  CallIndex FIndex;
  bool FRunning = false;
  TProgress* FProgress = nullptr;  // the running command's dialog, if it has one
  bool FCloseRequested = false;
  QString FPendingFile;     // named at start, waiting for a band
  QString FImportedLog;     // the log of the last import, and its band, for
  QString FImportedBand;    // the names "Save As..." suggests
  bool FLogLoaded = false;  // whether the lists hold FImportedLog on FImportedBand
  QString FLogFolder;       // where the Open dialog starts
};

}  // namespace vorantis
