// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line: vorantis [--band 40M|75M|160M] [FILE];
// 80M is another name of 75M.
// Qt's own options (-style, -platform, ...) are taken out by the application
// object before these are read.
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace vorantis {

// Declares the options, the argument and the help texts on Parser.
void DescribeCommandLine(QCommandLineParser& Parser);

// What the window is asked to do at start, or what is wrong with the request.
struct StartRequest {
  int Band = -1;  // index into kBandChoices, -1 when none is given
  QString File;   // empty when none is given
  QString Error;  // set when the command line cannot be used
};

// Reads a command line that Parser (set up by DescribeCommandLine) has
// parsed without error.
StartRequest ReadStartRequest(const QCommandLineParser& Parser);

// Arguments (the program's name first) without the options that the
// application object takes for itself (-style fusion, -platform xcb, ...),
// so that the command line can be checked before there is one: a mistake is
// reported even where no display can be reached.
QStringList WithoutQtOptions(const QStringList& Arguments);

// The version followed by the program's copyright and licence, as --version
// prints it after the program's name.
QString VersionText(const QString& Version);

}  // namespace vorantis
