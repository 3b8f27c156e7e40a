// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalProgress.h"

#include <algorithm>

namespace vorantis::cli {
namespace {
constexpr int kBarWidth = 30;
}

void TerminalProgress::Finish() {
  if (!drawn_) return;
  out_.Write("\n");
  out_.Flush();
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
  std::string percentText = std::to_string(percent);
  percentText.insert(0, 3 - std::min<std::size_t>(3, percentText.size()), ' ');
  out_.Write("\r" + caption_ + " [" + std::string(filled, '#') +
             std::string(kBarWidth - filled, ' ') + "] " + percentText + "%");
  out_.Flush();
  drawn_ = true;
}

}  // namespace vorantis::cli
