// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_menu.h"

#include "platform/guarded.h"
#include "progress/clock.h"
#include "progress/record_keeper.h"
#include "review/review_window.h"
#include "shell/menu_hooks.h"
#include "shell/menu_window.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/menu_tips.h"

#include <QAction>
#include <QLocale>
#include <QTimeZone>
#include <QMenu>

namespace review {

namespace {

// Until the record is open (a moment after the lesson menu is on screen) nothing is known to be due.
void showCount(QAction *item)
{
    const QDateTime at = progress::now();
    const bool open = progress::isRecordOpen();
    const int due = open ? int(progress::keeper().dueItems(at).size()) : 0;
    item->setText(QStringLiteral("Re&view due items (%1)").arg(due));
    std::optional<QDateTime> next;
    if (const std::optional<progress::fsrs::Instant> instant = open ? progress::keeper().nextDue(at) : std::nullopt)
        next = QDateTime::fromMSecsSinceEpoch(*instant, at.timeZone());
    widgets::setItemState(item, due > 0, due > 0 ? QString() : nextDueText(next, at));
}

void addReviewItem(widgets::Form &menu)
{
    QMenu *file = menu.findChild<QMenu *>(QStringLiteral("mnuFile"));
    if (!file)
        file = menu.addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    file->setToolTipsVisible(true);
    file->addSeparator();
    QAction *item = menu.addMenuItem(file, QStringLiteral("Re&view due items (0)"), QStringLiteral("mnuReview"));
    // The menu is built while the splash is up: the record is opened after it is on screen, and
    // the count follows the record from then on.
    showCount(item);
    progress::whenRecordOpens(item, [item] {
        QObject::connect(&progress::keeper(), &progress::RecordKeeper::changed, item, [item] { showCount(item); });
        showCount(item);
    });
    // A menu left open over midnight counts the new day's items. A learner quicker than the record's
    // opening opens it here, and the count follows as soon as it has been read.
    QObject::connect(file, &QMenu::aboutToShow, item, [item] {
        progress::keeper();
        showCount(item);
    });
    QObject::connect(item, &QAction::triggered, &menu, [&menu] {
        platform::guarded([&menu] {
            shell::WindowRegistry &registry = shell::WindowRegistry::instance();
            if (!registry.open(kReviewWindow))
                return;
            if (auto *lessonMenu = qobject_cast<shell::MenuWindow *>(&menu))
                lessonMenu->leaveForWindow();
        });
    });
}

} // namespace

QString nextDueText(const std::optional<QDateTime> &next, const QDateTime &now)
{
    if (!next)
        return QStringLiteral("Nothing has been learnt yet.");
    const QDate today = now.date();
    const QDate day = next->date();
    const QString time = QLocale().toString(next->time(), QStringLiteral("HH:mm"));
    if (day == today.addDays(1))
        return QStringLiteral("The next item is due tomorrow at %1.").arg(time);
    if (day <= today)
        return QStringLiteral("The next item is due today at %1.").arg(time);
    return QStringLiteral("The next item is due on %1 at %2.").arg(QLocale().toString(day, QLocale::LongFormat), time);
}

void registerReview(shell::WindowRegistry &registry)
{
    registry.add(kReviewWindow, [] { return std::make_unique<ReviewWindow>(); });
    shell::MenuHooks hooks = shell::menuHooks();
    hooks.addMenus = [before = hooks.addMenus](widgets::Form &menu) {
        if (before)
            before(menu);
        addReviewItem(menu);
    };
    shell::setMenuHooks(std::move(hooks));
}

} // namespace review
