#include "Import.h"

#include "adif/AdifRecords.h"
#include "adif/FileReader.h"
#include "contacts/BandMode.h"
#include "contacts/BaseCall.h"
#include "contacts/QsoData.h"
#include "text/CaselessList.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

ImportResult Cancelled() {
  ImportResult result;
  result.Status = ImportStatus::Cancelled;
  return result;
}

void CountRejection(std::string_view reason, ImportStats& stats) {
  if (reason.starts_with(kInvalidCall))
    ++stats.InvalidCall;
  else if (reason.starts_with(kInvalidBand))
    ++stats.InvalidBand;
  else
    ++stats.InvalidMode;
}

}  // namespace

std::string FormatImportStats(const ImportStats& s) {
  return "records " + std::to_string(s.Records) + ", invalid call " +
         std::to_string(s.InvalidCall) + ", invalid band " + std::to_string(s.InvalidBand) +
         ", invalid mode " + std::to_string(s.InvalidMode) + ", other band or mode " +
         std::to_string(s.OtherBandOrMode) + ", kept " + std::to_string(s.Kept) +
         ", distinct calls " + std::to_string(s.DistinctCalls);
}

ImportResult ImportAdifBytes(ByteBuffer Bytes, std::uint8_t BandCode, std::string_view FileName,
                             ProgressSink& Progress) {
  ImportResult result;
  const std::size_t lines = CountLines(Bytes.View());
  if (lines == 0) return result;

  const std::string name(FileName);
  Progress.Start("Analyzing ADIF data: " + name, lines, true);
  RecordList records;
  if (!AssembleRecords(std::move(Bytes), records, Progress)) return Cancelled();

  Progress.Start("Importing ADIF file: " + name, records.Count(), true);
  CaselessList inputList;
  TQsoData qso;
  std::string record;
  std::string reason;
  result.Stats.Records = records.Count();
  for (std::size_t i = 0; i < records.Count(); ++i) {
    ClearQso(qso);
    Progress.StepIt();
    if (Progress.Cancelled()) return Cancelled();
    records.CopyRecordText(i, record);
    if (!ParseQso(record, reason, qso)) {
      CountRejection(reason, result.Stats);
      continue;
    }
    if (qso.Band != BandCode || qso.Mode != kSsbModeCode) {
      ++result.Stats.OtherBandOrMode;
      continue;
    }
    ++result.Stats.Kept;
    qso.Call = BaseCall(qso.Call);
    inputList.AddUnique(qso.Call);
  }

  result.InputList = inputList.TakeLines();
  result.Stats.DistinctCalls = result.InputList.size();
  BuildCallIndex(result.InputList, result.Index);
  return result;
}

std::string FileNameOf(const std::string& Path) {
  const std::size_t slash = Path.find_last_of('/');
  return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

ImportResult ImportAdifFile(const std::string& Path, std::uint8_t BandCode,
                            ProgressSink& Progress) {
  ByteBuffer bytes;
  std::string reason;
  if (!ReadWholeFile(Path, bytes, reason)) {
    ImportResult result;
    result.Status = ImportStatus::Unreadable;
    result.ErrorReason = reason;
    return result;
  }
  return ImportAdifBytes(std::move(bytes), BandCode, FileNameOf(Path), Progress);
}

}  // namespace vorantis
