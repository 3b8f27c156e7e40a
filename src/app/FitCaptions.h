// The windows keep the fixed control sizes of their design, which were made
// for "MS Sans Serif" 8 pt. Where the desktop's font is wider, a caption such
// as "Find Straight Flushes" would be cut off; the buttons then get the
// desktop's font at the largest size at which every caption fits. So do they
// where the design's font is there but as a bitmap font wider than the
// design's (Wine's "MS Sans Serif", or any at a high screen scale).
#pragma once

#include <QList>

class QPushButton;

namespace vorantis {

// Gives Buttons one font, their own shrunk just enough (if at all) for every
// caption, with its icon, to fit its button.
void FitCaptions(const QList<QPushButton*>& Buttons);

}  // namespace vorantis
