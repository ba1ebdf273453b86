// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of Exercise 2 that need no window: the four accepted answers of a picture, and how a
// typed answer is tidied and compared.
#pragma once

#include <QString>

namespace exercises::picture_questions {

enum class Reply;

struct ExpectedAnswers {
    QString yesNoPrefix; // "Igen, " or "Nem, "
    QString negation;    // "" or "nem "
    QString answerFull;    // "Nem, Anna nem magyar."
    QString answerShort;   // "Nem, nem az."
    QString answerBare;    // "Nem, nem magyar."
    QString answerPronoun; // "Nem, ő nem magyar."

    // The answer as the box holds it: spaces at both ends do not count, and a letter typed as a
    // base letter with a combining accent is the same letter; otherwise exact and case-sensitive.
    bool accepts(const QString &typed) const;
    // A wrong answer that one of the four would accept but for its accents or upper and lower case.
    bool isSlip(const QString &typed) const;
};

ExpectedAnswers expectedAnswers(Reply reply, const QString &subject, const QString &pronoun,
                                const QString &predicate);

// What is said after a right answer or a solution: the answer in its full form, whichever of the
// four the learner typed ("Igen, Szabó Sándor sofőr."); nothing before any answer was built.
QString spokenAnswer(const ExpectedAnswers &answers);

struct CapitalisedAnswer {
    QString text;
    bool changed = false; // upper-casing changed the first letter: the learner gets a warning
};

// The trimmed text with its first character upper-cased (Hungarian letters included: ő gives Ő).
// A digit or punctuation mark first, or an empty text, changes nothing.
CapitalisedAnswer capitaliseFirst(const QString &text);

// Every run of spaces becomes one space. Only the space itself counts: a no-break space or a tab
// stays as it is.
QString collapsedSpaces(const QString &text);

// Collapses the box's runs of spaces in one pass and one edit, through the box's selection so that
// the learner's box is edited in place. Box needs text(), select(start, length) and
// replaceSelection(text).
template <typename Box>
void collapseDoubleSpaces(Box &box)
{
    const QString text = box.text();
    const QString collapsed = collapsedSpaces(text);
    if (collapsed.size() == text.size())
        return;
    box.select(0, int(text.size()));
    box.replaceSelection(collapsed);
}

} // namespace exercises::picture_questions
