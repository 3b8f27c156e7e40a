// TForm1: the main window. It holds every command of the program (the choice
// of band, the import of an ADIF log, the six hand searches), the two lists and
// the call-sign index the import builds and the searches read. The work itself
// is done by the core library; the handlers here only feed it and show what
// it returns.
#pragma once

#include <QWidget>
#include <memory>

#include "CallIndex.h"
#include "HandSearch.h"
#include "UserDialogs.h"

class QButtonGroup;
class QCloseEvent;

namespace Ui {
class TForm1;
}

namespace vorantis {

class LineListModel;
class TProgress;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Dialogs answers the file dialog and shows error boxes; the desktop's own
  // dialogs when none is given.
  explicit TForm1(std::unique_ptr<UserDialogs> Dialogs = nullptr, QWidget* Parent = nullptr);
  ~TForm1() override;

  const TCallIndex& CallIndex() const { return FIndex; }
  // Whether a command is between its start and its end (it may be letting
  // events run meanwhile).
  bool CommandRunning() const { return FRunning; }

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

 private:
  class CommandScope;

  void ImportAdif();
  void RunImport(const QString& Path);
  void RunSearch(HandSearch Search);
  int BandIndex() const;
  void UpdateBandTabStop();
  void SetCommandsEnabled(bool Enabled);

  std::unique_ptr<Ui::TForm1> ui;
  std::unique_ptr<UserDialogs> FDialogs;
  QButtonGroup* FBands;
  LineListModel* FInputLines;
  LineListModel* FResultLines;
  TCallIndex FIndex;
  bool FRunning = false;
  TProgress* FProgress = nullptr;  // the running command's dialog, if it has one
  bool FCloseRequested = false;
};

}  // namespace vorantis
