// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark suite: reading a log file, importing it, and the six hand
// searches over the index of generated logs of 10,000, 100,000 and 1,000,000
// contacts, plus the searches over an index of 20,000 distinct calls, each
// beside the straightforward version of testing/reference (SearchCallsOracle), which
// compares every entry with every other one.
//
// The logs are generated once, at the first benchmark that needs them, into
// a temporary folder that is removed when the suite ends. Every benchmark
// keeps the 40M band, as an operator would.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HandSearch.h"
#include "Import.h"
#include "support/ImportBytes.h"
#include "LogGenerator.h"
#include "Progress.h"
#include "hands/CallIndex.h"
#include "reference/Reference.h"
#include "support/SearchOutput.h"
#include "support/TempDir.h"
#include "support/WholeFile.h"

namespace {

using namespace vorantis;

constexpr std::array<std::int64_t, 3> kLogSizes{10000, 100000, 1000000};
constexpr std::int64_t kComparisonCalls = 20000;
constexpr std::uint64_t kVariant = 1;
constexpr std::uint8_t kBand = kBand40M;

// Without its logs the suite cannot go on. Exiting normally still removes the
// folder of the logs.
[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "vorantis-bench: %s\n", message.c_str());
  std::exit(1);
}

// The generated logs, written on first use and removed with the folder.
class LogFolder {
 public:
  const std::string& PathOf(std::int64_t contacts) {
    auto found = paths_.find(contacts);
    if (found != paths_.end()) return found->second;
    const std::string path = folder_.Path("log-" + std::to_string(contacts) + ".adi");
    std::string reason;
    bench::LogShape shape;
    shape.Contacts = static_cast<std::size_t>(contacts);
    shape.Variant = kVariant;
    if (!bench::WriteLogFile(shape, path, reason)) Fail("cannot write " + path + ": " + reason);
    return paths_.emplace(contacts, path).first->second;
  }

 private:
  testing::TempDir folder_{"bench"};
  std::map<std::int64_t, std::string> paths_;
};

std::unique_ptr<LogFolder> gLogs;

LogFolder& Logs() {
  if (!gLogs) gLogs = std::make_unique<LogFolder>();
  return *gLogs;
}

std::string ReadLog(std::int64_t contacts) {
  std::string bytes, reason;
  if (!testing::ReadWholeFile(Logs().PathOf(contacts), bytes, reason))
    Fail("cannot read the log: " + reason);
  return bytes;
}

struct ImportedLog {
  ImportResult Result;
  std::size_t FileBytes = 0;
};

// The import of the log of Contacts contacts, done once.
const ImportedLog& Imported(std::int64_t contacts) {
  static std::map<std::int64_t, ImportedLog> done;
  auto found = done.find(contacts);
  if (found != done.end()) return found->second;
  ImportedLog log;
  std::string bytes = ReadLog(contacts);
  log.FileBytes = bytes.size();
  NullProgress progress;
  log.Result = ImportAdifBytes(std::move(bytes), kBand, "log.adi", progress);
  return done.emplace(contacts, std::move(log)).first->second;
}

// An index built straight from Count distinct calls, as an import of a log
// with that many distinct 40M SSB calls would give.
struct CallsIndex {
  std::vector<std::string> InputList;
  CallIndex Index;
};

const CallsIndex& DistinctCallIndex(std::int64_t count) {
  static std::map<std::int64_t, CallsIndex> done;
  auto found = done.find(count);
  if (found != done.end()) return found->second;
  CallsIndex made;
  made.InputList = bench::MakeDistinctCalls(static_cast<std::size_t>(count), kVariant);
  BuildCallIndex(made.InputList, made.Index);
  return done.emplace(count, std::move(made)).first->second;
}

void SetLogCounters(benchmark::State& state, const ImportedLog& log) {
  state.counters["file_MB"] = static_cast<double>(log.FileBytes) / 1e6;
  state.counters["calls"] = static_cast<double>(log.Result.Index.Count());
}

// The file read into the buffer the import works on, as ImportAdifFile reads it.
void BM_ReadWholeFile(benchmark::State& state) {
  const std::string& path = Logs().PathOf(state.range(0));
  std::size_t size = 0;
  for (auto _ : state) {
    ByteBuffer bytes;
    std::string reason;
    if (!testing::ReadWholeFile(path, bytes, reason)) {
      state.SkipWithError(reason.c_str());
      return;
    }
    size = bytes.Size();
    benchmark::DoNotOptimize(bytes.Data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

// Reference points for ReadWholeFile, without the core: how fast the bytes of
// a cached file can reach the program at all on this machine.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0) size_ = static_cast<std::size_t>(info.st_size);
  }
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return fd_; }
  std::size_t Size() const { return size_; }

 private:
  int fd_;
  std::size_t size_ = 0;
};

// Reads the file into Buffer, which must hold it; false on a read error.
bool ReadInto(int fd, char* buffer, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = ::read(fd, buffer + filled, size - filled);
    if (got <= 0) return false;
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

// read() in blocks of 1 MiB into one reused buffer, as cat does: the speed of
// the page cache alone.
void BM_ReadLimitBlocks(benchmark::State& state) {
  const std::string& path = Logs().PathOf(state.range(0));
  std::vector<char> block(std::size_t{1} << 20);
  std::size_t size = 0;
  for (auto _ : state) {
    OpenFile file(path);
    size = 0;
    for (;;) {
      const ssize_t got = ::read(file.Fd(), block.data(), block.size());
      if (got <= 0) break;
      size += static_cast<std::size_t>(got);
    }
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

// The whole file read into fresh memory that is neither zero-filled first
// nor faulted in page by page (2 MiB pages where the system allows them).
void BM_ReadLimitHugePages(benchmark::State& state) {
  const std::string& path = Logs().PathOf(state.range(0));
  std::size_t size = 0;
  for (auto _ : state) {
    OpenFile file(path);
    size = file.Size();
    const std::size_t mapped = (size + (std::size_t{2} << 20)) & ~((std::size_t{2} << 20) - 1);
    void* memory =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      state.SkipWithError("mmap failed");
      return;
    }
    ::madvise(memory, mapped, MADV_HUGEPAGE);
    if (!ReadInto(file.Fd(), static_cast<char*>(memory), size)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(memory);
    ::munmap(memory, mapped);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

// The file mapped and its pages mapped in at once, then read: no copy at all.
void BM_ReadLimitMap(benchmark::State& state) {
  const std::string& path = Logs().PathOf(state.range(0));
  std::size_t size = 0;
  for (auto _ : state) {
    OpenFile file(path);
    size = file.Size();
    void* memory = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Fd(), 0);
    if (memory == MAP_FAILED) {
      state.SkipWithError("mmap failed");
      return;
    }
    unsigned sum = 0;
    const auto* bytes = static_cast<const unsigned char*>(memory);
    for (std::size_t i = 0; i < size; i += 4096) sum += bytes[i];
    benchmark::DoNotOptimize(sum);
    ::munmap(memory, size);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

// The import of bytes already in memory, as ImportAdifBytes receives them.
void BM_Import(benchmark::State& state) {
  const std::string original = ReadLog(state.range(0));
  ImportStats stats;
  for (auto _ : state) {
    state.PauseTiming();
    std::string bytes = original;
    state.ResumeTiming();
    NullProgress progress;
    ImportResult result = ImportAdifBytes(std::move(bytes), kBand, "log.adi", progress);
    stats = result.Stats;
    benchmark::DoNotOptimize(result.Index.PrefixList.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(original.size()));
  state.counters["records"] = static_cast<double>(stats.Records);
  state.counters["kept"] = static_cast<double>(stats.Kept);
  state.counters["calls"] = static_cast<double>(stats.DistinctCalls);
}

// Reading the file and importing it: what the command-line tool does before
// its search.
void BM_ImportFile(benchmark::State& state) {
  const std::string& path = Logs().PathOf(state.range(0));
  const std::size_t size = std::filesystem::file_size(path);
  for (auto _ : state) {
    NullProgress progress;
    ImportResult result = ImportAdifFile(path, kBand, progress);
    if (result.Status != ImportStatus::Done) {
      state.SkipWithError("the import did not finish");
      return;
    }
    benchmark::DoNotOptimize(result.Index.PrefixList.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

void RunSearch(benchmark::State& state, HandSearch search, const CallIndex& index,
               std::size_t inputCount) {
  std::size_t lines = 0;
  for (auto _ : state) {
    NullProgress progress;
    SearchOutput output = RunHandSearch(search, index, inputCount, progress);
    lines = output.Lines.size();
    benchmark::DoNotOptimize(output.Lines.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(index.Count()));
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_SearchLog(benchmark::State& state, HandSearch search) {
  const ImportedLog& log = Imported(state.range(0));
  RunSearch(state, search, log.Result.Index, log.Result.InputList.size());
  SetLogCounters(state, log);
}

void BM_SearchCalls(benchmark::State& state, HandSearch search) {
  const CallsIndex& calls = DistinctCallIndex(state.range(0));
  RunSearch(state, search, calls.Index, calls.InputList.size());
  state.counters["calls"] = static_cast<double>(calls.Index.Count());
}

// CPU seconds used by this thread so far.
double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds of one fast search over Index: the mean over runs that last at
// least 100 ms in all.
double FastSearchSeconds(HandSearch search, const CallIndex& index, std::size_t inputCount) {
  const double start = ThreadCpuSeconds();
  int runs = 0;
  double spent = 0;
  do {
    NullProgress progress;
    SearchOutput output = RunHandSearch(search, index, inputCount, progress);
    benchmark::DoNotOptimize(output.Lines.data());
    ++runs;
    spent = ThreadCpuSeconds() - start;
  } while (spent < 0.1);
  return spent / runs;
}

// The straightforward search of testing/reference over the same index as
// SearchCalls. Its output must be the fast search's, line for line; the
// counter "speedup" is its CPU time per run over the fast search's, both
// measured in this process.
void BM_SearchCallsOracle(benchmark::State& state, HandSearch search) {
  const CallsIndex& calls = DistinctCallIndex(state.range(0));
  const std::size_t inputCount = calls.InputList.size();
  SearchOutput slow;
  double slowSeconds = 0;
  for (auto _ : state) {
    NullProgress progress;
    const double start = ThreadCpuSeconds();
    slow = reference::RunHandSearch(search, calls.Index, inputCount, progress);
    slowSeconds += ThreadCpuSeconds() - start;
    benchmark::DoNotOptimize(slow.Lines.data());
  }
  NullProgress progress;
  const SearchOutput fast = RunHandSearch(search, calls.Index, inputCount, progress);
  if (fast.Lines != slow.Lines || fast.Trace != slow.Trace) {
    state.SkipWithError("the fast search's output differs from the straightforward one's");
    return;
  }
  const double fastSeconds = FastSearchSeconds(search, calls.Index, inputCount);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls.Index.Count()));
  state.counters["calls"] = static_cast<double>(calls.Index.Count());
  state.counters["lines"] = static_cast<double>(slow.Lines.size());
  state.counters["fast_ms"] = fastSeconds * 1e3;
  state.counters["speedup"] = slowSeconds / static_cast<double>(state.iterations()) / fastSeconds;
}

void ForEachLogSize(benchmark::internal::Benchmark* b) {
  b->ArgName("contacts");
  for (std::int64_t size : kLogSizes) b->Arg(size);
  b->Unit(benchmark::kMillisecond);
}

void RegisterAll() {
  benchmark::RegisterBenchmark("ReadWholeFile", BM_ReadWholeFile)->Apply(ForEachLogSize);
  benchmark::RegisterBenchmark("ReadLimit/blocks", BM_ReadLimitBlocks)->Apply(ForEachLogSize);
  benchmark::RegisterBenchmark("ReadLimit/huge-pages", BM_ReadLimitHugePages)
      ->Apply(ForEachLogSize);
  benchmark::RegisterBenchmark("ReadLimit/map", BM_ReadLimitMap)->Apply(ForEachLogSize);
  benchmark::RegisterBenchmark("Import", BM_Import)->Apply(ForEachLogSize);
  benchmark::RegisterBenchmark("ImportFile", BM_ImportFile)->Apply(ForEachLogSize);
  for (const HandSearchInfo& info : kHandSearches) {
    const std::string name(info.Name);
    benchmark::RegisterBenchmark(("Search/" + name).c_str(), BM_SearchLog, info.Id)
        ->Apply(ForEachLogSize);
  }
  // The pair and royal-flush comparisons take seconds per run: one run each.
  for (const HandSearchInfo& info : kHandSearches) {
    const std::string name(info.Name);
    benchmark::RegisterBenchmark(("SearchCalls/" + name).c_str(), BM_SearchCalls, info.Id)
        ->ArgName("calls")
        ->Arg(kComparisonCalls)
        ->Unit(benchmark::kMillisecond);
    auto* oracle = benchmark::RegisterBenchmark(("SearchCallsOracle/" + name).c_str(),
                                                BM_SearchCallsOracle, info.Id);
    oracle->ArgName("calls")->Arg(kComparisonCalls)->Unit(benchmark::kMillisecond);
    if (info.Id == HandSearch::Pairs || info.Id == HandSearch::RoyalFlushes)
      oracle->Iterations(1);
    else
      oracle->MinTime(0.2);
  }
}

// Registered before main runs, as the BENCHMARK macros do.
[[maybe_unused]] const bool kRegistered = (RegisterAll(), true);

}  // namespace

BENCHMARK_MAIN();
