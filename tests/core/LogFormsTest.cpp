// SPDX-License-Identifier: GPL-3.0-or-later
// What the import makes of the forms a ham's log may come in: UTF-16 and
// gzip read as the same log saved as plain UTF-8 ADI, an ADX log refused in
// words, and text that is no ADIF log at all said to be none, while a real
// log without records stays a log. Also the pipes: a named pipe whose writer
// comes late, and a pipe read in blocks under a display with totals.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Import.h"
#include "io/BlockBuffer.h"
#ifdef VORANTIS_HAVE_ZLIB
#include "io/GzipSource.h"
#endif
#include "support/ImportBytes.h"
#include "support/LogForms.h"
#include "support/MemorySource.h"
#include "support/NamedPipe.h"
#include "support/Random.h"
#include "support/RecordingProgress.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace vorantis {
namespace {

namespace fs = std::filesystem;
using testing::Header;
using testing::Qso;
using testing::RecordingProgress;
using testing::TempDir;

struct Form {
  const char* Name;
  const char* FileName;
  std::function<std::string(const std::string&)> Make;
};

std::vector<Form> Forms() {
  std::vector<Form> forms = {
      {"UTF-16 LE", "log.adi", [](const std::string& t) { return testing::Utf16Of(t, false); }},
      {"UTF-16 BE", "log.adi", [](const std::string& t) { return testing::Utf16Of(t, true); }},
  };
#ifdef VORANTIS_HAVE_ZLIB
  forms.push_back({"gzip", "log.adi.gz", [](const std::string& t) { return testing::GzipOf(t); }});
  forms.push_back(
      {"gzip named .adi", "log.adi", [](const std::string& t) { return testing::GzipOf(t); }});
  forms.push_back({"gzip of UTF-16 LE", "log.adi.gz", [](const std::string& t) {
                     return testing::GzipOf(testing::Utf16Of(t, false));
                   }});
  forms.push_back({"two gzip members", "log.adi.gz", [](const std::string& t) {
                     return testing::GzipOf(t.substr(0, t.size() / 2)) +
                            testing::GzipOf(t.substr(t.size() / 2));
                   }});
  // Whatever follows the last member begins no other: ignored, as gzip(1)
  // ignores trailing garbage.
  forms.push_back({"gzip and bytes beginning 1F", "log.adi.gz", [](const std::string& t) {
                     return testing::GzipOf(t) + std::string("\x1F\0junk", 6);
                   }});
  forms.push_back({"gzip and a damaged member header", "log.adi.gz", [](const std::string& t) {
                     return testing::GzipOf(t) + std::string("\x1F\x8B\x07\0junk", 8);
                   }});
  forms.push_back({"gzip and zeros", "log.adi.gz", [](const std::string& t) {
                     return testing::GzipOf(t) + std::string(512, '\0');
                   }});
#endif
  return forms;
}

std::vector<fs::path> SampleLogs() {
  std::vector<fs::path> logs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(VORANTIS_SAMPLES_DIR), error))
    if (entry.path().extension() == ".adi") logs.push_back(entry.path());
  std::sort(logs.begin(), logs.end());
  return logs;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Hand-made logs that reach the decoders' edges: characters of two, three
// and four bytes in UTF-8 (a surrogate pair in UTF-16) inside the header and
// a call, a Ctrl-Z after which nothing counts, and a log longer than a block
// so that characters and gzip data straddle the reads.
std::vector<std::pair<std::string, std::string>> HandMadeLogs() {
  std::string longLog = Header();
  for (int i = 0; longLog.size() < 3 * internal::kBlockSize; ++i)
    longLog += Qso(std::string("Q") + std::to_string(i % 10) + "X" + std::string(1, 'A' + i % 26) +
                   "\xC3\xA9" + std::to_string(i));
  return {
      {"characters of every length",
       std::string("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xBB\r\n<EOH>\r\n") +
           Qso("Q7\xF0\x9F\x93\xBBZ") + Qso("Q5XYZ") + Qso("Q1AB", "40M", "FT8")},
      {"Ctrl-Z", Qso("Q7XYZ") + "\x1A" + Qso("Q5XYZ")},
      {"longer than a block", longLog},
  };
}

void ExpectSameImport(const ImportResult& plain, const ImportResult& twin,
                      const std::string& where) {
  EXPECT_EQ(twin.Status, plain.Status) << where << ": " << twin.ErrorReason;
  EXPECT_EQ(twin.InputList, plain.InputList) << where;
  EXPECT_EQ(FormatImportStats(twin.Stats), FormatImportStats(plain.Stats)) << where;
}

// Each form of each log imports as the plain log does, for every band, with
// a display that counts lines first and with one that shows nothing.
TEST(LogForms, EveryFormImportsAsThePlainLog) {
  std::vector<std::pair<std::string, std::string>> logs = HandMadeLogs();
  for (const fs::path& path : SampleLogs()) {
    const std::string bytes = ReadBytes(path);
    // A log that is not UTF-8 (Latin-1) is compared in its UTF-8 form.
    logs.emplace_back(path.filename().string(),
                      testing::IsUtf8(bytes) ? bytes : testing::Utf8OfLatin1(bytes));
  }
  const TempDir folder("forms");
  for (const auto& [name, text] : logs) {
    const std::string plainPath = folder.Write("plain.adi", text);
    for (const Form& form : Forms()) {
      const std::string twinPath = folder.Write(form.FileName, form.Make(text));
      for (int choice = 0; choice < static_cast<int>(kBandChoices.size()); ++choice) {
        const std::uint8_t band = BandChoiceCode(choice);
        const std::string where =
            name + ", " + form.Name + ", " + std::string(kBandChoices[choice]);
        RecordingProgress plainProgress;
        RecordingProgress twinProgress;
        const ImportResult plain = ImportAdifFile(plainPath, band, plainProgress);
        const ImportResult twin = ImportAdifFile(twinPath, band, twinProgress);
        ExpectSameImport(plain, twin, where);
        // A decoded log is read once: no phase counts its lines first, and
        // its first phase steps through the file's blocks.
        ASSERT_EQ(twinProgress.Phases.size(), plainProgress.Phases.size() - 1) << where;
        EXPECT_EQ(twinProgress.Phases.front().Caption,
                  std::string("Analyzing ADIF data: ") + form.FileName)
            << where;
        EXPECT_EQ(twinProgress.Phases.front().Steps, twinProgress.Phases.front().Total) << where;
        EXPECT_EQ(twinProgress.Phases.back().Total, plainProgress.Phases.back().Total) << where;
        NullProgress quiet;
        ExpectSameImport(plain, ImportAdifFile(twinPath, band, quiet), where + ", no display");
        ExpectSameImport(plain, ImportAdifBytes(form.Make(text), band, "log.adi", quiet),
                         where + ", in memory");
      }
    }
  }
}

#ifdef VORANTIS_HAVE_ZLIB
// Gzip data without its last bytes (the trailer's length and check).
std::string CutShort(std::string bytes) {
  bytes.resize(bytes.size() - 6);
  return bytes;
}

// Gzip data without its 8-byte trailer.
std::string WithoutTrailer(std::string bytes) {
  bytes.resize(bytes.size() - 8);
  return bytes;
}

// Gzip data with a byte of its compressed data changed.
std::string Damaged(std::string bytes) {
  bytes[12] = static_cast<char>(bytes[12] ^ 0x55);
  return bytes;
}
#endif

struct Refusal {
  const char* Name;
  std::string Bytes;
  ImportStatus Status;
  const char* Message;  // for a file named "log"
};

// What is not imported, and what the operator is told.
TEST(LogForms, WhatIsNotAnAdiLogIsSaidSo) {
  const std::string adx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADX>\n<HEADER><ADIF_VER>3.1.4</ADIF_VER>"
      "</HEADER>\n<RECORDS><RECORD><CALL>Q7XYZ</CALL><BAND>40M</BAND><MODE>SSB</MODE></RECORD>"
      "</RECORDS>\n</ADX>\n";
  std::string binary;
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>((i * 7919) % 251);
  binary += '<';  // a "<" at the very end opens no tag
  std::vector<Refusal> cases = {
      {"PDF", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n",
       ImportStatus::NotAdif, "\"log\" is not an ADIF log"},
      {"README", "# My logger\n\nExport your log as ADIF <here> and import it.\n",
       ImportStatus::NotAdif, "\"log\" is not an ADIF log"},
      {"binary", binary, ImportStatus::NotAdif, "\"log\" is not an ADIF log"},
      {"empty file", "", ImportStatus::NotAdif, "\"log\" is not an ADIF log"},
      {"only a Ctrl-Z before a log", std::string("\x1A") + Qso("Q7XYZ"), ImportStatus::NotAdif,
       "\"log\" is not an ADIF log"},
      {"UTF-16 README", testing::Utf16Of("README\r\nnothing here\r\n", false),
       ImportStatus::NotAdif, "\"log\" is not an ADIF log"},
      {"ADX", adx, ImportStatus::Adx, "\"log\" is an ADX log: export it as ADI"},
      {"ADX after a byte order mark and blanks", std::string("\xEF\xBB\xBF\r\n  ") + adx,
       ImportStatus::Adx, "\"log\" is an ADX log: export it as ADI"},
      {"UTF-16 ADX", testing::Utf16Of(adx, true), ImportStatus::Adx,
       "\"log\" is an ADX log: export it as ADI"},
#ifdef VORANTIS_HAVE_ZLIB
      {"gzip ADX", testing::GzipOf(adx), ImportStatus::Adx,
       "\"log\" is an ADX log: export it as ADI"},
      {"gzip cut short", CutShort(testing::GzipOf(Qso("Q7XYZ"))), ImportStatus::Unreadable,
       "Cannot read \"log\": the gzip data ends too soon"},
      {"gzip damaged", Damaged(testing::GzipOf(Qso("Q7XYZ") + Qso("Q5XYZ"))),
       ImportStatus::Unreadable, "Cannot read \"log\": the gzip data is damaged"},
#endif
  };
  const TempDir folder("forms");
  for (const Refusal& refusal : cases) {
    const std::string path = folder.Write("log", refusal.Bytes);
    for (const bool totals : {true, false}) {
      RecordingProgress shown;
      NullProgress quiet;
      ProgressSink& progress = totals ? static_cast<ProgressSink&>(shown) : quiet;
      const ImportResult result = ImportAdifFile(path, kBand40M, progress);
      EXPECT_EQ(result.Status, refusal.Status) << refusal.Name;
      EXPECT_TRUE(result.InputList.empty()) << refusal.Name;
      EXPECT_EQ(NotImportedMessage("log", result), refusal.Message) << refusal.Name;
    }
    NullProgress quiet;
    EXPECT_EQ(ImportAdifBytes(refusal.Bytes, kBand40M, "log", quiet).Status, refusal.Status)
        << refusal.Name << ", in memory";
  }
}

#ifdef VORANTIS_HAVE_ZLIB
// The text of a gzip log ends at its first Ctrl-Z, and what the gzip data
// holds after it (here its lost trailer) is never looked at, however many
// bytes are looked at first for an ADX log: the log imports from a file,
// without a display, and from memory alike.
TEST(LogForms, GzipDataAfterTheCtrlZIsNeverLookedAt) {
  const std::string log = Qso("Q7XYZ") + "\x1A";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"trailer lost", WithoutTrailer(testing::GzipOf(log))},
      {"trailer lost, a blank line first",
       WithoutTrailer(testing::GzipOf(std::string("\r\n").append(log)))},
      {"trailer lost, a byte order mark first",
       WithoutTrailer(testing::GzipOf(std::string("\xEF\xBB\xBF").append(log)))},
  };
  const TempDir folder("forms");
  for (const auto& [name, bytes] : cases) {
    const std::string path = folder.Write("log.adi.gz", bytes);
    RecordingProgress shown;
    NullProgress quiet;
    for (const ImportResult& result :
         {ImportAdifFile(path, kBand40M, shown), ImportAdifFile(path, kBand40M, quiet),
          ImportAdifBytes(bytes, kBand40M, "log", quiet)}) {
      EXPECT_EQ(result.Status, ImportStatus::Done) << name << ": " << result.ErrorReason;
      EXPECT_EQ(result.InputList, std::vector<std::string>{"Q7XYZ"}) << name;
    }
  }
}
#endif

#ifdef VORANTIS_HAVE_ZLIB
// Gzip data cut short just after the bytes that decode a Ctrl-Z at the end of
// a block: zlib may have used all the input while the Ctrl-Z still waits in
// it for room, and it is the text's end all the same.
TEST(LogForms, GzipCutJustAfterItsCtrlZImports) {
  std::string text = Qso("Q7XYZ");
  text.resize(internal::kBlockSize, ' ');
  text += '\x1A';
  text += testing::Random(28).Bytes(3000);
  const std::string gzip = testing::GzipOf(text);
  // The shortest cut that decodes the Ctrl-Z: a longer one decodes more.
  std::size_t cut = 0;
  for (std::size_t past = gzip.size(); cut < past;) {
    const std::size_t mid = (cut + past) / 2;
    if (testing::GzipDecodedLength(gzip.substr(0, mid)) > internal::kBlockSize)
      past = mid;
    else
      cut = mid + 1;
  }
  const TempDir folder("forms");
  for (const std::size_t end = std::min(cut + 64, gzip.size()); cut < end; ++cut) {
    const std::string path = folder.Write("log.adi.gz", gzip.substr(0, cut));
    RecordingProgress shown;
    NullProgress quiet;
    for (const ImportResult& result :
         {ImportAdifFile(path, kBand40M, shown), ImportAdifFile(path, kBand40M, quiet)}) {
      EXPECT_EQ(result.Status, ImportStatus::Done) << cut << ": " << result.ErrorReason;
      EXPECT_EQ(result.InputList, std::vector<std::string>{"Q7XYZ"}) << cut;
    }
  }
}
#endif

#ifdef VORANTIS_HAVE_ZLIB
// Gives its bytes at most Chunk at a time, as a pipe may.
class ChunkedSource : public internal::ByteSource {
 public:
  ChunkedSource(std::string_view bytes, std::size_t chunk) : bytes_(bytes), chunk_(chunk) {}
  std::ptrdiff_t Read(char* Into, std::size_t Count) override {
    return bytes_.Read(Into, std::min(Count, chunk_));
  }
  std::string Reason() const override { return {}; }

 private:
  testing::MemorySource bytes_;
  std::size_t chunk_;
};

// What a gzip decoder gives when its input comes Chunk bytes at a time and
// it is read Count bytes at a time: the text up to the first failure, and
// the failure's reason (empty at a clean end).
std::pair<std::string, std::string> GzipReadsOf(const std::string& gzip, std::size_t chunk,
                                                std::size_t count) {
  ChunkedSource raw(gzip, chunk);
  internal::GzipSource source(raw);
  std::string text;
  std::string room(count, '\0');
  for (;;) {
    const std::ptrdiff_t got = source.Read(room.data(), count);
    if (got < 0) return {text, source.Reason()};
    if (got == 0) return {text, ""};
    text.append(room.data(), static_cast<std::size_t>(got));
  }
}

// Damaged or cut gzip data decodes to the same text and the same failure
// whatever the sizes of the reads below the decoder and of its own.
TEST(LogForms, GzipGivesTheSameTextAndFailureForReadsOfAnySize) {
  std::string text;
  for (int i = 0; text.size() < 200'000; ++i) {
    std::string call = "Q";
    call += std::to_string(i % 10);
    call += "XYZ";
    text += Qso(call);
  }
  text += testing::Random(29).Bytes(20'000);
  const std::string gzip = testing::GzipOf(text);
  std::vector<std::string> logs;
  for (const std::size_t at : {gzip.size() / 3, gzip.size() / 2, gzip.size() - 12}) {
    std::string damaged = gzip;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x55);
    logs.push_back(damaged);
  }
  // Cuts one byte apart, so that some fall just after a match whose bytes
  // the decoder has no room for yet.
  for (std::size_t at = gzip.size() / 3; at < gzip.size() / 3 + 32; ++at)
    logs.push_back(gzip.substr(0, at));
  constexpr std::size_t kSizes[] = {1, 13, 97, 4096, internal::kBlockSize};
  for (std::size_t i = 0; i < logs.size(); ++i) {
    const auto whole = GzipReadsOf(logs[i], internal::kBlockSize, internal::kBlockSize);
    for (const std::size_t chunk : kSizes) {
      for (const std::size_t count : kSizes) {
        if (count < internal::kSmallestRead) continue;
        const auto pieces = GzipReadsOf(logs[i], chunk, count);
        const std::string where = "log " + std::to_string(i) + ", input in pieces of " +
                                  std::to_string(chunk) + ", reads of " + std::to_string(count);
        EXPECT_EQ(pieces.second, whole.second) << where;
        EXPECT_TRUE(pieces.first == whole.first) << where;
      }
    }
  }
}
#endif

// A log with a header and no records is a log: 0 contacts, not a fault.
TEST(LogForms, AnAdifLogWithoutRecordsIsALog) {
  const std::vector<std::pair<const char*, std::string>> logs = {
      {"LoTW report without QSLs",
       "ARRL Logbook of the World Status "
       "Report\n<PROGRAMID:4>LoTW\n<APP_LoTW_NUMREC:1>0\n\n<eoh>\n"},
      {"header only", Header()},
      {"a field without a record", "<CALL:5>Q7XYZ"},
      {"an end of header alone", "<eoh>"},
      // Tags are read from the lines joined.
      {"a field name split by a line end", "<CA\nLL:5>Q7XYZ"},
      {"an end of header split by CR LF", "header <EO\r\nH>"},
  };
  for (const auto& [name, log] : logs) {
    NullProgress progress;
    const ImportResult result = ImportAdifBytes(log, kBand40M, "lotw.adi", progress);
    EXPECT_EQ(result.Status, ImportStatus::Done) << name;
    EXPECT_EQ(result.Stats.Records, 0u) << name;
  }
}

#ifndef _WIN32
using testing::kNoNamedPipes;
using testing::NamedPipe;

// A writer that opens the pipe only after a while: the import waits for it
// (with and without a display) instead of taking the pipe for empty.
TEST(LogForms, ANamedPipeWaitsForALateWriter) {
  if (!kNoNamedPipes.empty()) GTEST_SKIP() << kNoNamedPipes;
  for (const bool totals : {true, false}) {
    NamedPipe pipe;
    const std::string log = Header() + Qso("Q7XYZ") + Qso("Q5XYZ");
    std::thread writer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const int fd = ::open(pipe.Path().c_str(), O_WRONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      EXPECT_EQ(::write(fd, log.data(), log.size()), static_cast<ssize_t>(log.size()));
      ::close(fd);
    });
    RecordingProgress shown;
    NullProgress quiet;
    ProgressSink& progress = totals ? static_cast<ProgressSink&>(shown) : quiet;
    const ImportResult result = ImportAdifFile(pipe.Path(), kBand40M, progress);
    writer.join();
    EXPECT_EQ(result.Status, ImportStatus::Done) << result.ErrorReason;
    EXPECT_EQ(result.InputList, (std::vector<std::string>{"Q7XYZ", "Q5XYZ"})) << totals;
    if (totals) {
      EXPECT_GE(shown.MessageRuns, 1u);  // the window ran while it waited
    }
  }
}

// A writer that never comes: the wait goes on, the window runs, and Cancel
// ends it.
TEST(LogForms, CancelEndsTheWaitForAWriterThatNeverComes) {
  if (!kNoNamedPipes.empty()) GTEST_SKIP() << kNoNamedPipes;
  NamedPipe pipe;
  RecordingProgress progress(3);
  const ImportResult result = ImportAdifFile(pipe.Path(), kBand40M, progress);
  EXPECT_EQ(result.Status, ImportStatus::Cancelled);
  EXPECT_GE(progress.MessageRuns, 3u);
}

// Under a display with totals a pipe is read once, in blocks, under a first
// phase without a total; what follows a Ctrl-Z is not read at all, so the
// writer is left with the rest unread.
TEST(LogForms, APipeIsReadOnceInBlocksUpToItsCtrlZ) {
  if (!kNoNamedPipes.empty()) GTEST_SKIP() << kNoNamedPipes;
  NamedPipe pipe;
  std::string log = Header();
  while (log.size() < 3 * internal::kBlockSize) log += Qso("Q7XYZ");
  log += '\x1A';
  ::signal(SIGPIPE, SIG_IGN);  // the writer learns of the reader's end by EPIPE
  const std::string more(1 << 20, 'x');
  std::size_t sent = 0;
  std::thread writer([&] {
    const int fd = ::open(pipe.Path().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, log.data(), log.size()), static_cast<ssize_t>(log.size()));
    while (sent < more.size()) {
      const ssize_t got = ::write(fd, more.data() + sent, more.size() - sent);
      if (got < 0) break;
      sent += static_cast<std::size_t>(got);
    }
    ::close(fd);
  });
  RecordingProgress progress;
  const ImportResult result = ImportAdifFile(pipe.Path(), kBand40M, progress);
  writer.join();
  ASSERT_EQ(result.Status, ImportStatus::Done) << result.ErrorReason;
  EXPECT_EQ(result.InputList, std::vector<std::string>{"Q7XYZ"});
  ASSERT_EQ(progress.Phases.size(), 2u);
  EXPECT_EQ(progress.Phases[0].Caption, "Analyzing ADIF data: log.adi");
  EXPECT_EQ(progress.Phases[0].Total, 0u);
  // A step per block read, not per line: a display redraws at every step of
  // a phase without a total.
  EXPECT_GE(progress.Phases[0].Steps, 1u);
  EXPECT_LT(progress.Phases[0].Steps, result.Stats.Records / 10);
  EXPECT_EQ(progress.Phases[1].Total, result.Stats.Records);
  // Only what the pipe itself holds got past the Ctrl-Z: nothing read it.
  EXPECT_LT(sent, more.size());
}
#endif

}  // namespace
}  // namespace vorantis
