// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the gap-fill runs that need no window: which positions a run asks and what a
// solved sentence adds to the transcript.
#pragma once

#include <QString>

namespace exercises::gap_fill {

struct PositionRange {
    int lo = 0;
    int hi = 0;
    constexpr int count() const { return hi - lo + 1; }
};

// exerciseMode: 3 and 4 are the two exercises, 1 and 2 their Plus runs. Any other value runs
// Exercise 3, so that a window opened without a mode still asks sentences of the lesson.
PositionRange rangeOfMode(int mode);

// The exercise (3 or 4) that a mode belongs to.
int exerciseOfMode(int mode);

// The mode Start sets for the exercise shown, with or without Plus.
int modeOfRun(int exercise, bool plus);

// What a solved sentence adds to the transcript: after a punctuation ending the answer joins
// the end without a space, and an empty answer leaves no gap; after a word ending, the three
// parts are set apart by single spaces, even around an empty answer.
QString transcriptAddition(const QString &begin, const QString &answer, const QString &end);

// The sentence as it is said aloud: the gap filled, set out as in the transcript, and the double
// space an empty gap leaves between words made one ("Ön az orvos?").
QString spokenSentence(const QString &begin, const QString &answer, const QString &end);

} // namespace exercises::gap_fill
