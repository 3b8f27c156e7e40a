#include "TerminalProgress.h"

#include <algorithm>

namespace vorantis::cli {
namespace {
constexpr int kBarWidth = 30;
}

void TerminalProgress::Finish() {
  if (!drawn_) return;
  std::fputc('\n', out_);
  std::fflush(out_);
  drawn_ = false;
}

void TerminalProgress::OnStart(const std::string& Caption) {
  Finish();
  caption_ = Caption;
  Draw();
}

void TerminalProgress::OnRedraw() {
  Draw();
}

void TerminalProgress::Draw() {
  const std::size_t total = Total();
  const std::size_t shown = std::min(Position(), total);
  const int filled = total == 0 ? 0 : static_cast<int>(shown * kBarWidth / total);
  const int percent = total == 0 ? 0 : static_cast<int>(shown * 100 / total);
  std::fprintf(out_, "\r%s [%s%s] %3d%%", caption_.c_str(), std::string(filled, '#').c_str(),
               std::string(kBarWidth - filled, ' ').c_str(), percent);
  std::fflush(out_);
  drawn_ = true;
}

}  // namespace vorantis::cli
