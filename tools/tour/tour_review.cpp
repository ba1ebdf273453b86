// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A review run of lesson items answered some days before the tour: the File menu's item with its
// count, and the run asking a picture's question.
#include "tour.h"

#include "progress/record.h"
#include "review/review_window.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"
#include "widgets/form.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace {

// Missed four days ago, so due again since.
void missedDaysAgo(progress::Record &record)
{
    const QDateTime at = QDateTime::currentDateTimeUtc().addDays(-4);
    const std::array<std::pair<int, int>, 4> items{{{2, 3}, {1, 5}, {5, 9}, {3, 12}}};
    for (std::size_t k = 0; k < items.size(); ++k) {
        const QDateTime when = at.addSecs(qint64(k) * 60);
        const qint64 run = record.startRun(items[k].first, 0, when);
        record.addAnswer(run, {items[k].first, 0, items[k].second, QStringLiteral("tour"), QStringLiteral("?"),
                               progress::AnswerVerdict::Wrong, true, when});
    }
}

} // namespace

void tourReview(Tour &tour)
{
    if (progress::Record *record = progress::installedRecord())
        missedDaysAgo(*record);
    auto &registry = shell::WindowRegistry::instance();
    widgets::Form *menu = registry.find(shell::kMenu);
    if (!menu)
        menu = shell::openWindow(shell::kMenu);
    auto *file = menu->findChild<QMenu *>(QStringLiteral("mnuFile"));
    Q_EMIT file->aboutToShow();
    menu->findChild<QAction *>(QStringLiteral("mnuReview"))->trigger();
    auto *window = qobject_cast<review::ReviewWindow *>(registry.find(review::kReviewWindow));
    if (!window)
        return;
    tour.shot(QStringLiteral("review-run"));
    window->close();
    Tour::wait(100);
}
