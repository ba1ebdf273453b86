// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_record.h"

#include "progress/record.h"
#include "events/exercise_events.h"
#include "progress/progress_recorder.h"
#include "progress/progress_window.h"
#include "progress/record_writer.h"
#include "speech/espeak_speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

namespace {

// kAnswersTimed is the number of answers sent through the event hub, kGeneratedAnswers the number
// of rows in the generated record, and kOpenings the number of Progress window openings.
constexpr int kAnswersTimed = 2000;
constexpr int kGeneratedAnswers = 100000;
constexpr int kOpenings = 7;

// An even count gives the upper middle value, {1, 2, 3, 4} gives 3, unlike the averaging median in
// bench_main.cpp.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Indexes at size * 95 / 100: for 2000 values that is index 1900, the 1901st smallest.
double percentile95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() * 95 / 100];
}

// Another process holding the record's write lock for seconds: SQLite from Python, as any tool
// that opens the file might.
bool holdLock(QProcess &holder, const QString &path, int seconds)
{
    // Python opens in autocommit mode, and BEGIN IMMEDIATE takes SQLite's write lock before
    // "locked" is printed. The lock is held until the sleep ends and COMMIT runs.
    holder.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys, time\n"
                                 "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                 "c.execute('BEGIN IMMEDIATE')\n"
                                 "print('locked', flush=True)\n"
                                 "time.sleep(float(sys.argv[2]))\n"
                                 "c.execute('COMMIT')\n"),
                  path, QString::number(seconds)});
    // False when no line arrives within 10 s or the first line is not "locked", as happens when
    // python3 or its sqlite3 module is missing.
    return holder.waitForReadyRead(10000) && holder.readLine().trimmed() == "locked";
}

void benchHandOverUnderLock(const QString &path)
{
    std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(path);
    bool opened = false;
    // Waits up to 5 s for the keeper's first change, so the writer has the file open before the
    // other process locks it.
    QObject::connect(keeper.get(), &progress::RecordKeeper::changed, keeper.get(), [&opened] { opened = true; });
    QElapsedTimer opening;
    opening.start();
    while (!opened && opening.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QProcess holder;
    if (!holdLock(holder, path, 30)) {
        std::printf("  %-44s (no python3 with sqlite3 to hold the lock)\n", "hand over an answer, file locked");
        return;
    }
    // The run starts while the file is already locked.
    const qint64 run = keeper->startRun(1, 0, QDateTime::currentDateTimeUtc());
    std::vector<double> times;
    for (int k = 0; k < 1000; ++k) {
        // Positions cycle through 1 to 23.
        const progress::RecordedAnswer answer{1, 0, 1 + k % 23, QStringLiteral("az orvos"), QStringLiteral("a"),
                                              progress::AnswerVerdict::Wrong, true, QDateTime::currentDateTimeUtc()};
        QElapsedTimer timer;
        timer.start();
        // Only the call is timed, which is the calling thread's cost of handing the answer over.
        keeper->addAnswer(run, answer);
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Every 50 answers, queued events are delivered so they do not all pile up until the loop
        // ends.
        if (k % 50 == 0)
            QCoreApplication::processEvents();
    }
    std::printf("  %-44s %9.4f ms (worst %.4f ms, 1,000 answers)        target: median <= 0.1 ms, worst <= 1 ms\n",
                "hand over an answer, file locked (GUI)", medianOf(times), *std::max_element(times.begin(), times.end()));
    // Killed instead of waiting out the rest of the 30 s.
    holder.kill();
    holder.waitForFinished();
}

// A sound server that accepts the connection and never answers, as one stopped in a debugger.
void benchEndWithMuteSoundServer(const QString &folder)
{
    const QByteArray socketPath = QFile::encodeName(folder + QStringLiteral("/mute-pulse"));
    const int mute = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path);
    // The socket listens but never accepts: the client's connection waits in the backlog and gets
    // no reply.
    if (::bind(mute, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(mute, 8) != 0) {
        std::printf("  %-44s (no local socket)\n", "End with a mute sound server");
        return;
    }
    const QByteArray before = qgetenv("PULSE_SERVER");
    // PULSE_SERVER steers PulseAudio clients to this socket. The old value is saved so it can be
    // restored.
    qputenv("PULSE_SERVER", "unix:" + socketPath);
    QElapsedTimer timer;
    {
        speech::EspeakSpeech voice;
        voice.say(QStringLiteral("alma"), speech::SpeechRate::Normal);
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 500) // the worker reaches the server and waits for its answer
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The timer starts at the end of the scope, so only the EspeakSpeech destructor is
        // measured.
        timer.start();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("  %-44s %9.1f ms (speech worker let go)                target: <= 1000 ms\n",
                "End with a mute sound server", ms);
    ::close(mute);
    // qgetenv gives a null array for an unset variable, which tells "unset" apart from "set but
    // empty".
    if (before.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", before);
}

// A learner's many months: runs of about twenty answers over the last 90 days, one in five wrong.
bool generateRecord(const QString &path)
{
    {
        // The scope closes this connection before the generator opens its own.
        progress::Record schema(path); // creates the tables at the current version
        if (!schema.isRecording())
            return false;
    }
    const QString name = QStringLiteral("bench-generator");
    bool ok = true;
    {
        // A named connection keeps the default one untouched. The inner braces destroy db and both
        // queries before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QSqlQuery run(db);
        run.prepare(QStringLiteral("INSERT INTO runs (exercise, mode, started_at, completed_at, errors, duration_ms)"
                                   " VALUES (?, 0, ?, ?, 3, 300000)"));
        QSqlQuery answer(db);
        // A lesson item's key is its position.
        answer.prepare(QStringLiteral("INSERT INTO answers (run_id, exercise, mode, position, item, typed, verdict,"
                                      " first_try, answered_at, day, item_key) VALUES (?, ?, 0, ?, ?, 'typed', ?, ?, ?, ?, ?)"));
        // A fixed seed makes every bench generate the same record.
        QRandomGenerator random(20260310);
        const QDateTime now = QDateTime::currentDateTime();
        for (int written = 0; ok && written < kGeneratedAnswers;) {
            const int exercise = 1 + int(random.bounded(5));
            const QDateTime started = now.addSecs(-qint64(random.bounded(90 * 24 * 3600)));
            run.bindValue(0, exercise);
            run.bindValue(1, started.toMSecsSinceEpoch());
            run.bindValue(2, started.toMSecsSinceEpoch() + 300000);
            ok = run.exec();
            const qint64 runId = run.lastInsertId().toLongLong();
            // written counts answers across all runs, so the last run may be shorter and the total
            // stops at exactly 100,000.
            for (int k = 0; ok && k < 20 && written < kGeneratedAnswers; ++k, ++written) {
                const int position = int(random.bounded(20));
                answer.bindValue(0, runId);
                answer.bindValue(1, exercise);
                answer.bindValue(2, position);
                answer.bindValue(3, QStringLiteral("item %1").arg(position));
                // Each verdict is 1 with a chance of one in five.
                answer.bindValue(4, random.bounded(5) == 0 ? 1 : 0);
                answer.bindValue(5, 1);
                answer.bindValue(6, started.toMSecsSinceEpoch() + k * 10000);
                answer.bindValue(7, started.date().toString(QStringLiteral("yyyy-MM-dd")));
                answer.bindValue(8, position);
                ok = answer.exec();
            }
        }
        // Commits only if every insert succeeded.
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

void benchRecord()
{
    std::printf("\nThe learner's record (SQLite in a temporary folder)\n");
    QTemporaryDir folder;
    progress::startRecordingProgress();

    {
        // Through the event hub as an exercise window tells it: the GUI thread's whole cost.
        progress::Record record(folder.filePath(QStringLiteral("answers.sqlite")));
        // Events from the hub go to this record until it is unset, which happens before the record
        // is destroyed at the end of the scope.
        progress::setRecord(&record);
        // The run starts before any answer, so the answers that follow belong to it.
        Q_EMIT events::exerciseEvents().runStarted({1, 0, 0, 0});
        std::vector<double> times;
        events::AnswerEvent answer{1, 0, 3, QStringLiteral("a"), events::Verdict::Wrong, true, QString(),
                                  QStringLiteral("az orvos")};
        for (int k = 0; k < kAnswersTimed; ++k) {
            answer.position = 1 + k % 23;
            QElapsedTimer timer;
            timer.start();
            // Times the emit, including whatever connected slots do synchronously on this thread.
            Q_EMIT events::exerciseEvents().answered(answer);
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("  %-44s %9.3f ms (95th percentile %.3f ms, %d answers)   target: median <= 1 ms\n",
                    "record an answer (GUI thread)", medianOf(times), percentile95(times), kAnswersTimed);
        progress::setRecord(nullptr);
    }

    benchHandOverUnderLock(folder.filePath(QStringLiteral("locked.sqlite")));
    benchEndWithMuteSoundServer(folder.path());

    const QString path = folder.filePath(QStringLiteral("generated.sqlite"));
    if (!generateRecord(path)) {
        std::printf("  could not generate a record of %d answers\n", kGeneratedAnswers);
        return;
    }
    progress::Record record(path);
    progress::setRecord(&record);
    QWidget owner; // stands in for the lesson menu
    std::vector<double> times;
    for (int run = 0; run < kOpenings; ++run) {
        QElapsedTimer timer;
        timer.start();
        progress::ProgressWindow *window = progress::openProgressWindow(&owner);
        while (!(window->windowHandle() && window->windowHandle()->isExposed()) && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        window->close(); // deletes itself
        // Runs the deletion the close queued, so each opening starts with no Progress window left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("  %-44s %9.1f ms (%d openings, median)                target: <= 50 ms\n",
                "Progress window opens, 100,000 answers", medianOf(times), kOpenings);
    progress::setRecord(nullptr);
}
