// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QDirIterator>

namespace vorantis {

QIcon ProgramIcon() {
  // The PNG sizes that are also installed into the hicolor icon theme,
  // rendered from vorantis.svg, so no SVG support is needed at run time.
  QIcon icon;
  QDirIterator pictures(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files);
  while (pictures.hasNext()) icon.addFile(pictures.next());
  return icon;
}

}  // namespace vorantis
