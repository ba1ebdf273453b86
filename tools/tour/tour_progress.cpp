// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record after the walks before this one, and a word list drilled in the weeks before
// them: the Progress window on two exercises and on two word lists (spaced review's figures and
// forecast below the charts), and Exercise 1's practice run of the mistakes made in its walk.
#include "tour.h"
#include "walks.h"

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

// A word list of numbers drilled on days of the last four weeks, before the walks of today: every
// entry four weeks ago, each again a week or two later, a third of them last week. Some are due
// today, the rest fall due over the weeks to come.
void tourPastWeeks()
{
    progress::RecordKeeper &keeper = progress::keeper();
    const int list = keeper.listExercise({QDir::homePath() + QStringLiteral("/Words/szamok.csv"),
                                          QByteArrayLiteral("numbers"), QStringLiteral("Számok (numbers)")});
    const std::array<const char *, 20> numbers{"egy", "kettő", "három", "négy", "öt", "hat", "hét",
                                               "nyolc", "kilenc", "tíz", "tizenegy", "tizenkettő", "tizenhárom",
                                               "tizennégy", "tizenöt", "tizenhat", "tizenhét", "tizennyolc",
                                               "tizenkilenc", "húsz"};
    const QDateTime now = QDateTime::currentDateTime();
    const auto drill = [&](int daysAgo, const std::function<bool(int)> &asks) {
        const QDateTime start = now.addDays(-daysAgo);
        const qint64 run = keeper.startRun(list, 0, start);
        for (int k = 0; k < int(numbers.size()); ++k) {
            if (!asks(k))
                continue;
            const QString number = QString::fromUtf8(numbers[std::size_t(k)]);
            keeper.addAnswer(run, {list, 0, k, number, number, progress::AnswerVerdict::Right, true, start.addSecs(60 * k)});
        }
        keeper.completeRun(run, 0, 120000, start.addSecs(3600));
    };
    drill(27, [](int) { return true; });
    for (int group = 0; group < 8; ++group)
        drill(20 - group, [group](int k) { return k % 8 == group; });
    drill(6, [](int k) { return k % 3 == 0; });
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
    // The list drilled in the weeks before: items due today and a forecast spread over the month.
    tabs->setCurrentIndex(progress::ProgressWindow::kExerciseCount);
    tour.shot(QStringLiteral("progress-review-forecast"));
    tour.expectMessage(QStringLiteral("progress-how-to"));
    progress->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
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
