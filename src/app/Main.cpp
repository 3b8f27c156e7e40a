// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "DesignFont.h"
#include "Import.h"
#include "LineList.h"
#include "ListNotes.h"
#include "ProgramIcon.h"
#include "Progress_U.h"
#include "SaveLines.h"
#include "ui_Main.h"

namespace vorantis {
namespace {

// Loggers write .adi and .adif in either letter case, and file names on Linux
// are case-sensitive, so the patterns spell out every case. A log compressed
// with gzip keeps its name and gains .gz.
const QString kAdifFilter = QStringLiteral(
    "ADIF Files (*.[aA][dD][iI] *.[aA][dD][iI][fF] *.[aA][dD][iI].[gG][zZ] "
    "*.[aA][dD][iI][fF].[gG][zZ]);;"
    "All Files (*)");

// A real special-event call of ten characters, of average width.
const QString kTenCharacterCall = QStringLiteral("OP20FENIKS");

// The design's font: "MS Sans Serif" 8 pt, 11 pixels high.
constexpr int kDesignPixelSize = 11;

const QString kSaveAsName = QStringLiteral("SaveAsAction");

// Adds "Save As..." to the context menu of View.
void AddSaveAs(QListView& View, std::function<void()> Save) {
  auto* saveAs = new QAction(QListView::tr("Save As\u2026"), &View);
  saveAs->setObjectName(kSaveAsName);
  // QKeySequence::SaveAs is empty on some desktops; Ctrl+Shift+S is the
  // usual key everywhere.
  saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  saveAs->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(saveAs, &QAction::triggered, &View, std::move(Save));
  View.addAction(saveAs);
}

// The core's texts are UTF-8, but for the bytes of file names, which are in
// the system's encoding.
QString CoreText(std::string_view Text) {
  return QString::fromLocal8Bit(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string PathBytes(const QString& Path) {
  return QFile::encodeName(Path).toStdString();
}

}  // namespace

// Marks a command as running for its whole length: the seven buttons and
// (but while a band's read runs) the band choice are disabled, so that nothing
// the command lets run (the progress dialog processes events) can start a
// second command that would change the lists under the first. A band chosen
// during a band's read is only noted: the session reads again for it once
// the read ends. Everything is restored on every way out.
class TForm1::CommandScope {
 public:
  CommandScope(TForm1& Form, TProgress* Progress, Bands BandChoice = Bands::Disabled)
      : FForm(Form) {
    // A focused button that is disabled hands its focus on down the tab
    // order, which would scroll the window to Memo1; keep the focus still.
    // The window's focus widget counts even while another window is active.
    QWidget* focus = Form.focusWidget();
    const bool bandKeepsFocus = BandChoice == Bands::Enabled && focus != nullptr &&
                                focus->parentWidget() == Form.ui->BandSelect;
    if (focus != nullptr && !focus->inherits("QAbstractItemView") &&
        !focus->inherits("QPlainTextEdit") && !bandKeepsFocus) {
      FFocus = focus;
      focus->clearFocus();
    }
    Form.FRunning = true;
    Form.FProgress = Progress;
    Form.SetCommandsEnabled(false, BandChoice);
    // Tab then only moves between the two lists, and the view stays put.
    FMemoFocus = Form.ui->Memo1->focusPolicy();
    Form.ui->Memo1->setFocusPolicy(Qt::NoFocus);
    Form.ui->FormScroller->SetFollowsFocus(false);
  }
  ~CommandScope() {
    FForm.FProgress = nullptr;
    FForm.FRunning = false;
    FForm.SetCommandsEnabled(true, Bands::Enabled);
    FForm.ui->Memo1->setFocusPolicy(FMemoFocus);
    FForm.ui->FormScroller->SetFollowsFocus(true);
    if (FFocus != nullptr && FFocus->isEnabled()) FFocus->setFocus(Qt::OtherFocusReason);
    // The operator closed the window while the command ran; now it can go.
    if (FForm.FCloseRequested) QTimer::singleShot(0, &FForm, &QWidget::close);
    FForm.FIdle->start();
  }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  TForm1& FForm;
  QPointer<QWidget> FFocus;
  Qt::FocusPolicy FMemoFocus;
};

TForm1::TForm1(std::unique_ptr<UserDialogs> Dialogs, QWidget* Parent)
    : QWidget(Parent),
      ui(std::make_unique<Ui::TForm1>()),
      FDialogs(Dialogs ? std::move(Dialogs) : std::make_unique<DesktopDialogs>()),
      FBands(new QButtonGroup(this)),
      FInputLines(new LineListModel(this)),
      FResultLines(new LineListModel(this)),
      FIdle(new QTimer(this)) {
  ui->setupUi(this);
  // A part at a time whenever no event waits, until all is done (or a
  // command runs: the command's end starts it again).
  FIdle->setInterval(0);
  connect(FIdle, &QTimer::timeout, this, [this] {
    if (FSession.PrepareSearches()) FIdle->stop();
  });
  // The design's layout, grown with a larger desktop font. The lists are as
  // narrow as the design made them; the font is chosen so that a
  // ten-character call (a special-event call) fits them.
  const double scale = DesktopScale(kDesignPixelSize);
  ScaleLayout(*this, scale);
  UseDesignFont(*this, QStringLiteral("MS Sans Serif"), qRound(kDesignPixelSize * scale), [this] {
    return ui->InputList->FitsBesideScrollBar(kTenCharacterCall) &&
           ui->Results->FitsBesideScrollBar(kTenCharacterCall);
  });

  // A fixed window: it can be minimised but neither maximised nor resized.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Scaled(QSize(521, 304), scale));
  move(318, 110);
  setWindowIcon(ProgramIcon());

  FBands->setExclusive(true);
  FBands->addButton(ui->Band40M, 0);
  FBands->addButton(ui->Band75M, 1);
  FBands->addButton(ui->Band160M, 2);
  UpdateBandTabStop();
  connect(FBands, &QButtonGroup::idToggled, this, [this](int Band, bool Checked) {
    UpdateBandTabStop();
    if (!Checked) return;
    // A log waiting for a band is imported, and an imported log is read
    // again for the new band; the click has to end first.
    FSession.ChooseBand(Band);
    QTimer::singleShot(0, this, &TForm1::ReadForChosenBand);
  });

  // A log dropped anywhere on the window is imported; the lists and Memo1
  // leave drops to the window.
  setAcceptDrops(true);
  for (QWidget* control : {static_cast<QWidget*>(ui->InputList), static_cast<QWidget*>(ui->Results),
                           static_cast<QWidget*>(ui->Memo1)})
    control->setAcceptDrops(false);

  ShowLines(*ui->InputList, *FInputLines);
  ShowLines(*ui->Results, *FResultLines);
  AddSaveAs(*ui->InputList, [this] { SaveListAs(*FInputLines, FSession.InputSaveName()); });
  AddSaveAs(*ui->Results, [this] { SaveListAs(*FResultLines, FSession.ResultsSaveName()); });
  ui->Memo1->setReadOnly(true);
  ui->Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  const auto connectCommand = [this](QPushButton* Button, void (TForm1::*Handler)()) {
    connect(Button, &QPushButton::clicked, this,
            [this, Handler] { RunGuarded([this, Handler] { (this->*Handler)(); }); });
  };
  connectCommand(ui->Button3, &TForm1::Button3Click);
  connectCommand(ui->Button4, &TForm1::Button4Click);
  connectCommand(ui->Button5, &TForm1::Button5Click);
  connectCommand(ui->Button6, &TForm1::Button6Click);
  connectCommand(ui->Button7, &TForm1::Button7Click);
  connectCommand(ui->Button8, &TForm1::Button8Click);
  connectCommand(ui->RoyalFlushBtn, &TForm1::RoyalFlushBtnClick);

  // The keyboard starts on the first control of the tab order.
  ui->Button3->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() = default;

// The band choice is one stop of the tab order, as a radio group is: Tab
// reaches the chosen band (the first when none is chosen) and the arrow keys
// move between the bands.
void TForm1::UpdateBandTabStop() {
  const int stop = std::max(BandIndex(), 0);
  for (QAbstractButton* band : FBands->buttons())
    band->setFocusPolicy(FBands->id(band) == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// A failure that escapes a command ends up in an error box, as the
// application would show it, instead of ending the program.
void TForm1::RunGuarded(const std::function<void()>& Command) {
  try {
    Command();
  } catch (const std::exception& error) {
    FDialogs->ShowError(this, QString::fromLocal8Bit(error.what()));
  }
}

void TForm1::ChooseBand(int Index) {
  if (QAbstractButton* band = FBands->button(Index)) band->setChecked(true);
}

void TForm1::OpenAtStart(const QString& Path) {
  FSession.Await(PathBytes(Path));
  ShowLists();
  if (FSession.ReadDue()) QTimer::singleShot(0, this, &TForm1::ReadForChosenBand);
}

void TForm1::ReadForChosenBand() {
  if (FRunning || !FSession.ReadDue()) return;
  RunGuarded([this] {
    {
      TProgress progress(this);
      CommandScope scope(*this, &progress, Bands::Enabled);
      EmptyLists();
      FSession.ReadForBand(progress);
    }
    ShowLists();
    ShowMessage();
  });
}

void TForm1::ImportFile(const QString& Path) {
  if (!ReadyToImport()) return;
  RunGuarded([this, &Path] { RunImport(Path); });
}

// An import needs a band, and no command running.
bool TForm1::ReadyToImport() {
  if (FRunning) return false;
  if (FSession.ReadyToImport()) return true;
  ShowMessage();
  return false;
}

int TForm1::BandIndex() const {
  return FBands->checkedId();
}

void TForm1::SetCommandsEnabled(bool Enabled, Bands BandChoice) {
  for (QWidget* command : {static_cast<QWidget*>(ui->Button3), static_cast<QWidget*>(ui->Button4),
                           static_cast<QWidget*>(ui->Button5), static_cast<QWidget*>(ui->Button6),
                           static_cast<QWidget*>(ui->Button7), static_cast<QWidget*>(ui->Button8),
                           static_cast<QWidget*>(ui->RoyalFlushBtn)})
    command->setEnabled(Enabled);
  ui->BandSelect->setEnabled(Enabled || BandChoice == Bands::Enabled);
  // The lists change under a running command: they are saved once it ends.
  for (QAction* saveAs : findChildren<QAction*>(kSaveAsName)) saveAs->setEnabled(Enabled);
}

void TForm1::Button3Click() {
  if (!ReadyToImport()) return;
  const QString folder =
      FSession.LogPath().empty()
          ? QString()
          : QFileInfo(QFile::decodeName(FSession.LogPath().c_str())).absolutePath();
  const std::optional<QString> chosen =
      FDialogs->AskOpenFile(this, tr("Open ADIF File"), kAdifFilter, folder);
  if (!chosen) return;
  RunImport(*chosen);
}

// The lines of a search are entry numbers of the index: they go before the
// index they point into does, and the lists stay empty while a read runs.
void TForm1::EmptyLists() {
  FResultLines->Clear();
  FInputLines->Clear();
  ui->SearchBox->setTitle(CoreText(kNoSearchCaption));
  ui->Results->setAccessibleName(CoreText(kNoSearchCaption));
  ui->Results->ShowNote({}, {});
}

void TForm1::RunImport(const QString& Path) {
  {
    TProgress progress(this);
    CommandScope scope(*this, &progress);
    EmptyLists();
    FSession.Import(PathBytes(Path), progress);
  }
  ShowLists();
  // Shown over the window as it is again, commands enabled.
  ShowMessage();
}

void TForm1::ShowLists() {
  FInputLines->SetLines(FSession.InputLines());
  ShowListNote(*ui->InputList, FSession.InputNote());
  ShowResults();
}

void TForm1::ShowResults() {
  const QString caption = CoreText(FSession.ResultsCaption());
  ui->SearchBox->setTitle(caption);
  ui->Results->setAccessibleName(caption);
  FResultLines->SetResults(FSession.Index(), FSession.Results());
  ShowListNote(*ui->Results, FSession.ResultsNote());
  const std::vector<std::string>& memo = FSession.MemoLines();
  if (FMemoShown < memo.size()) {
    QStringList added;
    for (std::size_t i = FMemoShown; i < memo.size(); ++i) added.append(LogText(memo[i]));
    ui->Memo1->appendPlainText(added.join(QLatin1Char('\n')));
    FMemoShown = memo.size();
  }
}

void TForm1::ShowMessage() {
  if (!FSession.Message().empty()) FDialogs->ShowError(this, CoreText(FSession.Message()));
}

void TForm1::Button4Click() {
  RunSearch(HandSearch::Pairs);
}
void TForm1::Button5Click() {
  RunSearch(HandSearch::ThreeOfAKind);
}
void TForm1::Button6Click() {
  RunSearch(HandSearch::Straights);
}
void TForm1::Button7Click() {
  RunSearch(HandSearch::Flushes);
}
void TForm1::Button8Click() {
  RunSearch(HandSearch::StraightFlushes);
}
void TForm1::RoyalFlushBtnClick() {
  RunSearch(HandSearch::RoyalFlushes);
}

void TForm1::RunSearch(HandSearch Search) {
  if (FRunning) return;
  {
    // Only the pair and royal-flush searches start the dialog; for the
    // others it stays hidden.
    TProgress progress(this);
    CommandScope scope(*this, &progress);
    const QString caption = CoreText(InfoOf(Search).Caption);
    ui->SearchBox->setTitle(caption);
    ui->Results->setAccessibleName(caption);
    FResultLines->Clear();
    FSession.RunSearch(Search, progress);
  }
  ShowResults();
}

void TForm1::SaveListAs(const LineListModel& Lines, const std::string& Suggested) {
  if (FRunning) return;
  const std::optional<QString> chosen =
      FDialogs->AskSaveFile(this, tr("Save As"), QFile::decodeName(Suggested.c_str()));
  if (!chosen) return;
  if (const std::optional<QString> error = SaveLines(*chosen, Lines))
    FDialogs->ShowError(this, *error);
}

// Files on this computer, one or more: the session says whether it takes
// them, and why not.
bool TForm1::DroppedFiles(const QMimeData* Data, std::vector<std::string>& Paths) const {
  if (FRunning || Data == nullptr || !Data->hasUrls()) return false;
  Paths.clear();
  for (const QUrl& url : Data->urls()) {
    if (!url.isLocalFile()) return false;
    Paths.push_back(PathBytes(url.toLocalFile()));
  }
  return !Paths.empty();
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event) {
  std::vector<std::string> paths;
  if (DroppedFiles(Event->mimeData(), paths)) Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event) {
  std::vector<std::string> paths;
  if (!DroppedFiles(Event->mimeData(), paths)) return;
  Event->acceptProposedAction();
  // The drop is answered first, so the file manager is not kept waiting for
  // the import or the message.
  if (!FSession.Drop(paths)) {
    const QString why = CoreText(FSession.Message());
    QTimer::singleShot(0, this, [this, why] { FDialogs->ShowError(this, why); });
    return;
  }
  ShowListNote(*ui->InputList, FSession.InputNote());
  QTimer::singleShot(0, this, &TForm1::ReadForChosenBand);
}

void TForm1::closeEvent(QCloseEvent* Event) {
  if (!FRunning) {
    FCloseRequested = false;
    Event->accept();
    return;
  }
  // A command is letting events run inside its loop. Press its Cancel so it
  // stops at its next look, and close once it has returned.
  FCloseRequested = true;
  if (FProgress != nullptr) FProgress->CancelBtnClick();
  Event->ignore();
}

}  // namespace vorantis
