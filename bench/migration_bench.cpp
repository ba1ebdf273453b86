// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "migration_bench.h"

#include "progress/fsrs.h"
#include "progress/list_identity.h"
#include "progress/record_keeper.h"
#include "progress/record_schema.h"
#include "progress/record_writer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <map>
#include <optional>
#include <cstdio>
#include <ctime>

namespace bench {

namespace {

constexpr int kOlderVersion = 5;
constexpr int kAnswers = 1000000;
constexpr int kLists = 100;
constexpr int kEntries = 1000;

// A learner of version 5: a hundred word lists of a thousand entries and the lesson's exercises,
// in runs of twenty answers over the last year, one in five wrong; and the memory states that
// version kept, one per place.
bool generateOlderRecord(const QString &path)
{
    const QString name = QStringLiteral("bench-migration-generator");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Builds the version-5 tables inside the transaction. A valid QVariant from upgradeSchema
        // is taken as failure, and an invalid one as success.
        ok = db.open() && db.transaction() && !progress::upgradeSchema(db, 0, kOlderVersion).isValid();
        QSqlQuery run(db);
        run.prepare(QStringLiteral("INSERT INTO runs (exercise, mode, started_at, completed_at, errors, duration_ms)"
                                   " VALUES (?, 0, ?, ?, 4, 300000)"));
        QSqlQuery answer(db);
        answer.prepare(QStringLiteral("INSERT INTO answers (run_id, exercise, mode, position, item, typed, verdict,"
                                      " first_try, answered_at, day, slip) VALUES (?, ?, 0, ?, ?, 'typed', ?, 1, ?,"
                                      " '2026-01-01', 0)"));
        // Kept holds the memory state of one (exercise, position) place and the run that last
        // updated it.
        struct Kept {
            std::optional<progress::fsrs::MemoryState> state;
            qint64 lastRun = 0;
        };
        std::map<std::pair<int, int>, Kept> kept;
        QRandomGenerator random(20261216);
        const qint64 yearAgo = QDateTime::currentMSecsSinceEpoch() - 365LL * progress::fsrs::kDayMs;
        for (int written = 0; ok && written < kAnswers;) {
            // One run in five is a lesson exercise from 1 to 5; the others pick one of the 100
            // lists, numbered from kFirstListExercise.
            const bool lesson = random.bounded(5) == 0;
            const int exercise = lesson ? 1 + int(random.bounded(5)) : progress::kFirstListExercise + int(random.bounded(kLists));
            // written / 20 is the run's index. The 50,000 runs are spaced 365 * 86,400,000 /
            // 50,000 = 630,720 ms apart across the year.
            const qint64 started = yearAgo + written / 20 * (365LL * progress::fsrs::kDayMs / (kAnswers / 20));
            run.bindValue(0, exercise);
            run.bindValue(1, started);
            run.bindValue(2, started + 300000);
            ok = run.exec();
            const qint64 runId = run.lastInsertId().toLongLong();
            // There is no written check here: 1,000,000 is a multiple of 20, so the total ends
            // exactly at kAnswers.
            for (int k = 0; ok && k < 20; ++k, ++written) {
                const int position = int(random.bounded(lesson ? 20 : kEntries));
                answer.bindValue(0, runId);
                answer.bindValue(1, exercise);
                answer.bindValue(2, position);
                answer.bindValue(3, QStringLiteral("szó %1").arg(position));
                const bool wrong = random.bounded(5) == 0;
                answer.bindValue(4, wrong ? 1 : 0);
                answer.bindValue(5, started + k * 10000);
                ok = answer.exec();
                Kept &place = kept[{exercise, position}];
                // Only a place's first answer in each run updates its state. A place answered at k
                // = 3 and again at k = 12 of the same run is reviewed once, at k = 3.
                if (!place.state || place.lastRun != runId) {
                    place.state = progress::fsrs::review(
                        place.state, wrong ? progress::fsrs::Grade::Again : progress::fsrs::Grade::Good, started + k * 10000);
                    place.lastRun = runId;
                }
            }
        }
        QSqlQuery state(db);
        // Nine positional values, bound in the column order of the version-5 memory_states table.
        state.prepare(QStringLiteral("INSERT INTO memory_states VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (auto place = kept.begin(); ok && place != kept.end(); ++place) {
            const progress::fsrs::MemoryState &s = *place->second.state;
            state.bindValue(0, place->first.first);
            state.bindValue(1, place->first.second);
            state.bindValue(2, s.stability);
            state.bindValue(3, s.difficulty);
            state.bindValue(4, qint64(s.lastReview));
            state.bindValue(5, qint64(s.due));
            state.bindValue(6, s.reviews);
            state.bindValue(7, s.lapses);
            state.bindValue(8, place->second.lastRun);
            ok = state.exec();
        }
        // Commits only if every insert succeeded.
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// For example, 2 s and 500,000 ns give 2000.5 ms.
double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

void benchMigration()
{
    std::printf("\nA record of version %d brought up to date\n", kOlderVersion);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("older.sqlite"));
    if (!generateOlderRecord(path)) {
        std::printf("  could not generate a record of %d answers\n", kAnswers);
        return;
    }
    // The window's thread ticks every 5 ms while the writer opens the file: the longest gap
    // between ticks is how long a learner's click would wait.
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer ticks;
    ticks.setInterval(5);
    // Each tick records the gap since the previous one and restarts the clock. A gap well above 5
    // ms means this thread was busy.
    QObject::connect(&ticks, &QTimer::timeout, &ticks, [&] {
        longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
    });
    QElapsedTimer migration;
    const double processBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double windowBefore = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    migration.start();
    sinceTick.start();
    ticks.start();
    // The writer starts only after both clocks and the ticks, so the whole migration falls inside
    // the measurement.
    std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(path);
    bool opened = false;
    QObject::connect(keeper.get(), &progress::RecordKeeper::changed, keeper.get(), [&opened] { opened = true; });
    // Capped at 60 s. If the signal never comes, the row prints FAILED.
    while (!opened && migration.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = migration.nsecsElapsed() / 1e6;
    // On a machine shared with other work the writer's processor time tells what the migration
    // itself costs: the process's time but the window's thread's.
    const double writerCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore - (cpuMs(CLOCK_THREAD_CPUTIME_ID) - windowBefore);
    ticks.stop();
    // The row reports success only if the signal arrived, the keeper is recording and
    // takeProblem() returns an empty text.
    const bool recording = keeper->isRecording() && keeper->takeProblem().isEmpty();
    std::printf("  %-44s %9.1f ms (%s, processor %.1f ms; window's thread: longest wait %.1f ms)"
                "   target: <= 3000 ms, the menu answering\n",
                "migrate 1,000,000 answers to the new keys", ms, opened && recording ? "on the writer" : "FAILED",
                writerCpu, longestGap);
}

} // namespace bench
