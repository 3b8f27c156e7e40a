// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadableStyle.h"

#include <QPainter>
#include <QPalette>
#include <QStyleOption>

namespace vorantis {
namespace {

// How far the ring lies from the window's colour towards the text's: enough
// to be seen at a glance, short of the text's own weight.
constexpr double kRingWeight = 0.55;

// Each channel is mixed on its own: Weight 0 gives From, 1 gives To. At 0.55 a channel going from
// 40 to 240 becomes 40 + 200 * 0.55 = 150. Alpha is not mixed; the result is opaque.
QColor Between(const QColor& From, const QColor& To, double Weight) {
  const auto mix = [Weight](int a, int b) { return qRound(a + (b - a) * Weight); };
  return {mix(From.red(), To.red()), mix(From.green(), To.green()), mix(From.blue(), To.blue())};
}

}  // namespace

ReadableStyle::ReadableStyle(QStyle* Base) : QProxyStyle(Base) {}

bool IsDarkScheme(const QPalette& Palette) {
  return Palette.color(QPalette::WindowText).lightness() >
         Palette.color(QPalette::Window).lightness();
}

void ReadableStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option,
                                  QPainter* Painter, const QWidget* Widget) const {
  // The wrapped style paints first, so that the ring lies on top of its indicator.
  QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
  if (Element != PE_IndicatorRadioButton || !IsDarkScheme(Option->palette)) return;
  const QPalette& colours = Option->palette;
  const QPalette::ColorGroup group =
      Option->state.testFlag(State_Enabled) ? QPalette::Active : QPalette::Disabled;
  // The painter belongs to the caller, so the pen, brush and hint set here must be undone by
  // restore().
  Painter->save();
  Painter->setRenderHint(QPainter::Antialiasing, true);
  Painter->setBrush(Qt::NoBrush);
  Painter->setPen(QPen(Between(colours.color(group, QPalette::Window),
                               colours.color(group, QPalette::WindowText), kRingWeight),
                       1.0));
  // A pen one unit wide straddles its path, so the inset of 1.5 keeps the ring between 1 and 2
  // units inside the edge.
  Painter->drawEllipse(QRectF(Option->rect).adjusted(1.5, 1.5, -1.5, -1.5));
  Painter->restore();
}

}  // namespace vorantis
