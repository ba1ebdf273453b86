// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "events/exercise_run.h"

namespace events {

void ExerciseRun::start(int mode)
{
    // Clearing the errors and the missed positions makes each run count only its own answers.
    m_mode = mode;
    m_errors = 0;
    m_missed.clear();
    // A started clock is what makes isRunning() true until complete().
    m_clock.start();
    Q_EMIT exerciseEvents().runStarted({m_exercise, m_mode, 0, 0});
}

void ExerciseRun::answer(int position, const QString &typed, Verdict verdict, const Spoken &spoken,
                         const ItemText &item, bool slip)
{
    AnswerEvent event;
    event.exercise = m_exercise;
    event.mode = m_mode;
    event.position = position;
    // A shown solution carries no typed text, whatever the window passed.
    event.typed = verdict == Verdict::Shown ? QString() : typed;
    event.verdict = verdict;
    // A solution seen before the item is answered right means it was not known at the first try.
    event.firstTry = position != kNoItem && !m_missed.contains(position);
    // Only a right answer or a shown solution has something to say; a wrong one leaves spoken and
    // sound empty.
    if (verdict != Verdict::Wrong) {
        event.spoken = spoken.text;
        event.sound = spoken.sound;
    }
    event.item = item.item;
    event.other = item.other;
    event.direction = item.direction;
    event.slip = slip && verdict == Verdict::Wrong;
    if (verdict == Verdict::Wrong)
        ++m_errors;
    // Wrong and Shown both mark the position. For example, position 3 answered wrong and then
    // right reports firstTry false the second time. kNoItem is never marked.
    if (verdict != Verdict::Right && position != kNoItem)
        m_missed.insert(position);
    Q_EMIT exerciseEvents().answered(event);
}

void ExerciseRun::pick(int position, const QString &spoken)
{
    Q_EMIT exerciseEvents().itemPicked({m_exercise, position, spoken});
}

void ExerciseRun::complete()
{
    // Completing a run that was never started, or completing it twice, reports a duration of 0.
    const qint64 duration = m_clock.isValid() ? m_clock.elapsed() : 0;
    Q_EMIT exerciseEvents().runCompleted({m_exercise, m_mode, m_errors, duration});
    // Invalidating the clock ends isRunning().
    m_clock.invalidate();
}

} // namespace events
