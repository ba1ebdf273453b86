// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the learner's record: follows the exercise runs on the event hub and writes each run and
// each judged answer; a problem with the record file is told to the learner once.
#pragma once

#include <QObject>

namespace progress {

// Subscribes the record to the hub (once); the record file itself opens at the first event.
void startRecordingProgress();

// Opens the record a little after the lesson menu is shown, so that a problem with the file is
// told there rather than in the middle of an exercise. context: the menu.
void openRecordSoon(QObject *context);

// Tells the learner, once, of a problem the record met.
void tellRecordProblem();

} // namespace progress
