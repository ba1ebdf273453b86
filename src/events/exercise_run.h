// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One exercise window's runs as the event hub hears of them: the window says what happened, and
// this fills in the rest (the wrong answers so far, whether an item is on its first try, the time).
#pragma once

#include "events/exercise_events.h"

#include <QElapsedTimer>
#include <QString>

#include <set>

namespace events {

class ExerciseRun {
public:
    // The position of an answer that belongs to no item (a word naming no picture).
    static constexpr int kNoItem = -1;

    explicit ExerciseRun(int exercise) : m_exercise(exercise) {}

    // The gap-fill window shows Exercise 3 or 4 and can switch between them.
    void setExercise(int exercise) { m_exercise = exercise; }
    int exercise() const { return m_exercise; }

    void start(int mode = 0);
    // spoken: the Hungarian to say (or the recording to play) for a right answer or a shown
    // solution (empty: nothing).
    // item: what the item is known by in the learner's record.
    // slip: a wrong answer that is right except for accents or upper/lower case.
    void answer(int position, const QString &typed, Verdict verdict, const Spoken &spoken = {},
                const ItemText &item = {}, bool slip = false);
    void pick(int position, const QString &spoken);
    void complete();
    // Between Start and the run's completion.
    bool isRunning() const { return m_clock.isValid(); }

private:
    int m_exercise;
    int m_mode = 0;
    int m_errors = 0;
    std::set<int> m_missed; // positions answered wrong or shown in this run
    QElapsedTimer m_clock;
};

} // namespace events
