// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Judges a typed answer (in the word lists, and for spotting slips in the lesson) against the
// answers a question accepts, with the lesson's rules (spaces trimmed and collapsed, composed
// Unicode), and says what an almost-right answer got wrong.
#pragma once

#include <QString>
#include <QStringList>

namespace input {

enum class Judgement {
    Right,
    AccentSlip, // right but for accents (o for ó, ö or ő): counted wrong
    CaseSlip,   // right but for upper and lower case: counted wrong
    Wrong,
};

struct AnswerCheck {
    Judgement judgement = Judgement::Wrong;
    QString matched; // the accepted answer it matched or nearly matched
    // For a slip, what the learner is told: "Almost: the accents. ő, not o: fürdőszoba"
    QString message;
};

AnswerCheck checkAnswer(const QString &typed, const QStringList &answers);

// A text as the check compares it: composed Unicode, spaces trimmed and runs of them made one.
QString tidied(const QString &text);

} // namespace input
