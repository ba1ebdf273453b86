// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the Exercise 1 window that outlive closing; load fills them anew, so a reopened
// window starts a fresh run.
#pragma once

#include "exercises/articles/word_table.h"

#include <QString>

#include <array>

namespace exercises::articles {

struct ArticlesValues {
    QString windowTitle;
    std::array<QString, kWordCount> articleList;
    std::array<QString, kWordCount> nounList; // emptied once answered right in this run
    int currentItem = 0;
    int solvedCount = 0;
};

} // namespace exercises::articles
