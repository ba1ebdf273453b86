// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values that several windows share for the whole run, and the texts they all use.
#pragma once

#include <QString>

namespace shell {

struct SharedState {
    // True while an exercise window is being closed because another window already took its place.
    bool switchingFlag = false;
    // Which run the gap-fill window performs: 3, 4, or 1 and 2 for their Plus runs.
    int exerciseMode = 0;
    // False until the About window has closed once: it opens as the splash until then.
    bool aboutShown = false;
};

SharedState &shared();

// Joins paragraphs inside message boxes.
inline const QString kLineBreak = QStringLiteral("\r\n");
inline const QString kWrongAnswerText =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");

} // namespace shell
