// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/recent_lists.h"

#include "platform/settings.h"

namespace wordlists {

QStringList recentLists()
{
    // Empty entries are dropped, and removeDuplicates keeps the first and newest of each path
    // before the list is cut to kRecentListsKept.
    QStringList paths = platform::settings().texts(kRecentListsSetting);
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, kRecentListsKept);
}

namespace {

constexpr QChar kSeparator = u'\t';

QString pathOf(const QString &line)
{
    const qsizetype tab = line.indexOf(kSeparator);
    // Everything after the first tab is the path. rememberList turns tabs in a caption into
    // spaces, so that first tab is the separator. A line without a tab yields "", which no
    // remembered path equals.
    return tab < 0 ? QString() : line.sliced(tab + 1);
}

} // namespace

void rememberList(const QString &path, const QString &caption)
{
    QStringList paths = recentLists();
    paths.removeAll(path);
    paths.prepend(path);
    paths = paths.mid(0, kRecentListsKept);
    platform::settings().setTexts(kRecentListsSetting, paths);

    QStringList captions = platform::settings().texts(kRecentCaptionsSetting);
    // Drops this path's old caption, even when no new one is given, and the caption of every list
    // that fell out of the kept paths.
    captions.removeIf([&](const QString &line) { return pathOf(line) == path || !paths.contains(pathOf(line)); });
    if (!caption.isEmpty()) {
        // A tab ends the caption: one in a title becomes a space.
        captions.prepend(QString(caption).replace(kSeparator, u' ') + kSeparator + path);
    }
    platform::settings().setTexts(kRecentCaptionsSetting, captions);
}

QString recentCaption(const QString &path)
{
    for (const QString &line : platform::settings().texts(kRecentCaptionsSetting)) {
        if (pathOf(line) == path)
            return line.left(line.indexOf(kSeparator));
    }
    return {};
}

} // namespace wordlists
