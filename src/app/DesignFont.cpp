// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFont.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>

namespace vorantis {
namespace {

// Smaller than this, calls stop being readable; a caption that still does
// not fit is cut rather than made unreadable.
constexpr int kSmallestPixelSize = 8;

// The width the style asks for around Button's caption, as
// QPushButton::sizeHint lays it out (without the style's minimum width).
bool CaptionFits(const QPushButton& Button) {
  int width = Button.fontMetrics().horizontalAdvance(Button.text());
  if (!Button.icon().isNull()) width += Button.iconSize().width() + 4;
  const QStyle* style = Button.style();
  width += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &Button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Button);
  return width <= Button.width();
}

bool TitleFits(const QGroupBox& Box) {
  if (Box.title().isEmpty()) return true;
  QStyleOptionGroupBox option;
  option.initFrom(&Box);
  option.text = Box.title();
  option.textAlignment = Box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  if (Box.isFlat()) option.features |= QStyleOptionFrame::Flat;
  const QRect label =
      Box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &Box);
  return label.left() >= 0 && label.right() < Box.width() &&
         Box.fontMetrics().horizontalAdvance(Box.title()) <= label.width();
}

// A bitmap font, such as Windows' own "MS Sans Serif", comes in a few sizes
// only: asking it for a smaller one changes nothing.
bool Scalable(const QFont& Font) {
  const QFontInfo used(Font);
  return QFontDatabase::isSmoothlyScalable(used.family(), used.styleName());
}

// The frame of a window the window system has not framed yet, as a title
// bar of two lines of the window's font and thin borders: a guess, put
// right as soon as the real frame is known.
QMargins GuessedFrame(const QWidget& Window) {
  const int border = 4;
  return {border, 2 * Window.fontMetrics().height(), border, border};
}

// The frame round Window; empty while it has none, or while the window
// system has not told its size (the frame then seems not to hold the
// window).
QMargins FrameOf(const QWidget& Window) {
  const QRect outer = Window.frameGeometry();
  const QRect inner = Window.geometry();
  if (!outer.contains(inner)) return {};
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Places its window as KeepOnScreen says: when shown, and at every move the
// window system makes until the window has its frame. The operator's own
// moves later are left alone.
class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget& Window)
      : QObject(&Window), FWindow(Window), FDesign(Window.size()), FPlace(Window.pos()) {
    Window.installEventFilter(this);
  }

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const bool due = Event->type() == QEvent::Show || (Event->type() == QEvent::Move && !FFramed);
    if (Watched == &FWindow && due && !FPlacing) Place();
    return false;
  }

  void Place() {
    const QScreen* screen = FWindow.screen();
    if (screen == nullptr) return;
    const QMargins real = FrameOf(FWindow);
    FFramed = !real.isNull();
    const QMargins frame = FFramed ? real : GuessedFrame(FWindow);
    const QRect inside = PlaceWithin(screen->availableGeometry(), frame, FDesign, FPlace);
    FPlacing = true;
    FWindow.setFixedSize(inside.size());
    // A window's position is its frame's.
    FWindow.move(inside.topLeft() - QPoint(frame.left(), frame.top()));
    FPlacing = false;
  }

 private:
  QWidget& FWindow;
  QSize FDesign;
  QPoint FPlace;
  bool FFramed = false;
  bool FPlacing = false;
};

}  // namespace

QRect PlaceWithin(const QRect& Area, const QMargins& Frame, const QSize& Design,
                  const QPoint& Place) {
  const QSize size = Design.boundedTo(Area.size().shrunkBy(Frame)).expandedTo(QSize(1, 1));
  const QSize framed = size.grownBy(Frame);
  const int left = std::max(Area.left(), std::min(Place.x(), Area.right() + 1 - framed.width()));
  const int top = std::max(Area.top(), std::min(Place.y(), Area.bottom() + 1 - framed.height()));
  return {QPoint(left + Frame.left(), top + Frame.top()), size};
}

void KeepOnScreen(QWidget& Window) {
  auto* keeper = new ScreenKeeper(Window);
  if (Window.isVisible()) keeper->Place();
}

double DesktopScale(int PixelSize) {
  const QFont desktop = QApplication::font();
  double height = desktop.pixelSize();
  if (height <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    height =
        desktop.pointSizeF() * (screen != nullptr ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
  }
  return std::max(1.0, height / PixelSize);
}

QSize Scaled(const QSize& Size, double Scale) {
  return {qRound(Size.width() * Scale), qRound(Size.height() * Scale)};
}

QRect Scaled(const QRect& Rect, double Scale) {
  const int left = qRound(Rect.x() * Scale);
  const int top = qRound(Rect.y() * Scale);
  return {left, top, qRound((Rect.x() + Rect.width()) * Scale) - left,
          qRound((Rect.y() + Rect.height()) * Scale) - top};
}

void ScaleLayout(QWidget& Window, double Scale) {
  if (Scale == 1.0) return;
  for (QWidget* control : Window.findChildren<QWidget*>()) {
    // The parts a control makes of itself (scroll bars, viewports) follow it.
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || control->isWindow()) continue;
    if (!control->minimumSize().isNull())
      control->setMinimumSize(Scaled(control->minimumSize(), Scale));
    const QWidget* parent = control->parentWidget();
    if (parent != nullptr && parent->layout() == nullptr)
      control->setGeometry(Scaled(control->geometry(), Scale));
  }
}

bool CaptionsFit(const QWidget& Window) {
  for (const QPushButton* button : Window.findChildren<QPushButton*>())
    if (!CaptionFits(*button)) return false;
  for (const QRadioButton* item : Window.findChildren<QRadioButton*>())
    if (item->sizeHint().width() > item->width()) return false;
  for (const QGroupBox* box : Window.findChildren<QGroupBox*>())
    if (!TitleFits(*box)) return false;
  return true;
}

void UseDesignFont(QWidget& Window, const QString& Family, int PixelSize,
                   const std::function<bool()>& AlsoFits) {
  QFont font(QFontDatabase::families().contains(Family) ? Family : QApplication::font().family());
  font.setPixelSize(PixelSize);
  Window.setFont(font);
  const bool fits = CaptionsFit(Window) && (!AlsoFits || AlsoFits());
  // A bitmap design font that does not fit (Wine's "MS Sans Serif" is wider
  // than Windows' own) cannot be made smaller: the desktop's family takes its
  // place.
  if (!fits && !Scalable(font)) font = QFont(QApplication::font().family());
  for (int size = PixelSize;; --size) {
    font.setPixelSize(size);
    Window.setFont(font);
    if (size <= kSmallestPixelSize) return;
    if (CaptionsFit(Window) && (!AlsoFits || AlsoFits())) return;
  }
}

}  // namespace vorantis
