// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line: what it asks the window to do at
// start, and the program's answers to --help, --version and mistakes.
#include <QCommandLineParser>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "CommandLine.h"

using namespace vorantis;

// Tests the command line at two levels. The first test and the help test call DescribeCommandLine
// and work on the parser inside this process; the first also checks what ReadStartRequest makes of
// the arguments. The middle test starts the built program as a child process and checks its exit
// code and output, with the environment set so that a display is or is not within reach. The tests
// with a _data method get their rows from it, and the column names there must match those fetched
// in the test.
class CommandLineTest : public QObject {
  Q_OBJECT

 private:
  struct Run {
    int ExitCode;
    QString Out;
    QString Err;
  };

  // Starts the program and waits up to 20 seconds for it to end. A program that cannot be started
  // or does not end in time aborts the whole test run; one that crashes gives the exit code -1,
  // which no row expects.
  static Run RunProgram(
      const QStringList& Arguments,
      const QProcessEnvironment& Environment = QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(Environment);
    program.start(QStringLiteral(VORANTIS_PROGRAM), Arguments);
    if (!program.waitForFinished(20000)) qFatal("the program did not end");
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
  }

 private slots:
  void startRequestFromArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    const auto row = [](const char* name, QStringList arguments, int band, const char* file,
                        const char* error) {
      QTest::newRow(name) << arguments << band << QString::fromUtf8(file)
                          << QString::fromUtf8(error);
    };
    // The band column holds the index of the band: 0 for 40M, 1 for 75M or 80M, 2 for 160M, and -1
    // when none is given.
    row("nothing", {}, -1, "", "");
    row("band", {"--band", "40M"}, 0, "", "");
    row("band in lower case and file", {"--band", "75m", "log.adi"}, 1, "log.adi", "");
    row("band written with =", {"--band=160M", "log.adi"}, 2, "log.adi", "");
    row("file without band", {"log.adi"}, -1, "log.adi", "");
    // In rows with an error only the message is compared; their band and file are placeholders.
    row("unknown band", {"--band", "20M", "log.adi"}, -1, "log.adi",
        "unknown band \"20M\": choose 40M, 75M (or 80M), 160M");
    row("75 m as ADIF names it", {"--band", "80M"}, 1, "", "");
    row("80m in lower case", {"--band=80m", "log.adi"}, 1, "log.adi", "");
    row("two files", {"a.adi", "b.adi"}, -1, "", "only one FILE can be given, not 2");
    // Given twice, the band must be one band both times.
    row("band given twice in two cases", {"--band", "40M", "--band=40m"}, 0, "", "");
    // Names are compared by the band they stand for: 75M and 80m both give 1 and agree, while 40M
    // and 75M in the next row give 0 and 1 and are refused.
    row("band given by both its names", {"--band", "75M", "--band", "80m"}, 1, "", "");
    row("two bands", {"--band", "40M", "--band", "75M"}, -1, "",
        "--band given twice (\"40M\" and \"75M\"): give it once");
    // An unknown band is reported as unknown, in its first spelling, and not as given twice.
    row("unknown band given twice in two cases", {"--band", "20M", "--band", "20m"}, -1, "",
        "unknown band \"20M\": choose 40M, 75M (or 80M), 160M");
  }
  void startRequestFromArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, band);
    QFETCH(QString, file);
    QFETCH(QString, error);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // The parser takes the first entry for the program's name, so one is put in front; without it
    // the first argument of the row would be skipped. Using parse rather than process keeps a
    // mistake from ending the test program.
    QVERIFY2(parser.parse(QStringList{"vorantis"} + arguments), qPrintable(parser.errorText()));
    const StartRequest request = ReadStartRequest(parser);
    QCOMPARE(request.Error, error);
    if (!error.isEmpty()) return;
    QCOMPARE(request.Band, band);
    QCOMPARE(request.File, file);
  }

  // The texts and exit codes of the program itself. Help and version need no
  // display; a wrong command line ends with status 2 and a message on
  // standard error.
  void programAnswersTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // This text ends with a newline, which makes the test compare the whole output with it. The
    // help rows give only a fragment without one, which must merely occur in the output.
    const QString version =
        QStringLiteral("vorantis " VORANTIS_VERSION
                       "\n"
                       "Copyright (C) 2026 the Vorantis authors.\n"
                       "License GPL-3.0-or-later: GNU GPL version 3 or later "
                       "<https://gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n");
    // -V and --version as vorantis-cli has them; -v as Qt has it.
    for (const char* option : {"--version", "-V", "-v"})
      QTest::newRow(option) << QStringList{option} << false << 0 << version << "";
    for (const char* option : {"--help", "-h"})
      QTest::newRow(option) << QStringList{option} << false << 0 << "vorantis [options] [FILE]"
                            << "";
    // Qt's options are listed with or without a display.
    for (const bool display : {true, false})
      QTest::newRow(display ? "--help-all with a display" : "--help-all without a display")
          << QStringList{"--help-all"} << display << 0 << "--platform"
          << "";
    // A mistake is reported whether or not a display can be reached, also
    // beside Qt's own options.
    for (const bool display : {true, false}) {
      // The suffix keeps the row names of the two rounds apart.
      const char* const where = display ? " with a display" : " without a display";
      QTest::newRow(qPrintable(QStringLiteral("unknown band") + where))
          << QStringList{"--band", "20M", "log.adi"} << display << 2 << ""
          << "vorantis: unknown band \"20M\": choose 40M, 75M (or 80M), 160M\n";
      // The message must be about the band, so the Qt options in front of it, one of them with a
      // separate value, must not be reported as unknown.
      QTest::newRow(qPrintable(QStringLiteral("unknown band after Qt's options") + where))
          << QStringList{"-style", "fusion", "--reverse", "-qwindowtitle=V", "--band", "20M"}
          << display << 2 << ""
          << "vorantis: unknown band \"20M\"";
      QTest::newRow(qPrintable(QStringLiteral("unknown option") + where))
          << QStringList{"--colour"} << display << 2 << ""
          << "vorantis: Unknown option 'colour'.\n";
      QTest::newRow(qPrintable(QStringLiteral("two files") + where))
          << QStringList{"a.adi", "b.adi"} << display << 2 << ""
          << "vorantis: only one FILE can be given, not 2\n";
      QTest::newRow(qPrintable(QStringLiteral("band without its value") + where))
          << QStringList{"--band"} << display << 2 << ""
          << "vorantis: Missing value after '--band'.";
    }
  }
  void programAnswersTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables of the surrounding session are removed, so that the rows behave alike on a
    // desktop and on a build machine. The offscreen platform then works without a display, while
    // xcb has none to connect to.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display)
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Run run = RunProgram(arguments, environment);
    QCOMPARE(run.ExitCode, exitCode);
    if (exitCode == 0) {
      if (out.endsWith(QLatin1Char('\n')))
        QCOMPARE(run.Out, out);
      else
        QVERIFY2(run.Out.contains(out), qPrintable(run.Out));
    } else {
      // On a mistake the message need only occur in standard error, since the hint to try --help
      // must be there as well. Standard output is not checked in these rows.
      QVERIFY2(run.Err.contains(err), qPrintable(run.Err));
      QVERIFY(run.Err.contains(QStringLiteral("Try 'vorantis --help'")));
    }
  }

  // The help says what a FILE without --band does, and which forms of log
  // are read; it names the version option as vorantis-cli does.
  void helpExplainsAFileWithoutBand() {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // Runs of spaces and line breaks become single spaces, so a phrase is found even where the
    // help text wraps within it.
    const QString help = parser.helpText().simplified();
    QVERIFY2(help.contains(QStringLiteral("A FILE without --band waits")), qPrintable(help));
    for (const char* words : {"--band <BAND>", "-V, -v, --version", "UTF-16", "gzip"})
      QVERIFY2(help.contains(QLatin1String(words)), words);
  }
};

// No GUI application is needed here: the parser works without one, and the program under test runs
// in its own process.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
