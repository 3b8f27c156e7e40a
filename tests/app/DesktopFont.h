// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the application's font to a desktop font size for the length of a
// test, as a desktop with a larger or smaller font setting would.
#pragma once

#include <QApplication>
#include <QFont>

class DesktopFontSize {
 public:
  explicit DesktopFontSize(int PointSize) : FSaved(QApplication::font()) {
    QFont font = FSaved;
    font.setPointSize(PointSize);
    QApplication::setFont(font);
  }
  ~DesktopFontSize() { QApplication::setFont(FSaved); }
  DesktopFontSize(const DesktopFontSize&) = delete;
  DesktopFontSize& operator=(const DesktopFontSize&) = delete;

 private:
  QFont FSaved;
};
