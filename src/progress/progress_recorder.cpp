// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_recorder.h"

#include "widgets/messages.h"
#include "progress/clock.h"
#include "progress/record_keeper.h"
#include "events/exercise_events.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <map>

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

    // A start while the exercise's run is unfinished begins a new run in its place.
    void runStarted(const events::RunEvent &run)
    {
        m_runs[run.exercise] = keeper().startRun(run.exercise, run.mode, now().toUTC());
        tellRecordProblem();
    }

    void runCompleted(const events::RunEvent &run)
    {
        if (const auto found = m_runs.find(run.exercise); found != m_runs.end()) {
            keeper().completeRun(found->second, run.errors, run.durationMs, now().toUTC());
            m_runs.erase(found);
        }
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
                                          now().toUTC(),
                                          answer.slip,
                                          answer.other,
                                          answer.direction};
        const auto run = m_runs.find(answer.exercise);
        keeper().addAnswer(run == m_runs.end() ? 0 : run->second, recorded);
        tellRecordProblem();
    }

private:
    // The unfinished run of each exercise and list: a drill window's run goes on beside an
    // exercise window's.
    std::map<int, qint64> m_runs;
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
