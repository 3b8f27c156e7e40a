// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties/BlockReaderChecks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Import.h"
#include "ImportSource.h"
#include "io/ByteSource.h"
#include "support/ImportBytes.h"
#include "support/MemorySource.h"

namespace vorantis::properties {
namespace {

// Gives Bytes in reads of sizes drawn from Seed: mostly short, now and then
// all that is asked for.
class ChoppySource : public internal::ByteSource {
 public:
  // Seed 0: every read all that is asked for, as a file gives.
  ChoppySource(std::string_view Bytes, std::uint64_t Seed)
      : bytes_(Bytes), state_(Seed | 1), whole_(Seed == 0) {}

  // Each call steps the generator once and then asks the memory source for a share of Count. A
  // state divisible by 8 gives the whole Count, any other gives 1 to 97 bytes: a state of 200 is
  // divisible and asks for everything, 201 asks for 1 + 201 % 97 = 8. The minimum keeps the read
  // within the caller's buffer, and the size is zero only when Count is.
  std::ptrdiff_t Read(char* Into, std::size_t Count) override {
    // These shifts would keep a zero state at zero for good, which is why the constructor sets the
    // lowest bit of the seed.
    state_ ^= state_ << 13;  // xorshift64
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    const std::size_t size = whole_ || state_ % 8 == 0 ? Count : 1 + state_ % 97;
    return bytes_.Read(Into, std::min(size, Count));
  }
  std::string Reason() const override { return {}; }

 private:
  testing::MemorySource bytes_;
  std::uint64_t state_;
  bool whole_;
};

// Every part is compared even after one has differed, so a single run can add several lines, each
// ending in Where.
void Compare(const ImportResult& read, const ImportResult& held, const std::string& where,
             std::vector<std::string>& failures) {
  if (read.Status != held.Status) failures.push_back("status" + where);
  if (read.ErrorReason != held.ErrorReason) failures.push_back("reason" + where);
  if (read.InputList != held.InputList) failures.push_back("input list" + where);
  if (FormatImportStats(read.Stats) != FormatImportStats(held.Stats))
    failures.push_back("counts" + where);
  if (read.Index.PrefixList != held.Index.PrefixList ||
      read.Index.SuffixList != held.Index.SuffixList ||
      read.Index.PrefixLetterList != held.Index.PrefixLetterList)
    failures.push_back("index" + where);
}

}  // namespace

std::vector<std::string> CheckBlockReader(std::string_view Input) {
  std::vector<std::string> failures;
  // Too short to hold a seed, so there is nothing to compare and no failure.
  if (Input.size() < 8) return failures;
  std::uint64_t seed = 0;
  std::memcpy(&seed, Input.data(), 8);
  const std::string_view log = Input.substr(8);
  for (std::uint8_t band : kBandChoiceCodes) {
    const std::string where = " on band " + std::to_string(band);
    NullProgress progress;
    const ImportResult held = ImportAdifBytes(std::string(log), band, "fuzz.adi", progress);
    for (const std::uint64_t reads : {seed, std::uint64_t{0}}) {
      // A source is used up by one import, so each run gets a fresh one.
      ChoppySource source(log, reads);
      Compare(internal::ImportFromSource(source, band, "fuzz.adi", progress), held,
              std::string(reads == 0 ? " of whole reads" : " of short reads") +
                  " differs from the import from memory" + where,
              failures);
    }
  }
  return failures;
}

}  // namespace vorantis::properties
