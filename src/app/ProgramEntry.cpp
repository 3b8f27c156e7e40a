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
#include <cstdlib>

#include "CommandLine.h"
#include "DesignFont.h"
#include "Main.h"
#include "ProgramIcon.h"
#include "ReadableStyle.h"
#include "Version.h"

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

// --help-all lists Qt's own options too, which only an application object
// of the widgets' kind knows. Qt's "minimal" window system, part of its GUI
// library wherever that is installed, gives one without a display; Windows,
// whose package holds its own window system's plugin alone, always has one.
[[noreturn]] void ShowHelpAll(char* Program) {
#ifdef _WIN32
  static char* arguments[] = {Program, nullptr};
  static int count = 1;
#else
  static char platform[] = "-platform";
  static char minimal[] = "minimal";
  static char* arguments[] = {Program, platform, minimal, nullptr};
  static int count = 3;
#endif
  QApplication app(count, arguments);
  NameTheProgram();
  QCommandLineParser parser;
  vorantis::DescribeCommandLine(parser);
  parser.process(QStringList{QCoreApplication::arguments().first(), QStringLiteral("--help-all")});
  std::exit(0);  // not reached: process() ends the program after the help
}

// Everything on the command line that needs no display is answered before
// the window system is opened: the help and version texts, and mistakes,
// which end with status 2 even where no display can be reached. Returns
// false when the program goes on to open its window; HelpAll is then set
// when --help-all asks for Qt's options as well.
bool AnsweredWithoutDisplay(int& argc, char** argv, int& ExitCode, bool& HelpAll) {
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
  HelpAll = parser.isSet(QStringLiteral("help-all"));
  if (HelpAll) return false;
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
    bool helpAll = false;
    if (AnsweredWithoutDisplay(argc, argv, exitCode, helpAll)) return exitCode;
    if (helpAll) ShowHelpAll(argv[0]);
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
