// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/edit_list_item.h"

#include "platform/guarded.h"
#include "widgets/form.h"

#include <QAction>
#include <QMenu>

namespace wordlists {

namespace {

// A function-local static, so setEditListHook and addEditListItem share one hook whatever order
// the program's static objects are set up in.
EditListHook &hook()
{
    static EditListHook set;
    return set;
}

} // namespace

void setEditListHook(EditListHook set)
{
    hook() = std::move(set);
}

void addEditListItem(widgets::Form &window, QMenu *menu, std::function<QString()> path)
{
    if (!hook() || !menu)
        return;
    menu->addSeparator();
    QAction *item = window.addMenuItem(menu, QStringLiteral("&Edit this list"), QStringLiteral("mnuEditList"));
    QObject::connect(item, &QAction::triggered, &window, [&window, path = std::move(path)] {
        platform::guarded([&window, &path] {
            const QString list = path();
            // The hook is looked up again on each trigger, not captured when the item is built, so
            // the hook current at that moment is the one called; an empty path calls nothing.
            if (!list.isEmpty() && hook())
                hook()(window, list);
        });
    });
}

} // namespace wordlists
