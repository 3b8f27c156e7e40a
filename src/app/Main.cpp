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

// The name of a log without its .gz, if it has one.
QString WithoutGzip(const QString& Name) {
  return Name.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive) ? Name.chopped(3) : Name;
}

// A real special-event call of ten characters, of average width.
const QString kTenCharacterCall = QStringLiteral("OP20FENIKS");

// The design's font: "MS Sans Serif" 8 pt, 11 pixels high.
constexpr int kDesignPixelSize = 11;

const QString kSaveAsName = QStringLiteral("SaveAsAction");

// SearchBox's caption (and the results list's name) until the first search.
const QString kNoSearchCaption = QStringLiteral("Search Results");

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

QString Latin1(std::string_view Text) {
  return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

}  // namespace

// Marks a command as running for its whole length: the seven buttons and the
// band choice are disabled, so that nothing the command lets run (the
// progress dialog processes events) can start a second command that would
// change the lists under the first. Everything is restored on every way out.
class TForm1::CommandScope {
 public:
  CommandScope(TForm1& Form, TProgress* Progress) : FForm(Form) {
    // A focused button that is disabled hands its focus on down the tab
    // order, which would scroll the window to Memo1; keep the focus still.
    // The window's focus widget counts even while another window is active.
    QWidget* focus = Form.focusWidget();
    if (focus != nullptr && !focus->inherits("QAbstractItemView") &&
        !focus->inherits("QPlainTextEdit")) {
      FFocus = focus;
      focus->clearFocus();
    }
    Form.FRunning = true;
    Form.FProgress = Progress;
    Form.SetCommandsEnabled(false);
    // Tab then only moves between the two lists, and the view stays put.
    FMemoFocus = Form.ui->Memo1->focusPolicy();
    Form.ui->Memo1->setFocusPolicy(Qt::NoFocus);
    Form.ui->FormScroller->SetFollowsFocus(false);
  }
  ~CommandScope() {
    FForm.FProgress = nullptr;
    FForm.FRunning = false;
    FForm.SetCommandsEnabled(true);
    FForm.ui->Memo1->setFocusPolicy(FMemoFocus);
    FForm.ui->FormScroller->SetFollowsFocus(true);
    if (FFocus != nullptr && FFocus->isEnabled()) FFocus->setFocus(Qt::OtherFocusReason);
    // The operator closed the window while the command ran; now it can go.
    if (FForm.FCloseRequested) QTimer::singleShot(0, &FForm, &QWidget::close);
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
      FResultLines(new LineListModel(this)) {
  ui->setupUi(this);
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
  connect(FBands, &QButtonGroup::idToggled, this, [this](int, bool Checked) {
    UpdateBandTabStop();
    // A log waiting for a band is imported, and an imported log is read
    // again for the new band; the click has to end first.
    if (Checked) QTimer::singleShot(0, this, &TForm1::ImportForChosenBand);
  });

  // A log dropped anywhere on the window is imported; the lists and Memo1
  // leave drops to the window.
  setAcceptDrops(true);
  for (QWidget* control : {static_cast<QWidget*>(ui->InputList), static_cast<QWidget*>(ui->Results),
                           static_cast<QWidget*>(ui->Memo1)})
    control->setAcceptDrops(false);

  ShowLines(*ui->InputList, *FInputLines);
  ShowLines(*ui->Results, *FResultLines);
  AddSaveAs(*ui->InputList, [this] { SaveListAs(*FInputLines, SuggestedFileName({})); });
  AddSaveAs(*ui->Results, [this] {
    // "Results for Pairs" lists pairs; before any search there is no name.
    const QString title = ui->SearchBox->title();
    const QString found = QStringLiteral("Results for ");
    SaveListAs(*FResultLines,
               SuggestedFileName(title.startsWith(found) ? title.mid(found.size())
                                                         : QStringLiteral("results")));
  });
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
  if (BandIndex() >= 0) {
    QTimer::singleShot(0, this, [this, Path] { ImportFile(Path); });
    return;
  }
  WaitForBand(Path);
}

// The list names the log until a band is chosen. A log imported before stays
// in the lists meanwhile, but is no longer read again on a band change.
void TForm1::WaitForBand(const QString& Path) {
  FPendingFile = Path;
  FLogLoaded = false;
  ui->InputList->ShowNote(
      PendingNote(FileNameOf(QFile::encodeName(Path).toStdString())).Placeholder, {});
}

void TForm1::ImportForChosenBand() {
  if (FRunning || BandIndex() < 0) return;
  if (!FPendingFile.isEmpty()) {
    ImportFile(std::exchange(FPendingFile, QString()));
    return;
  }
  // The lists always hold the chosen band's calls of the imported log.
  if (FLogLoaded && ChosenBandName() != FImportedBand) ImportFile(FImportedLog);
}

QString TForm1::ChosenBandName() const {
  if (BandIndex() < 0) return {};
  const std::string_view band = kBandChoices[static_cast<std::size_t>(BandIndex())];
  return Latin1(band);
}

void TForm1::ImportFile(const QString& Path) {
  if (!ReadyToImport()) return;
  RunGuarded([this, &Path] { RunImport(Path); });
}

// An import needs a band, and no command running.
bool TForm1::ReadyToImport() {
  if (FRunning) return false;
  if (BandIndex() < 0) {
    FDialogs->ShowError(this, tr("No band selected"));
    return false;
  }
  return true;
}

int TForm1::BandIndex() const {
  return FBands->checkedId();
}

void TForm1::SetCommandsEnabled(bool Enabled) {
  for (QWidget* command :
       {static_cast<QWidget*>(ui->BandSelect), static_cast<QWidget*>(ui->Button3),
        static_cast<QWidget*>(ui->Button4), static_cast<QWidget*>(ui->Button5),
        static_cast<QWidget*>(ui->Button6), static_cast<QWidget*>(ui->Button7),
        static_cast<QWidget*>(ui->Button8), static_cast<QWidget*>(ui->RoyalFlushBtn)})
    command->setEnabled(Enabled);
  // The lists change under a running command: they are saved once it ends.
  for (QAction* saveAs : findChildren<QAction*>(kSaveAsName)) saveAs->setEnabled(Enabled);
}

void TForm1::Button3Click() {
  if (ReadyToImport()) ImportAdif();
}

void TForm1::ImportAdif() {
  const std::optional<QString> chosen =
      FDialogs->AskOpenFile(this, tr("Open ADIF File"), kAdifFilter, FLogFolder);
  if (!chosen) return;
  RunImport(*chosen);
}

// The lines of a search are entry numbers of the index: they go before the
// index they point into does, whatever the import then gives.
void TForm1::ForgetResults() {
  FResultLines->Clear();
  ui->SearchBox->setTitle(kNoSearchCaption);
  ui->Results->setAccessibleName(kNoSearchCaption);
  ui->Results->ShowNote({}, {});
}

void TForm1::RunImport(const QString& Path) {
  ForgetResults();
  FLogLoaded = false;
  FPendingFile.clear();
  const std::string path = QFile::encodeName(Path).toStdString();
  const QString band = ChosenBandName();
  // The next Open dialog starts where this log is, even if it is gone.
  FLogFolder = QFileInfo(Path).absolutePath();
  FImportedLog = Path;
  FImportedBand = band;
  ImportResult imported;
  {
    TProgress progress(this);
    CommandScope scope(*this, &progress);
    FInputLines->Clear();
    FIndex.Clear();
    imported = ImportAdifFile(path, BandChoiceCode(BandIndex()), progress);
    // A cancelled import, like an unreadable file, leaves the lists empty.
    if (imported.Status == ImportStatus::Done) {
      FInputLines->SetLines(std::move(imported.InputList));
      FIndex = std::move(imported.Index);
      FLogLoaded = true;
    }
  }
  const ListNote note = ImportNote(FileNameOf(path), band.toStdString(), imported);
  ui->InputList->ShowNote(note.Placeholder, note.ToolTip);
  // Shown over the window as it is again, commands enabled.
  if (imported.Status == ImportStatus::Unreadable || imported.Status == ImportStatus::NotAdif ||
      imported.Status == ImportStatus::Adx)
    FDialogs->ShowError(this,
                        QString::fromLocal8Bit(NotImportedMessage(FileNameOf(path), imported)));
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
  // Only the pair and royal-flush searches start the dialog; for the others
  // it stays hidden.
  TProgress progress(this);
  CommandScope scope(*this, &progress);
  const QString caption = Latin1(InfoOf(Search).Caption);
  ui->SearchBox->setTitle(caption);
  ui->Results->setAccessibleName(caption);
  FResultLines->Clear();

  CompactResults found;
  const bool completed = RunHandSearch(Search, FIndex, FInputLines->Count(), progress, found);
  progress.hide();
  const ListNote note = FLogLoaded ? SearchNote(Search, FInputLines->Count(), found, !completed)
                                   : NothingToSearchNote();
  ui->Results->ShowNote(note.Placeholder, note.ToolTip);
  if (!found.Trace().empty()) {
    QStringList trace;
    trace.reserve(static_cast<qsizetype>(found.Trace().size()));
    for (const std::string& line : found.Trace()) trace.append(LogText(line));
    ui->Memo1->appendPlainText(trace.join(QLatin1Char('\n')));
  }
  // A cancelled search keeps the complete groups it wrote before it stopped.
  FResultLines->SetResults(FIndex, std::move(found));
}

// "log-40M.txt" for the calls of log.adi on 40M, "log-40M-Pairs.txt" for the
// pairs found among them, in the log's folder.
QString TForm1::SuggestedFileName(const QString& What) const {
  if (FImportedLog.isEmpty()) return (What.isEmpty() ? QStringLiteral("calls") : What) + ".txt";
  const QFileInfo log(WithoutGzip(FImportedLog));
  QStringList parts{log.completeBaseName(), FImportedBand};
  if (!What.isEmpty()) parts.append(What);
  return log.dir().filePath(parts.join(QLatin1Char('-')).replace(' ', '-') + ".txt");
}

void TForm1::SaveListAs(const LineListModel& Lines, const QString& Suggested) {
  if (FRunning) return;
  const std::optional<QString> chosen = FDialogs->AskSaveFile(this, tr("Save As"), Suggested);
  if (!chosen) return;
  if (const std::optional<QString> error = SaveLines(*chosen, Lines))
    FDialogs->ShowError(this, *error);
}

bool TForm1::IsDroppedLog(const QMimeData* Data, QString& Path) const {
  if (FRunning || Data == nullptr || !Data->hasUrls()) return false;
  const QList<QUrl> urls = Data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return false;
  Path = urls.front().toLocalFile();
  const QString suffix = QFileInfo(WithoutGzip(Path)).suffix();
  return suffix.compare(QLatin1String("adi"), Qt::CaseInsensitive) == 0 ||
         suffix.compare(QLatin1String("adif"), Qt::CaseInsensitive) == 0;
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event) {
  QString path;
  if (IsDroppedLog(Event->mimeData(), path)) Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event) {
  QString path;
  if (!IsDroppedLog(Event->mimeData(), path)) return;
  Event->acceptProposedAction();
  // Without a band the log waits for one, as a log named at start does.
  if (BandIndex() < 0) {
    WaitForBand(path);
    return;
  }
  // The drop is answered first, so the file manager is not kept waiting for
  // the import.
  QTimer::singleShot(0, this, [this, path] { ImportFile(path); });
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
