// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/answer_text.h"

#include "input/answer_check.h"

namespace exercises {

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 counts: "  az\t " becomes "az\t".
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString composedAnswer(const QString &typed)
{
    return trimSpaces(typed).normalized(QString::NormalizationForm_C);
}

bool sameAnswer(const QString &typed, const QString &expected)
{
    // Only the typed side is trimmed; the expected text is composed but kept as it is.
    return composedAnswer(typed) == expected.normalized(QString::NormalizationForm_C);
}

qsizetype slipOf(const QString &typed, const QStringList &answers)
{
    const input::AnswerCheck check = input::checkAnswer(typed, answers);
    // Any other judgement, a right answer included, gives -1.
    if (check.judgement != input::Judgement::AccentSlip && check.judgement != input::Judgement::CaseSlip)
        return -1;
    // The index is that of the first answer equal to the matched text.
    return answers.indexOf(check.matched);
}

} // namespace exercises
