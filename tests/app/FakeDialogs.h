// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the person at the screen in the window tests: answers to the
// file dialogs and error boxes, and a hand on the progress dialog.
#pragma once

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "Progress_U.h"
#include "UserDialogs.h"

namespace vorantis::testing {

// Answers the file dialogs from queues (an empty queue cancels a dialog) and
// keeps what the window asked and showed.
class FakeDialogs : public UserDialogs {
 public:
  std::optional<QString> AskOpenFile(QWidget*, const QString& Title, const QString& Filter,
                                     const QString& Folder) override {
    Titles.append(Title);
    Filters.append(Filter);
    Folders.append(Folder);
    return Next(Answers);
  }
  std::optional<QString> AskSaveFile(QWidget*, const QString& Title,
                                     const QString& Suggested) override {
    Titles.append(Title);
    Suggestions.append(Suggested);
    return Next(SaveAnswers);
  }
  void ShowError(QWidget* Parent, const QString& Text) override {
    Errors.append(Text);
    ImportEnabledAtError.append(
        Parent->findChild<QWidget*>(QStringLiteral("Button3"))->isEnabled());
  }

  // The first answer of Queue, taken off it; nullopt for an empty queue.
  static std::optional<QString> Next(std::deque<std::optional<QString>>& Queue) {
    if (Queue.empty() || !Queue.front().has_value()) {
      if (!Queue.empty()) Queue.pop_front();
      return std::nullopt;
    }
    const QString answer = *Queue.front();
    Queue.pop_front();
    return answer;
  }

  std::deque<std::optional<QString>> Answers;
  std::deque<std::optional<QString>> SaveAnswers;
  QStringList Suggestions;
  QStringList Titles;
  QStringList Filters;
  QStringList Folders;
  QStringList Errors;
  QList<bool> ImportEnabledAtError;
};

// Calls Action on the progress dialog whenever a running command lets events
// run while the dialog is on screen.
class ProgressWatcher {
 public:
  explicit ProgressWatcher(std::function<void(TProgress&)> Action) : FAction(std::move(Action)) {
    FTimer.setInterval(0);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<TProgress*>(window); progress && progress->isVisible())
          FAction(*progress);
    });
    FTimer.start();
  }

 private:
  std::function<void(TProgress&)> FAction;
  QTimer FTimer;
};

}  // namespace vorantis::testing
