// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonReport.h"

#include <nlohmann/json.hpp>

namespace vorantis::cli {
namespace {

constexpr std::string_view kMemberIndent = "      ";
constexpr std::string_view kItemIndent = "        ";

std::string StatsObject(const ImportStats& stats) {
  const std::pair<const char*, std::size_t> counts[] = {
      {"records", stats.Records},
      {"invalid_call", stats.InvalidCall},
      {"invalid_band", stats.InvalidBand},
      {"invalid_mode", stats.InvalidMode},
      {"in_other_modes", stats.OtherModes},
      {"other_band_or_mode", stats.OtherBandOrMode},
      {"kept", stats.Kept},
      {"distinct_calls", stats.DistinctCalls},
  };
  std::string object = "{";
  for (const auto& [name, count] : counts) {
    // A size above 1 means that a count already follows the opening brace, so a comma is due.
    if (object.size() > 1) object += ", ";
    object.append("\"").append(name).append("\": ").append(std::to_string(count));
  }
  return object + "}";
}

}  // namespace

// The library adds the quotes and escapes. Bytes that are not valid UTF-8 become U+FFFD instead of
// raising an exception, and other non-ASCII characters are written as they are.
std::string JsonString(std::string_view Text) {
  return nlohmann::json(std::string(Text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A search's groups, each an array of calls on a line of its own; or, for a
// search without groups, its calls, each on a line of its own.
class JsonReport::Groups : public ResultSink {
 public:
  // Index is held by reference and must outlive this sink.
  Groups(const CallIndex& Index, CheckedStream& Out, bool Grouped)
      : index_(Index), out_(Out), grouped_(Grouped) {}

  // first_ holds until something is in the array, open_ while a group's bracket awaits its end.
  // Grouped calls A and B, a separator, then C give ["A", "B"] and, after a comma and a new line,
  // ["C"; the last bracket comes with the next separator or Close.
  void AddCall(std::size_t Entry) override {
    if (!grouped_) {
      out_.Append(first_ ? "\n" : ",\n");
      out_.Append(kItemIndent);
      out_.Append(JsonString(index_.FullCall(Entry)));
      first_ = false;
      return;
    }
    out_.Append(open_ ? ", " : first_ ? "\n" : ",\n");
    if (!open_) {
      out_.Append(kItemIndent);
      out_.Append("[");
    }
    out_.Append(JsonString(index_.FullCall(Entry)));
    open_ = true;
    first_ = false;
  }
  // Does nothing when no group is open, so leading or repeated separators make no empty groups.
  void AddSeparator() override {
    if (open_) out_.Append("]");
    open_ = false;
  }
  // Trace lines are kept back because the calls' array is still open; EndSearch writes them as a
  // member of their own.
  void AddTrace(std::string_view Line) override { trace_.emplace_back(Line); }
  bool Stopped() const override { return out_.Failed(); }

  // The end of the array; the buffer written.
  void Close() {
    // The last group may have had no separator after it. If no call came at all, first_ still
    // holds and the array closes as "[]".
    AddSeparator();
    if (!first_) {
      out_.Append("\n");
      out_.Append(kMemberIndent);
    }
    out_.Append("]");
    out_.Flush();
  }
  const std::vector<std::string>& Trace() const { return trace_; }

 private:
  const CallIndex& index_;
  OutputBuffer out_;
  std::vector<std::string> trace_;
  bool grouped_;
  bool open_ = false;
  bool first_ = true;
};

// Every write but a search's ends a line: the progress bar, drawn on the
// line below when both streams are one terminal, then takes nothing away.
// So each member ends with its comma when another is sure to follow.
JsonReport::JsonReport(const Options& Given, CheckedStream& Out, CheckedStream& Err)
    : out_(Out),
      messages_(Err, Given.Files.size() > 1),
      files_(Given.Files.size()),
      stats_(Given.Stats) {
  // Band is used as an index, so it must already be a valid choice, not the default -1. The
  // "files" array stays open until End.
  out_.Write("{\n  \"format_version\": " + std::to_string(kJsonFormatVersion) + ",\n  \"band\": " +
             JsonString(kBandChoices[static_cast<std::size_t>(Given.Band)]) + ",\n  \"search\": " +
             (Given.Search != nullptr ? JsonString(Given.Search->Name) : std::string("null")) +
             ",\n  \"files\": [\n");
}

// Defined here because Groups, which groups_ owns, is a complete type only in this file.
JsonReport::~JsonReport() = default;

void JsonReport::BeginFile(const std::string& File) {
  out_.Write("    {\n" + std::string(kMemberIndent) + "\"file\": " + JsonString(File) + ",\n");
}

void JsonReport::Member(std::string_view Key, std::string_view Value) {
  out_.Write(std::string(kMemberIndent) + "\"" + std::string(Key) + "\": ");
  out_.Write(Value);
}

// More says whether another member follows, and so whether a comma is written. An empty list stays
// on the key's line as "[]".
void JsonReport::Lines(std::string_view Key, const std::vector<std::string>& Lines, bool More) {
  Member(Key, "[");
  OutputBuffer buffer(out_);
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    buffer.Append(i == 0 ? "\n" : ",\n");
    buffer.Append(kItemIndent);
    buffer.Append(JsonString(Lines[i]));
  }
  if (!Lines.empty()) {
    buffer.Append("\n");
    buffer.Append(kMemberIndent);
  }
  buffer.Append(More ? "],\n" : "]\n");
}

// stats_ decides the comma, so when it is set a call to Stats must follow before EndFile.
void JsonReport::Calls(const std::vector<std::string>& Calls) {
  Lines("calls", Calls, stats_);
}

// The sink returned lives until EndSearch, which must be called before anything else is written.
ResultSink& JsonReport::BeginSearch(const CallIndex& Index, bool Grouped) {
  Member(Grouped ? "groups" : "calls", "[");
  groups_ = std::make_unique<Groups>(Index, out_, Grouped);
  return *groups_;
}

void JsonReport::EndSearch() {
  // Close empties the sink's own buffer first; otherwise the comma written straight to out_ could
  // land before the end of the array.
  groups_->Close();
  out_.Write(",\n");
  Lines("notes", groups_->Trace(), stats_);
  groups_.reset();
}

void JsonReport::Stats(const ImportStats& Stats) {
  Member("stats", StatsObject(Stats) + "\n");
}

// Counts finished entries, unreadable files included: of three files, the first two end with a
// comma. Each file must therefore end here exactly once.
void JsonReport::EndFile() {
  out_.Write(++written_ < files_ ? "    },\n" : "    }\n");
}

// Writes a whole entry by itself, so it takes the place of BeginFile and EndFile for that file.
// The flush puts the entry out before the message goes to the other stream.
void JsonReport::CannotRead(const std::string& File, const std::string& Message) {
  BeginFile(File);
  Member("error", JsonString(Message) + "\n");
  EndFile();
  out_.Flush();
  messages_.Say(Message);
}

void JsonReport::End() {
  out_.Write("  ]\n}\n");
}

}  // namespace vorantis::cli
