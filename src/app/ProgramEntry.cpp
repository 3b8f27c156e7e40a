// SPDX-License-Identifier: GPL-3.0-or-later
// vorantis: the desktop program. It reads its command line (a band to choose
// and a log to import at start, both optional), shows the main window and
// runs until the window is closed. Nothing is saved.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>

#include "CommandLine.h"
#include "DesignFont.h"
#include "Main.h"
#include "ProgramIcon.h"
#include "ReadableStyle.h"

namespace {

constexpr int kUsageError = 2;

void NameTheProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("vorantis"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VORANTIS_VERSION));
}

int UsageError(const QString& Text) {
  std::fprintf(stderr, "vorantis: %s\nTry 'vorantis --help' for more information.\n",
               qPrintable(Text));
  return kUsageError;
}

// Everything on the command line that needs no display is answered before
// the window system is opened: the help and version texts, and mistakes,
// which end with status 2 even where no display can be reached. Returns
// false when the program goes on to open its window (--help-all lists Qt's
// own options, which only the application object knows).
bool AnsweredWithoutDisplay(int& argc, char** argv, int& ExitCode) {
  QCoreApplication app(argc, argv);
  NameTheProgram();
  // --version adds the copyright and the licence to the version.
  QCoreApplication::setApplicationVersion(vorantis::VersionText(QStringLiteral(VORANTIS_VERSION)));
  QCommandLineParser parser;
  vorantis::DescribeCommandLine(parser);
  if (!parser.parse(vorantis::WithoutQtOptions(QCoreApplication::arguments()))) {
    ExitCode = UsageError(parser.errorText());
    return true;
  }
  if (parser.isSet(QStringLiteral("help-all"))) return false;
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);  // ends the program
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  const vorantis::StartRequest request = vorantis::ReadStartRequest(parser);
  if (!request.Error.isEmpty()) {
    ExitCode = UsageError(request.Error);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  {
    int exitCode = 0;
    if (AnsweredWithoutDisplay(argc, argv, exitCode)) return exitCode;
  }

  // Qt takes its own options (-style, -platform, ...) out of argv here.
  QApplication app(argc, argv);
  NameTheProgram();
  QGuiApplication::setDesktopFileName(QStringLiteral("vorantis"));
  QApplication::setWindowIcon(vorantis::ProgramIcon());
  // The desktop's style (or the one -style named), its unticked radio
  // indicators made readable in dark colour schemes.
  QApplication::setStyle(
      new vorantis::ReadableStyle(QStyleFactory::create(QApplication::style()->name())));

  QCommandLineParser parser;
  vorantis::DescribeCommandLine(parser);
  if (!parser.parse(QCoreApplication::arguments())) return UsageError(parser.errorText());
  // --help-all lists Qt's options too, which only the application object knows.
  parser.process(app);
  const vorantis::StartRequest request = vorantis::ReadStartRequest(parser);
  if (!request.Error.isEmpty()) return UsageError(request.Error);

  vorantis::TForm1 form;
  if (request.Band >= 0) form.ChooseBand(request.Band);
  // At a large desktop font the scaled window may not fit where the design
  // puts it, nor on the screen at all.
  vorantis::KeepOnScreen(form);
  form.show();
  if (!request.File.isEmpty()) form.OpenAtStart(request.File);
  return app.exec();
}
