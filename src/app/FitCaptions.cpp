#include "FitCaptions.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyle>

namespace vorantis {
namespace {

constexpr qreal kSmallestPointSize = 6.0;
constexpr int kSmallestPixelSize = 8;

// The width the style asks for around Button's caption in Font, as
// QPushButton::sizeHint lays it out (without the style's minimum width).
int NeededWidth(const QPushButton& Button, const QFont& Font) {
  int width = QFontMetrics(Font).horizontalAdvance(Button.text());
  if (!Button.icon().isNull()) width += Button.iconSize().width() + 4;
  const QStyle* style = Button.style();
  width += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &Button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Button);
  return width;
}

bool AllFit(const QList<QPushButton*>& Buttons, const QFont& Font) {
  for (const QPushButton* button : Buttons)
    if (NeededWidth(*button, Font) > button->width()) return false;
  return true;
}

// One step smaller, or false when the font is as small as it may get.
bool Shrink(QFont& Font) {
  if (Font.pointSizeF() > 0) {
    if (Font.pointSizeF() - 0.5 < kSmallestPointSize) return false;
    Font.setPointSizeF(Font.pointSizeF() - 0.5);
  } else {
    if (Font.pixelSize() - 1 < kSmallestPixelSize) return false;
    Font.setPixelSize(Font.pixelSize() - 1);
  }
  return true;
}

// A bitmap font, such as Windows' own "MS Sans Serif", comes in a few sizes
// only: asking it for a smaller one changes nothing.
bool Scalable(const QFont& Font) {
  const QFontInfo used(Font);
  return QFontDatabase::isSmoothlyScalable(used.family(), used.styleName());
}

// The desktop's font at the size Font asks for.
QFont DesktopFontLike(const QFont& Font) {
  QFont desktop = QGuiApplication::font();
  if (Font.pixelSize() > 0)
    desktop.setPixelSize(Font.pixelSize());
  else
    desktop.setPointSizeF(Font.pointSizeF());
  return desktop;
}

}  // namespace

void FitCaptions(const QList<QPushButton*>& Buttons) {
  if (Buttons.isEmpty()) return;
  const QFont original = Buttons.front()->font();
  QFont font = original;
  if (!AllFit(Buttons, font) && !Scalable(font)) font = DesktopFontLike(font);
  while (!AllFit(Buttons, font) && Shrink(font)) {
  }
  if (font == original) return;
  for (QPushButton* button : Buttons) button->setFont(font);
}

}  // namespace vorantis
