// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of Exercise 1 that need no window.
#pragma once

#include <QString>

namespace exercises::articles {

// What is said after a right answer or a solution: the article and the noun ("az autó"). Nothing
// for a noun already answered in the run, whose place in the list is empty.
QString spokenAnswer(const QString &article, const QString &noun);

} // namespace exercises::articles
