// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminal.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace vorantis::cli {
namespace {

// Answers what a progress bar must know about its terminal: whether a descriptor is one, whether
// standard error can redraw a line, and how wide it is. A width of 0 means unknown, and
// TerminalColumns passes on to the next source until one gives more.
constexpr std::size_t kDefaultColumns = 80;

std::size_t ColumnsFromEnvironment() {
  const char* columns = std::getenv("COLUMNS");
  if (columns == nullptr) return 0;
  char* end = nullptr;
  const long value = std::strtol(columns, &end, 10);
  // Text after the number, as in "120x", gives 0, and so does an empty value, which strtol reads
  // as 0. An overflowing number becomes LONG_MAX, which the upper bound rejects.
  return *end == '\0' && value > 0 && value < 100000 ? static_cast<std::size_t>(value) : 0;
}

#ifdef _WIN32
std::size_t SystemColumns(int Fd) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(Fd));
  if (!::GetConsoleScreenBufferInfo(handle, &info)) return 0;
  // Both edges are inclusive: Left 0 and Right 79 make 80 columns.
  return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}
#else
std::size_t SystemColumns(int Fd) {
  winsize size{};
  if (::ioctl(Fd, TIOCGWINSZ, &size) != 0) return 0;
  // A terminal may report 0 columns although the call succeeds.
  return size.ws_col;
}
#endif

}  // namespace

bool IsTerminal(int Fd) {
#ifdef _WIN32
  return ::_isatty(Fd) != 0;
#else
  return ::isatty(Fd) != 0;
#endif
}

bool CanRedrawStandardError() {
  if (!IsTerminal(2)) return false;
  const char* term = std::getenv("TERM");
#ifdef _WIN32
  // The Windows console sets no TERM and redraws all the same.
  return term == nullptr || std::string_view(term) != "dumb";
#else
  // Without TERM nothing says the terminal can move its cursor.
  return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
#endif
}

std::size_t TerminalColumns(int Fd) {
  if (const std::size_t columns = SystemColumns(Fd); columns > 0) return columns;
  if (const std::size_t columns = ColumnsFromEnvironment(); columns > 0) return columns;
  return kDefaultColumns;
}

}  // namespace vorantis::cli
