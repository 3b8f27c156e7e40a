// SPDX-License-Identifier: GPL-3.0-or-later
// window-open: the time from the log accepted in the window's Open dialog to
// the input list painted, for one log and band, in wall-clock and CPU
// seconds; compared by bench/measure-window with vorantis-cli on the same
// file. Beside the whole, it times the parts of it one after another on the
// same file:
//
//   core      the import under a display that shows totals but draws
//             nothing (the line count first, then the import itself)
//   dialog    the same import under the progress dialog (its redraws)
//   hand      the lines handed to the list model of a shown list
//   paint     that list painted
//
//   window-open FILE [BAND] [RUNS]     (run with QT_QPA_PLATFORM=offscreen)
//
// Prints one line per run: run window_wall window_cpu core dialog hand paint
// rows (seconds, wall clock).
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Import.h"
#include "LineList.h"
#include "LineListView.h"
#include "Main.h"
#include "Progress_U.h"
#include "UserDialogs.h"
#include "contacts/BandMode.h"

namespace {

// Answers every file dialog with the log.
class OpenDialogs : public vorantis::UserDialogs {
 public:
  explicit OpenDialogs(QString Path) : path_(std::move(Path)) {}
  std::optional<QString> AskOpenFile(QWidget*, const QString&, const QString&,
                                     const QString&) override {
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

// A display that asks for every total, as the dialog does, and draws nothing.
class SilentCounter : public vorantis::ProgressCounter {
 protected:
  void OnStart(const std::string&) override {}
  void OnRedraw() override {}
};

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Wall-clock seconds Work takes.
template <typename Work>
double WallSeconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count();
}

struct Parts {
  double Core = 0;
  double Dialog = 0;
  double Hand = 0;
  double Paint = 0;
};

Parts TimeParts(const std::string& Path, std::uint8_t BandCode, QWidget& Owner) {
  Parts parts;
  parts.Core = WallSeconds([&] {
    SilentCounter silent;
    (void)vorantis::ImportAdifFile(Path, BandCode, silent);
  });
  vorantis::ImportResult imported;
  parts.Dialog = WallSeconds([&] {
    vorantis::TProgress progress(&Owner);
    imported = vorantis::ImportAdifFile(Path, BandCode, progress);
  });
  vorantis::LineListModel model;
  vorantis::LineListView view;
  view.resize(120, 200);
  vorantis::ShowLines(view, model);
  view.show();
  QApplication::processEvents();
  parts.Hand = WallSeconds([&] { model.SetLines(std::move(imported.InputList)); });
  parts.Paint = WallSeconds([&] {
    QApplication::processEvents();
    (void)view.grab();
  });
  return parts;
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
  std::printf("run window_wall window_cpu core dialog hand paint rows\n");
  for (int run = 1; run <= runs; ++run) {
    const double cpu = CpuSeconds();
    const double wall = WallSeconds([&] {
      open->click();
      QApplication::processEvents();
      (void)list->grab();  // the list painted as it is shown
    });
    const double cpuSpent = CpuSeconds() - cpu;
    const int rows = list->model()->rowCount();
    const Parts parts =
        TimeParts(QFile::encodeName(path).toStdString(), vorantis::BandChoiceCode(choice), form);
    std::printf("%d %.4f %.4f %.4f %.4f %.4f %.4f %d\n", run, wall, cpuSpent, parts.Core,
                parts.Dialog, parts.Hand, parts.Paint, rows);
  }
  return 0;
}
