// SPDX-License-Identifier: GPL-3.0-or-later
// The windows keep the fixed layout of their design, which was made for one
// font: "MS Sans Serif" 8 pt (11 px) in the main window, "Arial" 13 px in
// the progress dialog. A desktop whose font is larger than that (an operator
// who set large text for his eyes) gets the whole layout scaled by the ratio
// of the two fonts' heights, font and controls alike, so nothing overlaps or
// is cut; a desktop font no larger leaves the design as it is.
//
// Where the design's family is missing, or is a bitmap font in which the
// captions do not fit, the desktop's family takes its place at the (scaled)
// design size, and is made smaller, a pixel at a time, until every caption
// fits its control and whatever else the window has to show in full fits
// too.
//
// A window so scaled may no longer fit where its design places it, or on a
// small screen at all: it is kept wholly on its screen, shrunk where it must
// be, its form scrolling.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace vorantis {

// How many times larger than a design font of PixelSize the desktop's font
// is (their heights in pixels), never less than 1.
double DesktopScale(int PixelSize);

// Size scaled by Scale, and Rect with its edges scaled, so that controls that
// meet or keep a gap in the design still do.
QSize Scaled(const QSize& Size, double Scale);
QRect Scaled(const QRect& Rect, double Scale);

// Scales what Window's design fixes by Scale: the place and size of every
// control it places by hand, and every minimum size.
void ScaleLayout(QWidget& Window, double Scale);

// Gives Window the font Family at PixelSize, or the desktop's family at that
// size when Family is not installed, shrunk as far as needed for its
// captions to fit their controls and for AlsoFits (if given) to hold.
void UseDesignFont(QWidget& Window, const QString& Family, int PixelSize,
                   const std::function<bool()>& AlsoFits = {});

// Where a window of fixed size, framed by Frame, goes on a screen whose free
// area is Area: as large as its design (Design, the size without the frame)
// where the area holds that, smaller otherwise (its contents then scroll),
// at Place (the frame's top left) where the whole frame is inside the area,
// otherwise moved in from the edges it would cross. Returns the window's
// geometry, frame excluded.
QRect PlaceWithin(const QRect& Area, const QMargins& Frame, const QSize& Design,
                  const QPoint& Place);

// Keeps Window, a window of fixed size placed where its design puts it,
// wholly on the screen it opens on (see PlaceWithin): when it is shown, and
// again when the window system has put its frame round it. The window
// system's frame is only known then, so until it is a guess stands for it.
void KeepOnScreen(QWidget& Window);

// Whether every caption of Window's buttons, radio buttons and group boxes
// fits the control in Window's current fonts.
bool CaptionsFit(const QWidget& Window);

}  // namespace vorantis
