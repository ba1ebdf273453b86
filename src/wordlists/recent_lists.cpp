// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/recent_lists.h"

#include "platform/settings.h"

namespace wordlists {

QStringList recentLists()
{
    QStringList paths = platform::settings().texts(kRecentListsSetting);
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, kRecentListsKept);
}

void rememberList(const QString &path)
{
    QStringList paths = recentLists();
    paths.removeAll(path);
    paths.prepend(path);
    platform::settings().setTexts(kRecentListsSetting, paths.mid(0, kRecentListsKept));
}

} // namespace wordlists
