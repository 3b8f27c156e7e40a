// vorantis: the desktop program. It shows the main window and runs until the
// window is closed. Nothing is saved.
#include <QApplication>

#include "Main.h"
#include "ProgramIcon.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vorantis"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VORANTIS_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("vorantis"));
  QApplication::setWindowIcon(vorantis::ProgramIcon());

  vorantis::TForm1 form;
  form.show();
  return app.exec();
}
