// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 1's content: 24 nouns, each with the form of the definite article it takes.
#pragma once

#include <QString>

#include <array>

namespace exercises::articles {

struct ArticleWord {
    QString article; // "a" before a consonant, "az" before a vowel
    QString noun;
};

inline constexpr int kWordCount = 24;
// Position 0 is never asked: the lesson asks for the 23 nouns at positions 1 to 23.
inline constexpr int kFirstAsked = 1;
inline constexpr int kLastAsked = 23;
inline constexpr int kAskedCount = kLastAsked - kFirstAsked + 1;

const std::array<ArticleWord, kWordCount> &wordTable();

} // namespace exercises::articles
