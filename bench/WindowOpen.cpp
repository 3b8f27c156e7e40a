// SPDX-License-Identifier: GPL-3.0-or-later
// window-open: the time from pressing "Import ADIF" in the window to the input
// list shown, for one log and band, in CPU and wall-clock seconds; compared
// by bench/measure-window with vorantis-cli on the same file.
//
//   window-open FILE [BAND] [RUNS]     (run with QT_QPA_PLATFORM=offscreen)
//
// Each run imports the log again through the window's own command and
// forces the list to be painted before the clock stops.
#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Main.h"
#include "UserDialogs.h"
#include "contacts/BandMode.h"

namespace {

// Answers every file dialog with the log.
class OpenDialogs : public vorantis::UserDialogs {
 public:
  explicit OpenDialogs(QString Path) : path_(std::move(Path)) {}
  std::optional<QString> AskOpenFile(QWidget*, const QString&, const QString&) override {
    return path_;
  }
  std::optional<QString> AskSaveFile(QWidget*, const QString&, const QString&) override {
    return std::nullopt;
  }
  void ShowError(QWidget*, const QString& Text) override {
    std::fprintf(stderr, "window-open: %s\n", Text.toLocal8Bit().constData());
  }

 private:
  QString path_;
};

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fputs("Usage: window-open FILE [BAND] [RUNS]\n", stderr);
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  const std::string band = argc > 2 ? argv[2] : "40M";
  const int runs = argc > 3 ? std::atoi(argv[3]) : 3;
  const int choice = vorantis::FindBandChoice(band);
  if (choice < 0) {
    std::fprintf(stderr, "window-open: no band %s\n", band.c_str());
    return 2;
  }
  vorantis::TForm1 form(std::make_unique<OpenDialogs>(path));
  form.ChooseBand(choice);
  form.show();
  QApplication::processEvents();
  auto* open = form.findChild<QAbstractButton*>(QStringLiteral("Button3"));
  auto* list = form.findChild<QListView*>(QStringLiteral("InputList"));
  if (open == nullptr || list == nullptr) {
    std::fputs("window-open: the window has no Import ADIF button or input list\n", stderr);
    return 1;
  }
  std::printf("run cpu_s wall_s rows\n");
  for (int run = 1; run <= runs; ++run) {
    const double cpu = CpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    open->click();
    QApplication::processEvents();
    (void)list->grab();  // the list painted as it is shown
    const double cpuSpent = CpuSeconds() - cpu;
    const std::chrono::duration<double> wallSpent = std::chrono::steady_clock::now() - wall;
    std::printf("%d %.4f %.4f %d\n", run, cpuSpent, wallSpent.count(), list->model()->rowCount());
  }
  return 0;
}
