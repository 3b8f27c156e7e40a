// vorantis: the desktop program. It shows the main window and runs until the
// window is closed; it reads no arguments or settings and writes nothing.
#include "Main.h"

#include <QApplication>

int main(int argc, char** argv) {
  // Only the program's name is handed on, so not even Qt's own options are
  // read from the command line.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Vorantis"));
  QGuiApplication::setDesktopFileName(QStringLiteral("vorantis"));

  vorantis::TForm1 form;
  form.show();
  return app.exec();
}
