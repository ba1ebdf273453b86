// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/picture_questions/answer_rules.h"

#include "exercises/answer_text.h"
#include "exercises/picture_questions/picture_table.h"
#include "speech/spoken_text.h"

namespace exercises::picture_questions {

bool ExpectedAnswers::accepts(const QString &typed) const
{
    // Tries the full, short, bare and pronoun forms in that order and stops at the first one
    // sameAnswer matches; two forms that happen to be equal change nothing.
    for (const QString *expected : {&answerFull, &answerShort, &answerBare, &answerPronoun}) {
        if (sameAnswer(typed, *expected))
            return true;
    }
    return false;
}

bool ExpectedAnswers::isSlip(const QString &typed) const
{
    return isSlipOfAny(typed, {answerFull, answerShort, answerBare, answerPronoun});
}

ExpectedAnswers expectedAnswers(Reply reply, const QString &subject, const QString &pronoun,
                                const QString &predicate)
{
    ExpectedAnswers answers;
    // For Reply::No with subject Anna, pronoun ő and predicate magyar, this builds "Nem, Anna nem
    // magyar.", "Nem, nem az.", "Nem, nem magyar." and "Nem, ő nem magyar.". For Reply::Yes the
    // negation is empty, so the short form is "Igen, az.".
    answers.yesNoPrefix = reply == Reply::Yes ? QStringLiteral("Igen, ") : QStringLiteral("Nem, ");
    answers.negation = reply == Reply::Yes ? QString() : QStringLiteral("nem ");
    const QString &prefix = answers.yesNoPrefix;
    const QString &negation = answers.negation;
    const QString stop = QStringLiteral(".");
    answers.answerFull = prefix + subject + QLatin1Char(' ') + negation + predicate + stop;
    answers.answerShort = prefix + negation + QStringLiteral("az") + stop;
    answers.answerBare = prefix + negation + predicate + stop;
    answers.answerPronoun = prefix + pronoun + QLatin1Char(' ') + negation + predicate + stop;
    return answers;
}

CapitalisedAnswer capitaliseFirst(const QString &text)
{
    // Trimming comes first, so the letter raised is the first one after any leading spaces, and an
    // all-space text comes back empty with changed false.
    CapitalisedAnswer result{trimSpaces(text), false};
    if (result.text.isEmpty())
        return result;
    // A letter outside the basic plane is two code units: upper-case it whole.
    const qsizetype length = result.text.at(0).isHighSurrogate() && result.text.size() > 1 ? 2 : 1;
    const QString first = result.text.left(length);
    const QString upper = first.toUpper();
    // changed is set only when upper-casing altered the text: a letter already in capitals, a
    // digit or a punctuation mark leaves it false.
    if (upper != first) {
        result.text.replace(0, length, upper);
        result.changed = true;
    }
    return result;
}

QString collapsedSpaces(const QString &text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar c : text) {
        // Keeps the first space of each run and drops the rest, so "a   b" becomes "a b", and a
        // leading or trailing run shrinks to one space rather than vanishing.
        if (c == u' ' && !collapsed.isEmpty() && collapsed.back() == u' ')
            continue;
        collapsed += c;
    }
    return collapsed;
}

QString spokenAnswer(const ExpectedAnswers &answers)
{
    // Before Start has filled the lists the answers hold no predicate: nothing worth saying.
    if (answers.answerBare == answers.yesNoPrefix + answers.negation + u'.')
        return {};
    return speech::spokenText(answers.answerFull);
}

} // namespace exercises::picture_questions
