// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the import's block reader itself. The input's first
// bytes choose the sizes the reads come back in (one byte up to all that is
// asked for, as a pipe may answer), the rest is the log; its import read so
// must equal its import from memory: status, input list, index and counts.
// This build reads in small blocks (see CMakeLists.txt), so that inputs run
// past several of them and records straddle their edges.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Import.h"
#include "ImportSource.h"
#include "io/ByteSource.h"

namespace {

using vorantis::internal::ByteSource;

// Gives Bytes in reads of sizes drawn from Seed.
class ChoppySource : public ByteSource {
 public:
  ChoppySource(std::string_view Bytes, std::uint64_t Seed) : bytes_(Bytes), state_(Seed | 1) {}

  std::ptrdiff_t Read(char* Into, std::size_t Count) override {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // Mostly short reads, now and then all that is asked for.
    const std::size_t size = state_ % 8 == 0 ? Count : 1 + state_ % 97;
    const std::size_t n = std::min({size, Count, bytes_.size()});
    std::memcpy(Into, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }
  std::string Reason() const override { return {}; }

 private:
  std::string_view bytes_;
  std::uint64_t state_;
};

void Fail(const char* what, std::uint8_t band) {
  std::fprintf(stderr, "fuzz_block_reader: %s differs on band %u\n", what, band);
  std::abort();  // libFuzzer keeps the input as a crash
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 8) return 0;
  std::uint64_t seed = 0;
  std::memcpy(&seed, Data, 8);
  const std::string_view log(reinterpret_cast<const char*>(Data) + 8, Size - 8);
  for (std::uint8_t band : vorantis::kBandChoiceCodes) {
    vorantis::NullProgress progress;
    ChoppySource source(log, seed);
    const vorantis::ImportResult read =
        vorantis::internal::ImportFromSource(source, band, "fuzz.adi", progress);
    const vorantis::ImportResult held =
        vorantis::ImportAdifBytes(std::string(log), band, "fuzz.adi", progress);
    if (read.Status != held.Status) Fail("status", band);
    if (read.InputList != held.InputList) Fail("input list", band);
    if (vorantis::FormatImportStats(read.Stats) != vorantis::FormatImportStats(held.Stats))
      Fail("counts", band);
    if (read.Index.PrefixList != held.Index.PrefixList ||
        read.Index.SuffixList != held.Index.SuffixList ||
        read.Index.PrefixLetterList != held.Index.PrefixLetterList)
      Fail("index", band);
  }
  return 0;
}
