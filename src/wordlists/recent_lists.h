// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word lists opened last, newest first, kept in the learner's settings for "Open recent".
#pragma once

#include <QString>
#include <QStringList>

namespace wordlists {

inline constexpr int kRecentListsKept = 8;
inline const QString kRecentListsSetting = QStringLiteral("wordlists/recent");
// "caption<TAB>path" for each of them: the menu names a list without reading it again.
inline const QString kRecentCaptionsSetting = QStringLiteral("wordlists/recentCaptions");

QStringList recentLists();
// Puts the file first, with the caption it is shown by; the oldest beyond kRecentListsKept is forgotten.
void rememberList(const QString &path, const QString &caption = {});
// The caption the list was opened with last; "" when there is none.
QString recentCaption(const QString &path);

} // namespace wordlists
