// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word lists opened last, newest first, kept in the learner's settings for "Open recent".
#pragma once

#include <QString>
#include <QStringList>

namespace wordlists {

inline constexpr int kRecentListsKept = 8;
inline const QString kRecentListsSetting = QStringLiteral("wordlists/recent");

QStringList recentLists();
// Puts the file first; the oldest beyond kRecentListsKept is forgotten.
void rememberList(const QString &path);

} // namespace wordlists
