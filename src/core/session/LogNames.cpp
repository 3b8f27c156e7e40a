// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/LogNames.h"

#include <algorithm>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

// Recognises log names and derives save names by cutting text alone, without looking at the disk.
// Both public functions take off a last .gz and use NameStart to keep the folder apart from the
// name, so that dots in a folder's name do not count as an extension.
bool EndsWithIgnoringCase(std::string_view Text, std::string_view End) {
  return Text.size() >= End.size() &&
         SameTextIgnoringCase(Text.substr(Text.size() - End.size()), End);
}

// A gzipped log keeps its name and gains .gz.
std::string_view WithoutGzip(std::string_view Name) {
  if (EndsWithIgnoringCase(Name, ".gz")) Name.remove_suffix(3);
  return Name;
}

// Where the file name of Path begins: after its last folder separator.
std::size_t NameStart(std::string_view Path) {
#ifdef _WIN32
  const std::size_t slash = Path.find_last_of("/\\");
#else
  const std::size_t slash = Path.rfind('/');
#endif
  return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

bool IsLogName(std::string_view Name) {
  const std::string_view log = WithoutGzip(Name.substr(NameStart(Name)));
  return EndsWithIgnoringCase(log, ".adi") || EndsWithIgnoringCase(log, ".adif");
}

std::string SuggestedSaveName(std::string_view LogPath, std::string_view Band,
                              std::string_view What) {
  if (LogPath.empty()) return std::string(What.empty() ? "calls" : What) + ".txt";
  const std::string_view path = WithoutGzip(LogPath);
  const std::size_t start = NameStart(path);
  std::string_view base = path.substr(start);
  // Without a dot rfind gives npos, which min turns into the whole length; "my.log.adi" loses only
  // ".adi".
  base = base.substr(0, std::min(base.rfind('.'), base.size()));
  std::string name(base);
  name.append("-").append(Band);
  if (!What.empty()) name.append("-").append(What);
  // Only the name is changed, as the folder must still be found: "/my logs/my log.adi.gz" on 40M
  // gives "/my logs/my-log-40M.txt".
  std::replace(name.begin(), name.end(), ' ', '-');
  return std::string(path.substr(0, start)) + name + ".txt";
}

}  // namespace vorantis
