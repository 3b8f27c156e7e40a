// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>

#include "Import.h"

namespace vorantis {
namespace {

const QString kBandOption = QStringLiteral("band");

QString BandList() {
  QStringList names;
  for (const std::string_view band : kBandChoices)
    names.append(QString::fromLatin1(band.data(), static_cast<qsizetype>(band.size())));
  return names.join(QStringLiteral(", "));
}

}  // namespace

void DescribeCommandLine(QCommandLineParser& Parser) {
  Parser.setApplicationDescription(QStringLiteral(
      "Finds card-game hands (pairs, straights, flushes ...) among the call signs of an ADIF "
      "log.\n\n"
      "With --band and FILE, the log is imported at start. A FILE without --band waits: the "
      "window opens with an empty list that names it, and the log is imported as soon as a "
      "band is chosen in BandSelect."));
  Parser.addHelpOption();
  Parser.addVersionOption();
  Parser.addOption(QCommandLineOption(
      kBandOption, QStringLiteral("Choose BAND at start: %1 (any letter case).").arg(BandList()),
      QStringLiteral("BAND")));
  Parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("The ADIF log to import (.adi or .adif)."),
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
  if (Parser.isSet(kBandOption)) {
    const QString band = Parser.value(kBandOption);
    request.Band = FindBandChoice(band.toStdString());
    if (request.Band < 0)
      request.Error = QStringLiteral("unknown band \"%1\": choose %2").arg(band, BandList());
  }
  return request;
}

bool AsksForHelpOrVersion(const QStringList& Arguments) {
  for (qsizetype i = 1; i < Arguments.size(); ++i) {
    const QString& argument = Arguments[i];
    if (argument == QLatin1String("--")) return false;
    if (argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
        argument == QLatin1String("-v") || argument == QLatin1String("--version"))
      return true;
  }
  return false;
}

}  // namespace vorantis
