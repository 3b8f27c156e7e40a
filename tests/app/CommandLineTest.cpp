// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line: what it asks the window to do at
// start, and the program's answers to --help, --version and mistakes.
#include <QCommandLineParser>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "CommandLine.h"

using namespace vorantis;

// Tests at two levels: the parser and ReadStartRequest() called directly, and the built program
// run as a child process for its texts and exit codes. The data tables feed the test function of
// the same name.
class CommandLineTest : public QObject {
  Q_OBJECT

 private:
  struct Run {
    int ExitCode;
    QString Out;
    QString Err;
  };

  // Waits for the program to end and returns its output, with -1 as the exit code after a crash. A
  // program that cannot start, or stays open for 20 seconds, ends the whole test run through
  // qFatal().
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
    // The band is a position in the list of choices: 0 for 40M, 1 for 75M, 2 for 160M, and -1 when
    // none was given.
    row("nothing", {}, -1, "", "");
    row("band", {"--band", "40M"}, 0, "", "");
    row("band in lower case and file", {"--band", "75m", "log.adi"}, 1, "log.adi", "");
    row("band written with =", {"--band=160M", "log.adi"}, 2, "log.adi", "");
    row("file without band", {"log.adi"}, -1, "log.adi", "");
    row("unknown band", {"--band", "20M", "log.adi"}, -1, "log.adi",
        "unknown band \"20M\": choose 40M, 75M, 160M");
    // 80M and 75M are the same choice, so both give 1.
    row("75 m as ADIF names it", {"--band", "80M"}, 1, "", "");
    row("two files", {"a.adi", "b.adi"}, -1, "", "only one FILE can be given, not 2");
  }
  void startRequestFromArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, band);
    QFETCH(QString, file);
    QFETCH(QString, error);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // parse() only reports a mistake, where process() would print it and end the test program. The
    // first word stands for the program's name and is not read as an argument.
    QVERIFY2(parser.parse(QStringList{"vorantis"} + arguments), qPrintable(parser.errorText()));
    const StartRequest request = ReadStartRequest(parser);
    QCOMPARE(request.Error, error);
    // A request with an error is not looked at further, so the band and file in such rows are not
    // compared.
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
    // Each row has one text checked: out when the exit code is 0, err otherwise. The other column
    // stays empty.
    QTest::newRow("--version") << QStringList{"--version"} << false << 0
                               << "vorantis " VORANTIS_VERSION "\n"
                               << "";
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << "vorantis [options] [FILE]"
                            << "";
    // The option looked for belongs to Qt's GUI library and not to the program, so this row runs
    // on a platform that can start.
    QTest::newRow("--help-all") << QStringList{"--help-all"} << true << 0 << "-platform"
                                << "";
    QTest::newRow("unknown band") << QStringList{"--band", "20M", "log.adi"} << true << 2 << ""
                                  << "vorantis: unknown band \"20M\": choose 40M, 75M, 160M\n";
    QTest::newRow("unknown option") << QStringList{"--colour"} << true << 2 << ""
                                    << "vorantis: Unknown option 'colour'.\n";
    QTest::newRow("two files") << QStringList{"a.adi", "b.adi"} << true << 2 << ""
                               << "vorantis: only one FILE can be given, not 2\n";
  }
  void programAnswersTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Together with the xcb platform below, this leaves the program no display to connect to. A
    // row with display set to false therefore passes only if the program answers before it needs
    // one. The other rows use the offscreen platform, which works without a screen.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display)
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Run run = RunProgram(arguments, environment);
    QCOMPARE(run.ExitCode, exitCode);
    if (exitCode == 0) {
      // The expected text need only be part of the output, so the rest of the help can change
      // freely.
      QVERIFY2(run.Out.contains(out), qPrintable(run.Out));
    } else {
      QVERIFY2(run.Err.contains(err), qPrintable(run.Err));
      QVERIFY(run.Err.contains(QStringLiteral("Try 'vorantis --help'")));
    }
  }

  // The help says what a FILE without --band does.
  void helpExplainsAFileWithoutBand() {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase is found
    // even where the help wraps it.
    const QString help = parser.helpText().simplified();
    QVERIFY2(help.contains(QStringLiteral("A FILE without --band waits")), qPrintable(help));
    QVERIFY(help.contains(QStringLiteral("--band <BAND>")));
  }
};

// The test itself makes no GUI application and so needs no display; the programs it starts get
// theirs from the environment passed to them.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
