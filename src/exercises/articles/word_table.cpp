// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/articles/word_table.h"

namespace exercises::articles {

// The index after each entry is its position k. The window's article and noun lists, its
// currentItem and the learner record's item text all use the same positions.
const std::array<ArticleWord, kWordCount> &wordTable()
{
    // Built once, on the first call; the window reads it again on each load and after each
    // completed run.
    static const std::array<ArticleWord, kWordCount> table{{
        {QStringLiteral("az"), QStringLiteral("autó")},       // 0
        {QStringLiteral("a"), QStringLiteral("szoba")},       // 1
        {QStringLiteral("a"), QStringLiteral("szálloda")},    // 2
        {QStringLiteral("az"), QStringLiteral("orvos")},      // 3
        {QStringLiteral("a"), QStringLiteral("lány")},        // 4
        {QStringLiteral("a"), QStringLiteral("sziget")},      // 5
        {QStringLiteral("a"), QStringLiteral("mérnök")},      // 6
        {QStringLiteral("a"), QStringLiteral("szekrény")},    // 7
        {QStringLiteral("az"), QStringLiteral("újságíró")},   // 8
        {QStringLiteral("a"), QStringLiteral("híd")},         // 9
        {QStringLiteral("a"), QStringLiteral("tanár")},       // 10
        {QStringLiteral("a"), QStringLiteral("fiú")},         // 11
        {QStringLiteral("a"), QStringLiteral("diák")},        // 12
        {QStringLiteral("a"), QStringLiteral("fürdőszoba")},  // 13
        {QStringLiteral("a"), QStringLiteral("ház")},         // 14
        {QStringLiteral("a"), QStringLiteral("kulcs")},       // 15
        {QStringLiteral("a"), QStringLiteral("múzeum")},      // 16
        {QStringLiteral("a"), QStringLiteral("sofőr")},       // 17
        {QStringLiteral("a"), QStringLiteral("tanárnő")},     // 18
        {QStringLiteral("a"), QStringLiteral("templom")},     // 19
        {QStringLiteral("az"), QStringLiteral("autóbusz")},   // 20
        {QStringLiteral("az"), QStringLiteral("ajtó")},       // 21
        {QStringLiteral("az"), QStringLiteral("egyetem")},    // 22
        {QStringLiteral("az"), QStringLiteral("étterem")},    // 23
    }};
    // The reference stays valid for the whole program, since the table is a static local.
    return table;
}

} // namespace exercises::articles
