// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner back three days after the walks before this one: the items answered in them are
// due, and the File menu's review item runs them, one answered right and one shown.
#include "tour.h"

#include "progress/clock.h"
#include "review/review_window.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/text_box.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

void tourReview(Tour &tour)
{
    const QDateTime later = QDateTime::currentDateTime().addDays(3);
    progress::setClock([later] { return later; });
    const auto restore = qScopeGuard([] { progress::setClock({}); });
    auto &registry = shell::WindowRegistry::instance();
    widgets::Form *menu = registry.find(shell::kMenu);
    if (!menu)
        menu = shell::openWindow(shell::kMenu);
    Q_EMIT menu->findChild<QMenu *>(QStringLiteral("mnuFile"))->aboutToShow();
    menu->findChild<QAction *>(QStringLiteral("mnuReview"))->trigger();
    auto *window = qobject_cast<review::ReviewWindow *>(registry.find(review::kReviewWindow));
    if (!window)
        return;
    // The word list the walks drilled was a file of their own, gone since: the run says so first.
    Tour::wait(1000);
    tour.shot(QStringLiteral("review-run"));
    tour.expectMessage(QStringLiteral("review-how-to"));
    window->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    // One item answered right, the next one's solution shown: the count, the transcript and the
    // line saying what to type, as a learner sees them a few items in.
    auto *box = window->findChild<widgets::TextBox *>(QStringLiteral("Text1"));
    if (const review::ReviewQuestion *first = window->asked(); first && box) {
        Tour::type(box, first->answers.value(0));
        Tour::pressEnter(box);
        Tour::wait(100);
    }
    if (window->asked()) {
        Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command3")));
        Tour::wait(100);
        tour.shot(QStringLiteral("review-transcript"));
    }
    window->close();
    Tour::wait(100);
}
