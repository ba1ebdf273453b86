// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Hungarian spelling, checked with Hunspell and the Hungarian dictionary where the system has them
// (the dictionary read when first wanted); without the dictionary, or in a build without Hunspell,
// every word counts as spelt right and nothing is said.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace input {

struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const WordSpan &) const = default;
};

// Whether the library and a Hungarian dictionary were found.
bool hungarianSpellingAvailable();

// The words of text the dictionary does not know, where they stand.
std::vector<WordSpan> misspeltWords(const QString &text);

// What the dictionary offers for a word, the likeliest first, at most limit.
QStringList spellingSuggestions(const QString &word, int limit = 6);

} // namespace input
