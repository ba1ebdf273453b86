// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record after the walks before this one, and a few weeks of Exercise 1 before them:
// the Progress window on two exercises (spaced review's figures and forecast below the charts) and
// on a word list, and Exercise 1's practice run of the mistakes made in its walk.
#include "tour.h"
#include "walks.h"

#include "exercises/articles/word_table.h"
#include "widgets/form.h"
#include "shell/navigation.h"
#include "progress/progress_window.h"
#include "shell/window_registry.h"
#include "events/exercise_run.h"
#include "progress/record_keeper.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <functional>

namespace {

// A word list drilled twice, as a drill window tells the hub of it, when no walk before drilled one.
void drillAWordList()
{
    if (!progress::keeper().lists().empty())
        return;
    const int list = progress::keeper().listExercise({QDir::homePath() + QStringLiteral("/Words/etel-es-ital.csv"),
                                                      QByteArrayLiteral("tour"), QStringLiteral("Étel és ital")});
    events::ExerciseRun run(list);
    const std::array<const char *, 6> words{"kenyér", "víz", "tej", "sajt", "alma", "bor"};
    for (int round = 0; round < 2; ++round) {
        run.start();
        for (int k = 0; k < int(words.size()); ++k) {
            const QString word = QString::fromUtf8(words[std::size_t(k)]);
            if (k % 3 == round)
                run.answer(k, word.toUpper(), events::Verdict::Wrong, {}, word, true);
            run.answer(k, word, events::Verdict::Right, {}, word);
        }
        run.complete();
    }
}

} // namespace

// Exercise 1 played right on days of the last four weeks, before the walks of today: every noun
// four weeks ago, each again a week or two later, a third of them last week. Some are due today,
// the rest fall due over the weeks to come.
void tourPastWeeks()
{
    using namespace exercises::articles;
    progress::RecordKeeper &keeper = progress::keeper();
    const QDateTime now = QDateTime::currentDateTime();
    const auto play = [&](int daysAgo, const std::function<bool(int)> &asks) {
        const QDateTime start = now.addDays(-daysAgo);
        const qint64 run = keeper.startRun(1, 0, start);
        for (int k = kFirstAsked; k <= kLastAsked; ++k) {
            if (!asks(k))
                continue;
            const ArticleWord &word = wordTable().at(std::size_t(k));
            keeper.addAnswer(run, {1, 0, k, word.article + QLatin1Char(' ') + word.noun, word.article,
                                   progress::AnswerVerdict::Right, true, start.addSecs(60 * k)});
        }
        keeper.completeRun(run, 0, 120000, start.addSecs(3600));
    };
    play(27, [](int) { return true; });
    for (int group = 0; group < 8; ++group)
        play(20 - group, [group](int k) { return k % 8 == group; });
    play(6, [](int k) { return k % 3 == 0; });
}

void tourProgress(Tour &tour)
{
    drillAWordList();
    auto &registry = shell::WindowRegistry::instance();
    widgets::Form *menu = registry.find(shell::kMenu);
    if (!menu)
        menu = shell::openWindow(shell::kMenu);
    menu->findChild<QAction *>(QStringLiteral("mnuProgress"))->trigger();
    auto *progress = menu->findChild<progress::ProgressWindow *>(progress::kProgress);
    if (!progress)
        return;
    tour.shot(QStringLiteral("progress-exercise1"));
    auto *tabs = progress->findChild<QTabWidget *>(QStringLiteral("exercises"));
    tabs->setCurrentIndex(4);
    tour.shot(QStringLiteral("progress-exercise5"));
    tabs->setCurrentIndex(tabs->count() - 1);
    tour.shot(QStringLiteral("progress-word-list"));
    progress->close();
    Tour::wait(100);

    Tour::click(menu->findChild<QPushButton *>(QStringLiteral("Button1")));
    widgets::Form *window = registry.find(shell::kExercise1);
    if (!window)
        return;
    auto *options = window->findChild<QMenu *>(QStringLiteral("mnuOptions"));
    Q_EMIT options->aboutToShow();
    window->findChild<QAction *>(QStringLiteral("mnuPractise"))->trigger();
    Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command1")));
    tour.shot(QStringLiteral("exercise1-practice-run"));
    Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command3")));
    Tour::wait(100);
}
