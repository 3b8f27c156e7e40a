// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's style with one change for dark colour schemes: an unticked
// radio button's indicator gets a ring in a colour between the text's and
// the window's, where styles such as Fusion draw it dark on dark and it is
// hardly seen. Light schemes keep the style's own look.
#pragma once

#include <QProxyStyle>

namespace vorantis {

class ReadableStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Wraps Base (owned; the application's default style when null).
  explicit ReadableStyle(QStyle* Base = nullptr);

  void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget = nullptr) const override;
};

// Whether Palette is a dark scheme: text lighter than the window behind it.
bool IsDarkScheme(const QPalette& Palette);

}  // namespace vorantis
