// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/progress_recorder.h"

#include "platform/messages.h"
#include "platform/record.h"
#include "shell/exercise_events.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

namespace shell {

namespace {

// Long enough for the menu to be drawn and the first click taken; the record is ready well before
// a learner has finished reading the menu.
constexpr int kOpenDelayMs = 1500;

// Right and Shown map to their own record values; Wrong, and any value outside the three cases,
// falls through to Wrong, so the record never receives an unmapped verdict.
platform::AnswerVerdict recordedVerdict(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return platform::AnswerVerdict::Right;
    case Verdict::Shown:
        return platform::AnswerVerdict::Shown;
    case Verdict::Wrong:
        break;
    }
    return platform::AnswerVerdict::Wrong;
}

// Tracks a single run at a time: the exercise number and the record's id of the run started last.
// A completion is written, and an answer tied to the run, only when its exercise matches; an
// answer from another exercise is stored with run 0.
class ProgressRecorder final : public QObject {
public:
    explicit ProgressRecorder(QObject *parent) : QObject(parent) {}

    void runStarted(const RunEvent &run)
    {
        m_exercise = run.exercise;
        m_run = platform::record().startRun(run.exercise, run.mode, QDateTime::currentDateTimeUtc());
        tellRecordProblem();
    }

    void runCompleted(const RunEvent &run)
    {
        if (run.exercise == m_exercise)
            platform::record().completeRun(m_run, run.errors, run.durationMs, QDateTime::currentDateTimeUtc());
        // Cleared even when the exercise did not match, while m_exercise is kept, so later answers
        // of that exercise are stored with run 0 until runStarted opens a new run.
        m_run = 0;
        tellRecordProblem();
    }

    void answered(const AnswerEvent &answer)
    {
        platform::RecordedAnswer recorded{answer.exercise,
                                          answer.mode,
                                          answer.position,
                                          answer.item,
                                          answer.typed,
                                          recordedVerdict(answer.verdict),
                                          answer.firstTry,
                                          QDateTime::currentDateTimeUtc()};
        platform::record().addAnswer(answer.exercise == m_exercise ? m_run : 0, recorded);
        tellRecordProblem();
    }

private:
    int m_exercise = 0;
    qint64 m_run = 0;
};

} // namespace

void startRecordingProgress()
{
    // Only the first call builds and connects the recorder, so the three slots are never connected
    // twice; the hub is its parent and owns it.
    static ProgressRecorder *recorder = nullptr;
    if (recorder)
        return;
    ExerciseEvents &hub = exerciseEvents();
    recorder = new ProgressRecorder(&hub);
    QObject::connect(&hub, &ExerciseEvents::runStarted, recorder, &ProgressRecorder::runStarted);
    QObject::connect(&hub, &ExerciseEvents::runCompleted, recorder, &ProgressRecorder::runCompleted);
    QObject::connect(&hub, &ExerciseEvents::answered, recorder, &ProgressRecorder::answered);
}

void openRecordSoon(QObject *context)
{
    // If context is deleted before the delay ends, Qt drops the call; otherwise the record is
    // reached and any problem it reports is told.
    QTimer::singleShot(kOpenDelayMs, context, [] {
        platform::record();
        tellRecordProblem();
    });
}

void tellRecordProblem()
{
    const QString problem = platform::record().takeProblem();
    if (problem.isEmpty())
        return;
    // Said after the handler that met it, never in the middle of judging an answer.
    QTimer::singleShot(0, QCoreApplication::instance(), [problem] {
        // The message is queued on the application object, not on a window, so it still appears if
        // the window whose handler met the problem has closed meanwhile.
        platform::showMessage(QStringLiteral("Pitrenka"), problem, platform::MessageIcon::Exclamation);
    });
}

} // namespace shell
