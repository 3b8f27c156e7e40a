// SPDX-License-Identifier: GPL-3.0-or-later
// The windows keep the fixed control sizes of their design, which were made
// for one font: "MS Sans Serif" 8 pt (11 px) in the main window, "Arial"
// 13 px in the progress dialog. Where that font is missing, or is a bitmap
// font in which the captions do not fit, the desktop's family takes its
// place at the design's pixel size, whatever size the desktop asks for (an
// 11 pt desktop font would cut captions and calls), and is made smaller, a
// pixel at a time, until every caption fits its control and whatever else
// the window has to show in full fits too.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorantis {

// Gives Window the font Family at PixelSize, or the desktop's family at that
// size when Family is not installed, shrunk as far as needed for its
// captions to fit their controls and for AlsoFits (if given) to hold.
void UseDesignFont(QWidget& Window, const QString& Family, int PixelSize,
                   const std::function<bool()>& AlsoFits = {});

// Whether every caption of Window's buttons, radio buttons and group boxes
// fits the control in Window's current fonts.
bool CaptionsFit(const QWidget& Window);

}  // namespace vorantis
