// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_recorder.h"

#include "widgets/messages.h"
#include "progress/record_keeper.h"
#include "events/exercise_events.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace progress {

namespace {

// Long enough for the menu to be drawn and the first click taken; the record is ready well before
// a learner has finished reading the menu.
constexpr int kOpenDelayMs = 1500;

progress::AnswerVerdict recordedVerdict(events::Verdict verdict)
{
    switch (verdict) {
    case events::Verdict::Right:
        return progress::AnswerVerdict::Right;
    case events::Verdict::Shown:
        return progress::AnswerVerdict::Shown;
    case events::Verdict::Wrong:
        break;
    }
    return progress::AnswerVerdict::Wrong;
}

class ProgressRecorder final : public QObject {
public:
    explicit ProgressRecorder(QObject *parent) : QObject(parent) {}

    void runStarted(const events::RunEvent &run)
    {
        m_exercise = run.exercise;
        m_run = keeper().startRun(run.exercise, run.mode, QDateTime::currentDateTimeUtc());
        tellRecordProblem();
    }

    void runCompleted(const events::RunEvent &run)
    {
        if (run.exercise == m_exercise)
            keeper().completeRun(m_run, run.errors, run.durationMs, QDateTime::currentDateTimeUtc());
        m_run = 0;
        tellRecordProblem();
    }

    void answered(const events::AnswerEvent &answer)
    {
        progress::RecordedAnswer recorded{answer.exercise,
                                          answer.mode,
                                          answer.position,
                                          answer.item,
                                          answer.typed,
                                          recordedVerdict(answer.verdict),
                                          answer.firstTry,
                                          QDateTime::currentDateTimeUtc()};
        keeper().addAnswer(answer.exercise == m_exercise ? m_run : 0, recorded);
        tellRecordProblem();
    }

private:
    int m_exercise = 0;
    qint64 m_run = 0;
};

} // namespace

void startRecordingProgress()
{
    static ProgressRecorder *recorder = nullptr;
    if (recorder)
        return;
    events::ExerciseEvents &hub = events::exerciseEvents();
    recorder = new ProgressRecorder(&hub);
    QObject::connect(&hub, &events::ExerciseEvents::runStarted, recorder, &ProgressRecorder::runStarted);
    QObject::connect(&hub, &events::ExerciseEvents::runCompleted, recorder, &ProgressRecorder::runCompleted);
    QObject::connect(&hub, &events::ExerciseEvents::answered, recorder, &ProgressRecorder::answered);
}

void openRecordSoon(QObject *context)
{
    QTimer::singleShot(kOpenDelayMs, context, [] { tellRecordProblem(); });
}

void tellRecordProblem()
{
    // A problem met on the writer's thread is told when it is handed over.
    RecordKeeper &current = keeper();
    static QPointer<RecordKeeper> listened;
    if (listened != &current) {
        listened = &current;
        QObject::connect(&current, &RecordKeeper::changed, QCoreApplication::instance(), &tellRecordProblem);
    }
    const QString problem = current.takeProblem();
    if (problem.isEmpty())
        return;
    // Said after the handler that met it, never in the middle of judging an answer.
    QTimer::singleShot(0, QCoreApplication::instance(), [problem] {
        widgets::showMessage(QStringLiteral("Pitrenka"), problem, widgets::MessageIcon::Exclamation);
    });
}

} // namespace progress
