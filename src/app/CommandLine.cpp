// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>

#include "Import.h"

namespace vorantis {
namespace {

const QString kBandOption = QStringLiteral("band");
const QString kVersionOption = QStringLiteral("version");

// ADIF and every logger call the 75 m band 80M; the window's choice is 75M,
// and the band list says so.
QString BandList() {
  QStringList names;
  for (const std::string_view band : kBandChoices) {
    QString name = QString::fromLatin1(band.data(), static_cast<qsizetype>(band.size()));
    if (band == kBandChoices[kOtherNamedChoice])
      name += QStringLiteral(" (or %1)").arg(QLatin1String(kOtherBandName));
    names.append(name);
  }
  return names.join(QStringLiteral(", "));
}

// The core knows 80M as another name of 75M.
int BandOfOption(const QString& Text) {
  return FindBandChoice(Text.toStdString());
}

// Whether two values of --band name one choice: in any letter case, or by
// either name of 75M.
bool SameBand(const QString& A, const QString& B) {
  if (A.compare(B, Qt::CaseInsensitive) == 0) return true;
  return BandOfOption(A) >= 0 && BandOfOption(A) == BandOfOption(B);
}

// The options QGuiApplication and QApplication take out of the command line
// themselves, with one or two dashes: those followed by a value, and those
// without one. Any of them may also be written -name=value.
const QStringList kQtOptionsWithValue{"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "geometry",
                                      "qwindowtitle",
                                      "title",
                                      "qwindowicon",
                                      "icon",
                                      "session",
                                      "display",
                                      "name",
                                      "style",
                                      "stylesheet",
                                      "qmljsdebugger",
                                      "visual"};
const QStringList kQtOptionsAlone{"reverse", "testability", "widgetcount",
                                  "nograb",  "dograb",      "sync"};

}  // namespace

void DescribeCommandLine(QCommandLineParser& Parser) {
  Parser.setApplicationDescription(QStringLiteral(
      "Finds card-game hands (pairs, straights, flushes ...) among the call signs of an ADIF "
      "log.\n\n"
      "With --band and FILE, the log is imported at start. A FILE without --band waits: the "
      "window opens with an empty list that names it, and the log is imported as soon as a "
      "band is chosen in BandSelect."));
  Parser.addHelpOption();
  // -V as vorantis-cli has it; -v, Qt's own name, still works.
  Parser.addOption(QCommandLineOption({QStringLiteral("V"), QStringLiteral("v"), kVersionOption},
                                      QStringLiteral("Displays version information.")));
  Parser.addOption(QCommandLineOption(
      kBandOption, QStringLiteral("Choose BAND at start: %1 (any letter case).").arg(BandList()),
      QStringLiteral("BAND")));
  Parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("The ADIF log to import (.adi or .adif), in "
                                              "UTF-8, a single-byte code page or UTF-16 with a "
                                              "byte order mark, also compressed with gzip "
                                              "(.adi.gz)."),
                               QStringLiteral("[FILE]"));
}

StartRequest ReadStartRequest(const QCommandLineParser& Parser) {
  StartRequest request;
  const QStringList files = Parser.positionalArguments();
  if (files.size() > 1) {
    request.Error = QStringLiteral("only one FILE can be given, not %1").arg(files.size());
    return request;
  }
  if (!files.isEmpty()) request.File = files.first();
  // Given twice, it must name one band both times: which was meant is
  // unclear otherwise.
  const QStringList bands = Parser.values(kBandOption);
  for (const QString& band : bands)
    if (!SameBand(bands.first(), band)) {
      request.Error = QStringLiteral("--band given twice (\"%1\" and \"%2\"): give it once")
                          .arg(bands.first(), band);
      return request;
    }
  if (!bands.isEmpty()) {
    request.Band = BandOfOption(bands.first());
    if (request.Band < 0)
      request.Error =
          QStringLiteral("unknown band \"%1\": choose %2").arg(bands.first(), BandList());
  }
  return request;
}

// Walks the list once, copying what it keeps in the original order. For example, vorantis -style
// fusion --platform=xcb --band 40M log.adi becomes vorantis --band 40M log.adi.
QStringList WithoutQtOptions(const QStringList& Arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < Arguments.size(); ++i) {
    const QString& argument = Arguments[i];
    // The program's name stays whatever it looks like, and a lone dash is an ordinary argument,
    // not an option.
    if (i == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
      kept.append(argument);
      continue;
    }
    // Everything after -- is positional, so a file named -style survives. The -- itself is kept
    // too, because the later parser needs it for the same reason.
    if (argument == QLatin1String("--")) {
      kept.append(Arguments.mid(i));
      break;
    }
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const bool valueAttached = name.contains(QLatin1Char('='));
    // Cuts at the first equals sign, so title=a=b is looked up as title.
    name = name.section(QLatin1Char('='), 0, 0);
    if (kQtOptionsAlone.contains(name)) continue;
    if (kQtOptionsWithValue.contains(name)) {
      // With the option last on the line this steps past the end, and the loop simply finishes.
      if (!valueAttached) ++i;  // its value
      continue;
    }
    kept.append(argument);
  }
  return kept;
}

QString VersionText(const QString& Version) {
  return Version + QStringLiteral(
                       "\n"
                       "Copyright (C) 2026 the Vorantis authors.\n"
                       "License GPL-3.0-or-later: GNU GPL version 3 or later "
                       "<https://gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.");
}

}  // namespace vorantis
