// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a typed answer is tidied and compared in every exercise window.
#pragma once

#include <QString>
#include <QStringList>

namespace exercises {

// Spaces only are removed at both ends; a tab or line break the learner typed stays part of it.
QString trimSpaces(const QString &text);

// The trimmed answer in the composed Unicode form: "á" typed as a plus a combining accent is "á".
QString composedAnswer(const QString &typed);

// The trimmed answer against the expected text, both composed; otherwise exact and case-sensitive.
bool sameAnswer(const QString &typed, const QString &expected);

// Which of the answers a wrong one would match but for its accents or upper and lower case, or -1.
// The lesson still counts such an answer wrong; the review takes it as nearly known. Empty answers
// stand for none.
qsizetype slipOf(const QString &typed, const QStringList &answers);
inline bool isSlipOfAny(const QString &typed, const QStringList &answers) { return slipOf(typed, answers) >= 0; }

} // namespace exercises
