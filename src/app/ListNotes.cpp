// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListNotes.h"

#include <QStringList>

namespace vorantis {
namespace {

// File names are in the system's encoding.
QString FileText(const std::string& Name) {
  return QString::fromLocal8Bit(Name.data(), static_cast<qsizetype>(Name.size()));
}

QString Ascii(std::string_view Text) {
  // The length is passed along because a string_view need not end in a null byte.
  return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

QString Count(std::size_t Number, const char* One, const char* Many) {
  // Only exactly 1 takes the singular: "1 record", but "0 records".
  return QStringLiteral("%1 %2").arg(Number).arg(QLatin1String(Number == 1 ? One : Many));
}

// Why the records of a log gave no contact on the band: each kind of
// rejection that occurred, with its count.
QString WhyNoneKept(const ImportStats& Stats) {
  // The total leads and kinds with a zero count are left out: 5 records, 3 of them with an invalid
  // band and 2 in other modes, give "5 records, 3 without a known band, 2 in other modes".
  QStringList reasons{Count(Stats.Records, "record", "records")};
  if (Stats.InvalidCall > 0)
    reasons.append(QStringLiteral("%1 without a valid call").arg(Stats.InvalidCall));
  if (Stats.InvalidBand > 0)
    reasons.append(QStringLiteral("%1 without a known band").arg(Stats.InvalidBand));
  if (Stats.InvalidMode > 0)
    reasons.append(QStringLiteral("%1 without a known mode").arg(Stats.InvalidMode));
  if (Stats.OtherModes > 0)
    reasons.append(QStringLiteral("%1 in other modes").arg(Stats.OtherModes));
  if (Stats.OtherBandOrMode > 0)
    reasons.append(QStringLiteral("%1 on other bands or modes").arg(Stats.OtherBandOrMode));
  return reasons.join(QStringLiteral(", "));
}

// Three of a kind and straights list calls without groups.
bool WritesGroups(HandSearch Search) {
  // SearchNote leaves the group count out of the tool tip for these two, where it would say
  // nothing useful.
  return Search != HandSearch::ThreeOfAKind && Search != HandSearch::Straights;
}

// "three-of-a-kind" as the command line names it: "three of a kind".
QString HandName(HandSearch Search) {
  return Ascii(InfoOf(Search).Name).replace(QLatin1Char('-'), QLatin1Char(' '));
}

}  // namespace

// Outcomes that leave the list empty return at once with a note and no tool tip; only a finished
// import goes on to the counts.
ListNote ImportNote(const std::string& FileName, std::string_view Band,
                    const ImportResult& Result) {
  const QString file = FileText(FileName);
  switch (Result.Status) {
    case ImportStatus::Unreadable:
    case ImportStatus::NotAdif:
    case ImportStatus::Adx:
      // The message is decoded from the system's encoding, the same way RunImport decodes it for
      // the error box.
      return {FileText(NotImportedMessage(FileName, Result)), {}};
    case ImportStatus::Cancelled:
      return {QStringLiteral("Import of %1 cancelled").arg(file), {}};
    case ImportStatus::Done:
      break;
  }
  const ImportStats& stats = Result.Stats;
  ListNote note;
  // All five texts go into one arg call, which fills the places in a single pass; in chained calls
  // a file name containing "%2" would itself be filled in.
  note.ToolTip = QStringLiteral("%1 on %2: %3 read, %4 kept, %5")
                     .arg(file, Ascii(Band), Count(stats.Records, "record", "records"),
                          Count(stats.Kept, "SSB contact", "SSB contacts"),
                          Count(stats.DistinctCalls, "distinct call", "distinct calls"));
  // A log without records and a log whose records were all turned down get different notes. With
  // calls kept, the placeholder stays empty.
  if (stats.Records == 0)
    note.Placeholder = QStringLiteral("No ADIF records in %1").arg(file);
  else if (stats.Kept == 0)
    note.Placeholder =
        QStringLiteral("No %1 SSB contacts in %2: %3").arg(Ascii(Band), file, WhyNoneKept(stats));
  return note;
}

ListNote PendingNote(const std::string& FileName) {
  return {QStringLiteral("Choose a band to import %1").arg(FileText(FileName)), {}};
}

ListNote NothingToSearchNote() {
  // RunSearch picks this whenever no log counts as loaded, which includes the time after a
  // cancelled import or while a log waits for its band.
  return {QStringLiteral("Import a log first, then search its calls"), {}};
}

ListNote SearchNote(HandSearch Search, std::size_t InputCount, const CompactResults& Found,
                    bool Cancelled) {
  // Groups are not counted on their own: the number of separators in the result stands for them.
  const std::size_t groups = Found.Separators();
  const QString among = Count(InputCount, "call", "calls");
  const QString cancelled = Cancelled ? QStringLiteral(" (cancelled)") : QString();

  ListNote note;
  note.ToolTip = Count(Found.Count(), "line", "lines") + QStringLiteral(" from ") + among;
  // The group count goes in front and the cancel mark last: "3 groups, 12 lines from 340 calls
  // (cancelled)".
  if (WritesGroups(Search)) note.ToolTip.prepend(Count(groups, "group", "groups") + ", ");
  note.ToolTip += cancelled;
  // A cancelled search has not looked at everything, so an empty result must not claim that there
  // are none. If it did keep lines, only the tool tip tells of the cancelling.
  if (Found.Count() == 0)
    note.Placeholder = Cancelled ? QStringLiteral("Search for %1 cancelled").arg(HandName(Search))
                                 : QStringLiteral("No %1 among %2").arg(HandName(Search), among);
  return note;
}

}  // namespace vorantis
