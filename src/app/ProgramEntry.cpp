// SPDX-License-Identifier: GPL-3.0-or-later
// vorantis: the desktop program. It reads its command line (a band to choose
// and a log to import at start, both optional), shows the main window and
// runs until the window is closed. Nothing is saved.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "CommandLine.h"
#include "Main.h"
#include "ProgramIcon.h"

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

// The help and version texts need no display: they are printed before the
// window system is opened. Returns false when the arguments ask for more.
bool PrintHelpOrVersion(int& argc, char** argv, int& ExitCode) {
  QCoreApplication app(argc, argv);
  NameTheProgram();
  QCommandLineParser parser;
  vorantis::DescribeCommandLine(parser);
  if (!parser.parse(QCoreApplication::arguments())) {
    ExitCode = UsageError(parser.errorText());
    return true;
  }
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);  // ends the program
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (vorantis::AsksForHelpOrVersion(arguments)) {
    int exitCode = 0;
    if (PrintHelpOrVersion(argc, argv, exitCode)) return exitCode;
  }

  // Qt takes its own options (-style, -platform, ...) out of argv here.
  QApplication app(argc, argv);
  NameTheProgram();
  QGuiApplication::setDesktopFileName(QStringLiteral("vorantis"));
  QApplication::setWindowIcon(vorantis::ProgramIcon());

  QCommandLineParser parser;
  vorantis::DescribeCommandLine(parser);
  if (!parser.parse(QCoreApplication::arguments())) return UsageError(parser.errorText());
  // --help-all lists Qt's options too, which only the application object knows.
  parser.process(app);
  const vorantis::StartRequest request = vorantis::ReadStartRequest(parser);
  if (!request.Error.isEmpty()) return UsageError(request.Error);

  vorantis::TForm1 form;
  if (request.Band >= 0) form.ChooseBand(request.Band);
  form.show();
  if (!request.File.isEmpty()) form.OpenAtStart(request.File);
  return app.exec();
}
