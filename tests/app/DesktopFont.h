// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the application's font to a desktop font size for the length of a
// test, as a desktop with a larger or smaller font setting would.
#pragma once

#include <QApplication>
#include <QFont>

class DesktopFontSize {
 public:
  enum Unit { Points, Pixels };
  explicit DesktopFontSize(int Size, Unit In = Points) : FSaved(QApplication::font()) {
    QFont font = FSaved;
    if (In == Points)
      font.setPointSize(Size);
    else
      font.setPixelSize(Size);
    QApplication::setFont(font);
  }
  ~DesktopFontSize() { QApplication::setFont(FSaved); }
  DesktopFontSize(const DesktopFontSize&) = delete;
  DesktopFontSize& operator=(const DesktopFontSize&) = delete;

 private:
  QFont FSaved;
};
