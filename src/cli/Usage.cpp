// SPDX-License-Identifier: GPL-3.0-or-later
#include "Usage.h"

#include "Import.h"
#include "Version.h"

namespace vorantis::cli {

// Kept within 80 columns by hand: a test holds every line to it.
std::string HelpText() {
  // The raw literals print their line breaks and indentation as they stand, so the text starts
  // right after the opening parenthesis and stays unindented; a closing parenthesis followed by a
  // double quote would end one early. Only the band names are filled in at run time. The text
  // before the band list takes 61 columns, which leaves 19 for the list's first line, its
  // semicolon included when the list is a single line. The 23 spaces after the break line up with
  // the other descriptions. Search names, formats and exit statuses are plain text here: a change
  // to them elsewhere must be repeated by hand.
  return R"(Usage: vorantis-cli --band BAND [--search NAME] [OPTION]... FILE...
       vorantis-cli --help | --version

Imports each ADIF log FILE, keeps the contacts made on one band in single
sideband (SSB, LSB, USB) and prints the distinct base calls, one per line, in
the order of their first contact. With --search it prints the lines of one hand
search over those calls instead: groups of calls, each ended by a line "------".
A FILE may be UTF-16 (with a byte order mark) or compressed with gzip; a FILE
of - reads standard input.

Options:
  -b, --band=BAND      the band to keep, in any letter case: )" +
         BandChoiceList() + ";\n                       " + std::string(kOtherBandName) +
         " is another name of " + std::string(kBandChoices[kOtherNamedChoice]) + R"( (required)
  -s, --search=NAME    the hand to look for, in any letter case: pairs,
                       three-of-a-kind, straights, flushes, straight-flushes or
                       royal-flushes
      --stats          also print the import's counts of each FILE
      --format=FORMAT  text (the default), json, or tsv (tab-separated values)
      --progress       draw a progress bar on standard error, even when it is
                       not a terminal
      --no-progress    draw no progress bar
  -q, --quiet          no progress bar and no notes on standard error
  -h, --help           print this help and exit
  -V, --version        print the version and exit

The progress bar is drawn by itself when standard error is a terminal (and TERM
is not dumb). For royal-flushes, each call whose suffix begins with CA is noted
on standard error, as "vorantis-cli: CALL DIGIT CA". In the text and tsv forms,
--stats goes to standard error. With several FILEs, each one's lines are those
of a run on it alone, after a line "==> FILE <==" (and an empty line between
files). The manual page (man vorantis-cli) describes the json and tsv forms.

Examples:
  vorantis-cli -b 40M mylog.adi
  vorantis-cli -b 75m -s royal-flushes --stats mylog.adi
  vorantis-cli -b 160M mylog.adi.gz
  cat mylog.adi | vorantis-cli -b 160M -
  vorantis-cli -b 40M -s pairs --format=json *.adi

Exit status:
  0  success, also for a log without matching contacts
  1  a FILE cannot be read (the others are still read)
  2  wrong command line
  3  standard output or standard error cannot be written (a full disk, a closed
     descriptor); a reader that stops early, as in '| head -1', is no error
)";
}

std::string VersionText() {
  // VORANTIS_VERSION has to expand to a string literal, because it is joined to its neighbours at
  // compile time. The space before it matters: directly after the quote, the name would be read as
  // a literal suffix. Answer writes the text unchanged, so the last line feed belongs here.
  return "vorantis-cli " VORANTIS_VERSION
         "\n"
         "Copyright (C) 2026 the Vorantis authors.\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace vorantis::cli
