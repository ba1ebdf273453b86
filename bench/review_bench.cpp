// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_bench.h"

#include "progress/fsrs.h"
#include "progress/record.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace bench {

namespace {

constexpr int kItems = 1000;
constexpr int kBatches = 200;
constexpr int kStoredItems = 100000;
constexpr int kStoredAnswers = 1000000;
constexpr int kCounts = 7;

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A learner of a hundred word lists of a thousand entries: ten answers to each entry, in runs of
// twenty answers over the last year, one in five wrong and one in twenty a slip.
bool generateHistory(const QString &path)
{
    {
        progress::Record schema(path); // creates the tables at the current version
        if (!schema.isRecording() && !schema.takeProblem().isEmpty())
            return false;
    }
    const QString name = QStringLiteral("bench-review-generator");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QSqlQuery run(db);
        run.prepare(QStringLiteral("INSERT INTO runs (exercise, mode, started_at, completed_at, errors, duration_ms)"
                                   " VALUES (?, 0, ?, ?, 4, 300000)"));
        QSqlQuery answer(db);
        answer.prepare(QStringLiteral("INSERT INTO answers (run_id, exercise, mode, position, item, typed, verdict,"
                                      " first_try, answered_at, day, slip, other, direction, item_key)"
                                      " VALUES (?, ?, 0, ?, ?, 'typed', ?, 1, ?, '2026-01-01', ?, ?, 0, ?)"));
        // Each entry known by its two sides, asked towards the Hungarian.
        std::vector<qint64> keys;
        for (int entry = 0; entry < 1000; ++entry)
            keys.push_back(progress::listItemKey(0, QStringLiteral("szó %1").arg(entry), QStringLiteral("word %1").arg(entry)));
        QRandomGenerator random(20261215);
        const qint64 yearAgo = QDateTime::currentMSecsSinceEpoch() - 365LL * progress::fsrs::kDayMs;
        for (int written = 0; ok && written < kStoredAnswers;) {
            const int list = int(random.bounded(kStoredItems / 1000));
            const qint64 started = yearAgo + written / 20 * (365LL * progress::fsrs::kDayMs / (kStoredAnswers / 20));
            run.bindValue(0, progress::kFirstListExercise + list);
            run.bindValue(1, started);
            run.bindValue(2, started + 300000);
            ok = run.exec();
            const qint64 runId = run.lastInsertId().toLongLong();
            for (int k = 0; ok && k < 20; ++k, ++written) {
                const int draw = int(random.bounded(20));
                const int entry = int(random.bounded(1000));
                answer.bindValue(0, runId);
                answer.bindValue(1, progress::kFirstListExercise + list);
                answer.bindValue(2, entry);
                answer.bindValue(3, QStringLiteral("szó %1").arg(entry));
                answer.bindValue(4, draw < 4 ? 1 : 0);
                answer.bindValue(5, started + k * 10000);
                answer.bindValue(6, draw == 0 ? 1 : 0);
                answer.bindValue(7, QStringLiteral("word %1").arg(entry));
                answer.bindValue(8, keys[std::size_t(entry)]);
                ok = answer.exec();
            }
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

void benchStoredStates()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("review.sqlite"));
    if (!generateHistory(path)) {
        std::printf("  could not generate a record of %d answers\n", kStoredAnswers);
        return;
    }
    progress::Record record(path);
    record.rebuildMemoryStates(); // the states already there are replaced, as in the learner's record
    QElapsedTimer rebuild;
    rebuild.start();
    const double cpuBefore = threadCpuMs();
    const bool rebuilt = record.rebuildMemoryStates();
    const double rebuildMs = rebuild.nsecsElapsed() / 1e6;
    // On a machine shared with other work the processor time tells what the rebuild itself costs.
    std::printf("  %-44s %9.1f ms (%s, processor %.1f ms)     target: <= 2000 ms\n",
                "rebuild every state, 1,000,000 answers", rebuildMs, rebuilt ? "on the writer's side" : "FAILED",
                threadCpuMs() - cpuBefore);
    std::vector<double> times;
    int due = 0;
    for (int k = 0; k < kCounts; ++k) {
        QElapsedTimer timer;
        timer.start();
        due = record.dueCount(QDateTime::currentDateTime());
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("  %-44s %9.2f ms (%d due, %d counts, median)        target: <= 20 ms\n",
                "due count, 100,000 items", medianOf(times), due, kCounts);
}

} // namespace

void benchReview()
{
    std::printf("\nSpaced review\n");
    using progress::fsrs::Grade;
    using progress::fsrs::MemoryState;
    // Items at every stage: new, just lapsed, long known; reviewed on time, early and late.
    QRandomGenerator random(20261214);
    std::vector<std::optional<MemoryState>> items(kItems);
    progress::fsrs::Instant now = 1767225600000; // 2026-01-01
    std::vector<double> perReview; // microseconds, one figure per batch of kItems reviews
    for (int batch = 0; batch < kBatches; ++batch) {
        std::vector<Grade> grades(kItems);
        std::vector<progress::fsrs::Instant> times(kItems);
        for (int k = 0; k < kItems; ++k) {
            grades[k] = Grade(1 + int(random.bounded(4)));
            times[k] = items[k] ? items[k]->due + qint64(random.bounded(-3, 10)) * progress::fsrs::kDayMs : now;
        }
        QElapsedTimer timer;
        timer.start();
        for (int k = 0; k < kItems; ++k)
            items[k] = progress::fsrs::review(items[k], grades[k], times[k]);
        perReview.push_back(timer.nsecsElapsed() / 1e3 / kItems);
    }
    volatile double stability = 0; // read back, so that no review can be left out as unused
    for (const auto &item : items)
        stability = stability + item->stability;
    std::printf("  %-44s %9.4f ms (worst batch %.4f ms, %d reviews)     target: <= 0.1 ms\n",
                "one review's update", medianOf(perReview) / 1e3,
                *std::max_element(perReview.begin(), perReview.end()) / 1e3, kItems * kBatches);
    benchStoredStates();
}

} // namespace bench
