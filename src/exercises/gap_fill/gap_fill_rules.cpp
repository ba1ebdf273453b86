// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/gap_fill/gap_fill_rules.h"

#include "exercises/spoken_text.h"

namespace exercises::gap_fill {

PositionRange rangeOfMode(int mode)
{
    switch (mode) {
    case 1:
        return {0, 23};
    case 4:
        return {24, 31};
    case 2:
        return {24, 39};
    case 3:
    default:
        return {0, 11};
    }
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
    const bool punctuationEnding = end.startsWith(u'.') || end.startsWith(u'?') || end.startsWith(u',');
    if (!punctuationEnding)
        return begin + u' ' + answer + u' ' + end + u' ';
    if (answer.isEmpty())
        return begin + end + u' ';
    return begin + u' ' + answer + end + u' ';
}

QString spokenSentence(const QString &begin, const QString &answer, const QString &end)
{
    return spokenText(transcriptAddition(begin, answer, end));
}

} // namespace exercises::gap_fill
