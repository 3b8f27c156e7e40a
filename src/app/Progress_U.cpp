// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress_U.h"

#include <QCoreApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <limits>

#include "DesignFont.h"
#include "ui_Progress_U.h"

namespace vorantis {
namespace {

int BarValue(std::size_t Steps) {
  return static_cast<int>(std::min<std::size_t>(Steps, std::numeric_limits<int>::max()));
}

// A frame of a 60 Hz display: a bar painted more often shows nothing more.
constexpr int kFrameMs = 16;

// The style's Cancel glyph, looked up once per style: finding it in the
// desktop's icon theme takes longer than the rest of the dialog's making.
QIcon CancelIcon(QStyle& Style) {
  static constexpr char kKept[] = "vorantisCancelIcon";
  const QVariant kept = Style.property(kKept);
  if (kept.isValid()) return kept.value<QIcon>();
  const QIcon icon = Style.standardIcon(QStyle::SP_DialogCancelButton);
  Style.setProperty(kKept, QVariant::fromValue(icon));
  return icon;
}

}  // namespace

TProgress::TProgress(QWidget* Parent) : QDialog(Parent), ui(std::make_unique<Ui::TProgress>()) {
  ui->setupUi(this);
  // A title bar without a close box, above every other window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  // The design's "Arial" is 13 pixels high; a larger desktop font grows the
  // dialog with it.
  constexpr int kDesignPixelSize = 13;
  const double scale = DesktopScale(kDesignPixelSize);
  ScaleLayout(*this, scale);
  setFixedSize(Scaled(size(), scale));
  ui->CancelBtn->setIcon(CancelIcon(*style()));
  ui->CancelBtn->setIconSize(Scaled(ui->CancelBtn->iconSize(), scale));
  UseDesignFont(*this, QStringLiteral("Arial"), qRound(kDesignPixelSize * scale),
                [this] { return ui->Label1->fontMetrics().height() <= ui->Label1->height(); });
  connect(ui->CancelBtn, &QPushButton::clicked, this, &TProgress::CancelBtnClick);
  FFrameEnd.setSingleShot(true);
  connect(&FFrameEnd, &QTimer::timeout, this, &TProgress::LetBarPaint);
}

TProgress::~TProgress() = default;

void TProgress::OnStart(const std::string& Caption) {
  FWaiting = false;
  LetBarPaint();  // Start paints the whole dialog at once
  ui->CancelBtn->setVisible(Cancellable());
  // A bar of maximum 0 would turn into a busy indicator; an empty run shows an
  // empty bar instead.
  ui->ProgressBar->setMaximum(std::max(1, BarValue(Total())));
  ui->ProgressBar->setValue(0);
  // The captions name the log file; file names are in the system's encoding.
  FCaption = QString::fromLocal8Bit(Caption.data(), static_cast<qsizetype>(Caption.size()));
  ShowCaption(FCaption);
  if (!isVisible()) CentreOnScreen();
  show();
  repaint();
}

// A name too long for the dialog loses its middle, so that both the kind of
// work and the file's extension stay in sight; the whole caption is the
// label's tool tip.
void TProgress::ShowCaption(const QString& Caption) {
  ui->Label1->setText(
      ui->Label1->fontMetrics().elidedText(Caption, Qt::ElideMiddle, ui->Label1->width()));
  ui->Label1->setToolTip(Caption);
  // A screen reader announces the bar by what it measures.
  ui->ProgressBar->setAccessibleName(Caption);
}

void TProgress::OnRedraw() {
  if (FWaiting) EndWaiting();
  ShowPosition();
  QCoreApplication::processEvents();
}

// Within a frame of the last paint the bar takes the position unpainted
// (its updates held), and the frame's end paints it.
void TProgress::ShowPosition() {
  if (!FBarPainted.isValid() || FBarPainted.hasExpired(kFrameMs)) {
    LetBarPaint();
  } else {
    ui->ProgressBar->setUpdatesEnabled(false);
    if (!FFrameEnd.isActive()) FFrameEnd.start(static_cast<int>(kFrameMs - FBarPainted.elapsed()));
  }
  ui->ProgressBar->setValue(BarValue(Position()));
}

// The bar's updates no longer held (which paints it), a new frame begins.
void TProgress::LetBarPaint() {
  FFrameEnd.stop();
  ui->ProgressBar->setUpdatesEnabled(true);
  FBarPainted.start();
}

// The phase's captions end with the log's name ("Analyzing ADIF data:
// NAME"): the note of the wait names the log too.
void TProgress::Waiting() {
  if (!FWaiting) {
    FWaiting = true;
    const QString name = FCaption.section(QStringLiteral(": "), 1);
    ShowCaption(name.isEmpty() ? tr("Waiting for data") : tr("Waiting for data: %1").arg(name));
    ui->ProgressBar->setRange(0, 0);  // busy: nothing is counted yet
  }
  QCoreApplication::processEvents();
}

void TProgress::EndWaiting() {
  FWaiting = false;
  ShowCaption(FCaption);
  ui->ProgressBar->setRange(0, std::max(1, BarValue(Total())));
}

void TProgress::RunPendingEvents() {
  QCoreApplication::processEvents();
}

void TProgress::reject() {
  if (ui->CancelBtn->isVisible() && ui->CancelBtn->isEnabled()) ui->CancelBtn->click();
}

void TProgress::CentreOnScreen() {
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace vorantis
