// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/answer_check.h"

#include <QList>

#include <utility>

using namespace Qt::StringLiterals;

namespace input {

namespace {

// The letter without its accents: ő → o, Á → A.
QChar baseLetter(QChar c)
{
    // A letter may decompose in more than one step, so the loop follows the first part until no
    // canonical decomposition is left. For example, ő decomposes to o plus a combining mark, which
    // gives o. The loop stops if a decomposition is empty or starts with the letter itself.
    while (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (parts.isEmpty() || parts.at(0) == c)
            break;
        c = parts.at(0);
    }
    return c;
}

struct Comparison {
    Judgement judgement = Judgement::Wrong;
    QList<std::pair<QChar, QChar>> accents; // expected, typed
    QList<std::pair<QChar, QChar>> cases;
    bool caseAmongAccents = false; // Ő for o
};

// Letter by letter: composed forms of the same word but for accents or case have the same length.
Comparison compare(const QString &typed, const QString &expected)
{
    Comparison result;
    // Exact equality is tested first, so a right answer never reaches the letter-by-letter pass.
    if (typed == expected) {
        result.judgement = Judgement::Right;
        return result;
    }
    // A length difference is judged Wrong at once. Only same-length texts are compared letter by
    // letter.
    if (typed.size() != expected.size())
        return result;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar t = typed.at(i);
        const QChar e = expected.at(i);
        if (t == e)
            continue;
        const QChar tBase = baseLetter(t);
        const QChar eBase = baseLetter(e);
        std::pair<QChar, QChar> pair{e, t};
        // When the base letters match, the letters differ only by accent. Each expected-and-typed
        // pair is kept once, however often it recurs.
        if (tBase == eBase) {
            if (!result.accents.contains(pair))
                result.accents.append(pair);
        } else if (tBase.toLower() == eBase.toLower()) {
            // When the bases differ only by case, both the case and the accent may differ. Typing
            // o for Ő is recorded among the accents, with the mixed-case flag set.
            if (t.toLower() == e.toLower()) {
                if (!result.cases.contains(pair))
                    result.cases.append(pair);
            } else {
                result.caseAmongAccents = true;
                if (!result.accents.contains(pair))
                    result.accents.append(pair);
            }
        } else {
            // Any other differing letter makes the whole answer Wrong, whatever slips came before
            // it.
            return result;
        }
    }
    // An empty accent list means every difference was a case pair, so the answer is a CaseSlip.
    // Any accent pair makes it an AccentSlip.
    result.judgement = result.accents.isEmpty() ? Judgement::CaseSlip : Judgement::AccentSlip;
    return result;
}

QString pairsText(const QList<std::pair<QChar, QChar>> &pairs)
{
    QStringList parts;
    for (const auto &[expected, typed] : pairs)
        parts.append(u"%1, not %2"_s.arg(expected, typed));
    return parts.join(u"; "_s);
}

QString messageFor(const Comparison &comparison, const QString &expected)
{
    if (comparison.judgement == Judgement::CaseSlip)
        return u"Almost: upper and lower case. %1: %2"_s.arg(pairsText(comparison.cases), expected);
    // The accents-only message is used when no case pair was seen and no case was mixed into an
    // accent.
    if (comparison.cases.isEmpty() && !comparison.caseAmongAccents)
        return u"Almost: the accents. %1: %2"_s.arg(pairsText(comparison.accents), expected);
    return u"Almost: the accents, and upper and lower case. %1: %2"_s.arg(
        pairsText(comparison.accents + comparison.cases), expected);
}

// A lower rank is better. checkAnswer keeps a new comparison only if it ranks strictly better.
int rank(Judgement judgement)
{
    switch (judgement) {
    case Judgement::Right:
        return 0;
    case Judgement::AccentSlip:
        return 1;
    case Judgement::CaseSlip:
        return 2;
    case Judgement::Wrong:
        break;
    }
    return 3;
}

} // namespace

// An empty tidied answer returns the default result: Wrong, with no match and no message. Empty
// accepted answers are skipped. On ties the first answer is kept, and the search stops at the
// first Right. The match keeps the answer as listed, while the message quotes its tidied form.
AnswerCheck checkAnswer(const QString &typed, const QStringList &answers)
{
    const QString given = tidied(typed);
    AnswerCheck best;
    if (given.isEmpty())
        return best;
    for (const QString &answer : answers) {
        const QString expected = tidied(answer);
        if (expected.isEmpty())
            continue;
        const Comparison comparison = compare(given, expected);
        if (rank(comparison.judgement) >= rank(best.judgement))
            continue;
        best.judgement = comparison.judgement;
        best.matched = answer;
        best.message = comparison.judgement == Judgement::Right ? QString() : messageFor(comparison, expected);
        if (best.judgement == Judgement::Right)
            break;
    }
    return best;
}

QString tidied(const QString &text)
{
    // Most texts are tidy already: below U+0300 there is nothing to compose, and single spaces
    // inside need nothing done. They are then shared, not copied.
    QChar previous = u' ';
    bool tidy = true;
    for (const QChar c : text) {
        // The fast path ends at any letter at or above U+0300, any space that is not a plain
        // space, or a plain space following a space. Because previous starts as a space, a leading
        // space also ends it.
        if (c.unicode() >= 0x300 || (c.isSpace() && (c != u' ' || previous == u' '))) {
            tidy = false;
            break;
        }
        previous = c;
    }
    // A trailing space leaves previous as a space, so the text goes through normalising. So does
    // an empty text. For example, "a  b" becomes "a b".
    if (tidy && previous != u' ')
        return text;
    return text.normalized(QString::NormalizationForm_C).simplified();
}

} // namespace input
