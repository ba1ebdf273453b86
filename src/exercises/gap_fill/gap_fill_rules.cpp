// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/gap_fill/gap_fill_rules.h"

#include "speech/spoken_text.h"

#include <array>

namespace exercises::gap_fill {

namespace {

// Maps a run's mode number to the exercise it belongs to and to the span of sentence positions the
// run asks. It also builds the text a solved sentence adds to the transcript, and the spoken form
// reuses that text. rangeOfMode looks the mode up in the table below; exerciseOfMode and modeOfRun
// encode the same pairs directly.
struct ModeRange {
    int mode;
    PositionRange range;
};

// Exercise 3 asks positions 0 to 11 and its Plus run 0 to 23; Exercise 4 asks 24 to 31 and its
// Plus run 24 to 39.
constexpr std::array<ModeRange, 4> kModeRanges{{
    {3, {0, 11}},
    {1, {0, 23}},
    {4, {24, 31}},
    {2, {24, 39}},
}};

} // namespace

PositionRange rangeOfMode(int mode)
{
    for (const ModeRange &entry : kModeRanges) {
        if (entry.mode == mode)
            return entry.range;
    }
    // An unknown mode, such as the 0 that beforeClose leaves, gets the first entry: Exercise 3's
    // positions 0 to 11.
    return kModeRanges.front().range;
}

int exerciseOfMode(int mode)
{
    return mode == 4 || mode == 2 ? 4 : 3;
}

int modeOfRun(int exercise, bool plus)
{
    if (exercise == 4)
        return plus ? 2 : 4;
    return plus ? 1 : 3;
}

QString transcriptAddition(const QString &begin, const QString &answer, const QString &end)
{
    // For example, end "." with answer "vagyok" gives "Én újságíró vagyok. ", while the word
    // ending "szép." gives "Én nem vagyok szép. ".
    const bool punctuationEnding = end.startsWith(u'.') || end.startsWith(u'?') || end.startsWith(u',');
    if (!punctuationEnding)
        return begin + u' ' + answer + u' ' + end + u' ';
    if (answer.isEmpty())
        return begin + end + u' ';
    return begin + u' ' + answer + end + u' ';
}

QString spokenSentence(const QString &begin, const QString &answer, const QString &end)
{
    return speech::spokenText(transcriptAddition(begin, answer, end));
}

} // namespace exercises::gap_fill
