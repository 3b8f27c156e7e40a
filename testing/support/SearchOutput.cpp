// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SearchOutput.h"

#include <string_view>

#include "hands/ResultSink.h"

namespace vorantis {

namespace {

// Runs a hand search and keeps its lines and trace in memory. The overload for a CallIndex
// prepares the index and passes on to the one for a PreparedIndex, which gives the search a
// LineCollector that appends to the output as calls, separators and trace lines arrive.
class LineCollector : public ResultSink {
 public:
  LineCollector(const CallIndex& index, SearchOutput& output) : index_(index), output_(output) {}
  void AddCall(std::size_t Entry) override { output_.Lines.push_back(index_.FullCall(Entry)); }
  void AddSeparator() override { output_.Lines.emplace_back(kGroupSeparator); }
  void AddTrace(std::string_view Line) override { output_.Trace.emplace_back(Line); }

 private:
  const CallIndex& index_;
  SearchOutput& output_;
};

}  // namespace

SearchOutput RunHandSearch(HandSearch Search, const CallIndex& Index, std::size_t InputCount,
                           ProgressSink& Progress) {
  PreparedIndex prepared(Index);
  return RunHandSearch(Search, prepared, InputCount, Progress);
}

SearchOutput RunHandSearch(HandSearch Search, PreparedIndex& Prepared, std::size_t InputCount,
                           ProgressSink& Progress) {
  SearchOutput output;
  LineCollector collector(Prepared.Index(), output);
  // The search returns false when cancelled; what was collected until then stays in the output.
  output.Cancelled = !RunHandSearch(Search, Prepared, InputCount, Progress, collector);
  return output;
}

}  // namespace vorantis
