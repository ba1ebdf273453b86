// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record after the walks before this one: the Progress window on two exercises,
// and Exercise 1's practice run of the mistakes made in its walk.
#include "tour.h"

#include "widgets/form.h"
#include "shell/navigation.h"
#include "progress/progress_window.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

void tourProgress(Tour &tour)
{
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
