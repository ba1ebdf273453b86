// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/memory_states.h"

#include "progress/review_grades.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace progress {

namespace {

struct StoredState {
    fsrs::MemoryState state;
    // lastRun is 0 both for an answer given outside a run and for a last_run read back as NULL.
    qint64 lastRun = 0; // the run of the latest review; 0 for an answer outside a run
};

// The values are bound by index in the column order of kInsert; the error is empty when the row is
// written.
QSqlError store(QSqlQuery &insert, int exercise, qint64 key, const StoredState &stored)
{
    insert.bindValue(0, exercise);
    insert.bindValue(1, key);
    insert.bindValue(2, stored.state.stability);
    insert.bindValue(3, stored.state.difficulty);
    insert.bindValue(4, qint64(stored.state.lastReview));
    insert.bindValue(5, qint64(stored.state.due));
    insert.bindValue(6, stored.state.reviews);
    insert.bindValue(7, stored.state.lapses);
    // A lastRun of 0 is written as NULL, so last_run stays empty for answers given outside a run.
    insert.bindValue(8, stored.lastRun ? QVariant(stored.lastRun) : QVariant());
    return insert.exec() ? QSqlError() : insert.lastError();
}

// INSERT OR REPLACE overwrites the row with the same (exercise, item_key) primary key, so one
// statement both creates and updates a state.
const QString kInsert = QStringLiteral(
    "INSERT OR REPLACE INTO memory_states"
    " (exercise, item_key, stability, difficulty, last_review, due, reviews, lapses, last_run)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

// A later answer of the same run leaves the item as its first answer in the run left it.
bool reviewedInRun(const std::optional<StoredState> &stored, qint64 run)
{
    // Run 0 never matches, and neither does a missing state, so an item's first answer always
    // reviews it.
    return run != 0 && stored && stored->lastRun == run;
}

std::optional<StoredState> find(const QSqlDatabase &db, int exercise, qint64 key, QSqlError *error)
{
    // The result is nullopt both on a failed query, which sets error, and when there is no row,
    // which leaves error as it was. Callers tell the two cases apart by error.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT stability, difficulty, last_review, due, reviews, lapses, last_run"
                             " FROM memory_states WHERE exercise = ? AND item_key = ?"));
    q.bindValue(0, exercise);
    q.bindValue(1, key);
    if (!q.exec()) {
        *error = q.lastError();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    // The value order follows the SELECT; a NULL last_run reads as 0 through toLongLong.
    return StoredState{{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                        q.value(4).toInt(), q.value(5).toInt()},
                       q.value(6).toLongLong()};
}

// The state an item's answers make, each review made as the writer made it.
void replayAnswer(std::optional<StoredState> &stored, qint64 run, qint64 packed)
{
    if (reviewedInRun(stored, run))
        return;
    // The packed value has slip in bit 0, verdict in bits 1 and 2, and answered_at above them. For
    // example, 8005 decodes to slip 1, verdict (4002 & 3) = 2, and answered_at 8005 >> 3 = 1000.
    const fsrs::Grade grade = gradeFor(AnswerVerdict((packed >> 1) & 3), packed & 1);
    stored = StoredState{fsrs::review(stored ? std::optional(stored->state) : std::nullopt, grade, packed >> 3), run};
}

// Three values instead of five: reading a million answers costs less.
const QString kPackedAnswer = QStringLiteral("run_id, answered_at * 8 + verdict * 2 + slip");

struct ItemId {
    int exercise;
    qint64 key;
    bool operator==(const ItemId &) const = default;
    // Comparison goes by exercise and then by key, in the order the members are declared. The sort
    // in replay relies on this order.
    auto operator<=>(const ItemId &) const = default;
};

struct ItemIdHash {
    // The exercise is XORed with the key's hash. Equal ids always hash alike; different ids may
    // collide, which the map resolves through operator==.
    std::size_t operator()(const ItemId &id) const { return std::hash<qint64>()(id.key) ^ std::size_t(id.exercise); }
};

// Every answer in the order recorded, each review made as the writer made it, and the table
// written again from what they make.
QSqlError replay(const QSqlDatabase &db)
{
    QSqlQuery answers(db);
    answers.setForwardOnly(true);
    // Only answers with position >= 0 are replayed. ORDER BY id matters because only the first
    // answer of a run may review an item.
    if (!answers.exec(QStringLiteral("SELECT exercise, item_key, %1 FROM answers WHERE position >= 0 ORDER BY id")
                          .arg(kPackedAnswer)))
        return answers.lastError();
    std::unordered_map<ItemId, std::optional<StoredState>, ItemIdHash> items;
    while (answers.next()) {
        // operator[] gives a new item an empty state, so its first answer starts it.
        std::optional<StoredState> &stored = items[ItemId{answers.value(0).toInt(), answers.value(1).toLongLong()}];
        replayAnswer(stored, answers.value(2).toLongLong(), answers.value(3).toLongLong());
    }
    // An error while reading stops the replay before the table is touched.
    if (answers.lastError().isValid())
        return answers.lastError();
    // finish releases the read statement before the DELETE and INSERTs that follow on the same
    // connection.
    answers.finish();

    std::vector<std::pair<ItemId, const StoredState *>> sorted;
    sorted.reserve(items.size());
    for (const auto &[id, stored] : items)
        sorted.emplace_back(id, &*stored);
    // In key order, each row goes at the end of the table instead of somewhere in its middle.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QSqlQuery q(db);
    // Clearing the whole table also drops states of items that no longer have any replayed answer.
    if (!q.exec(QStringLiteral("DELETE FROM memory_states")))
        return q.lastError();
    q.prepare(kInsert);
    for (const auto &[id, stored] : sorted) {
        // The first failing insert stops the loop, leaving the rows already written within the
        // caller's transaction.
        if (const QSqlError error = store(q, id.exercise, id.key, *stored); error.isValid())
            return error;
    }
    return {};
}

} // namespace

const std::vector<const char *> &memoryStatesSchema()
{
    // This is the table keyed by position, built once and returned by reference on each call.
    static const std::vector<const char *> steps{
        "CREATE TABLE memory_states ("
        " exercise INTEGER NOT NULL,"
        " position INTEGER NOT NULL,"
        " stability REAL NOT NULL,"
        " difficulty REAL NOT NULL,"
        " last_review INTEGER NOT NULL," // ms since the epoch, UTC
        " due INTEGER NOT NULL,"         // ms since the epoch, UTC
        " reviews INTEGER NOT NULL,"
        " lapses INTEGER NOT NULL,"
        " last_run INTEGER,"             // the run of the latest review
        " PRIMARY KEY (exercise, position)) WITHOUT ROWID",
        "CREATE INDEX memory_states_by_due ON memory_states(due)",
    };
    return steps;
}

const char *keyedMemoryStatesTable()
{
    // The columns match the table by position, with item_key in place of position, so kInsert and
    // the queries here fit only this table.
    return "CREATE TABLE memory_states ("
           " exercise INTEGER NOT NULL,"
           " item_key INTEGER NOT NULL,"    // see item_key.h: a lesson item's position
           " stability REAL NOT NULL,"
           " difficulty REAL NOT NULL,"
           " last_review INTEGER NOT NULL," // ms since the epoch, UTC
           " due INTEGER NOT NULL,"         // ms since the epoch, UTC
           " reviews INTEGER NOT NULL,"
           " lapses INTEGER NOT NULL,"
           " last_run INTEGER,"             // the run of the latest review
           " PRIMARY KEY (exercise, item_key)) WITHOUT ROWID";
}

const char *memoryStatesByDue()
{
    // The index is kept apart from the table so that it is built after the states are in it.
    return "CREATE INDEX memory_states_by_due ON memory_states(due)";
}

QSqlError reviewItem(const QSqlDatabase &db, qint64 run, int exercise, qint64 key, fsrs::Grade grade,
                     fsrs::Instant at)
{
    QSqlError error;
    const std::optional<StoredState> stored = find(db, exercise, key, &error);
    // On a read error the error is returned and nothing is written; when the run has already
    // reviewed the item, an empty error is returned.
    if (error.isValid() || reviewedInRun(stored, run))
        return error;
    // The new state is fsrs::review applied to the stored state, or to no state for a first
    // review.
    const StoredState next{fsrs::review(stored ? std::optional(stored->state) : std::nullopt, grade, at), run};
    QSqlQuery insert(db);
    insert.prepare(kInsert);
    return store(insert, exercise, key, next);
}

QSqlError replayItem(const QSqlDatabase &db, int exercise, qint64 key)
{
    QSqlQuery answers(db);
    answers.setForwardOnly(true);
    // The answers are filtered and ordered as in replay, but for one item only, so the two cannot
    // disagree about an item.
    answers.prepare(QStringLiteral("SELECT %1 FROM answers WHERE exercise = ? AND item_key = ? AND position >= 0"
                                   " ORDER BY id")
                        .arg(kPackedAnswer));
    answers.bindValue(0, exercise);
    answers.bindValue(1, key);
    if (!answers.exec())
        return answers.lastError();
    std::optional<StoredState> stored;
    while (answers.next())
        replayAnswer(stored, answers.value(0).toLongLong(), answers.value(1).toLongLong());
    if (answers.lastError().isValid())
        return answers.lastError();
    answers.finish();
    QSqlQuery q(db);
    // An item with no answer left loses its row instead of keeping a stale state, so it is no
    // longer counted as due.
    if (!stored) {
        q.prepare(QStringLiteral("DELETE FROM memory_states WHERE exercise = ? AND item_key = ?"));
        q.bindValue(0, exercise);
        q.bindValue(1, key);
        return q.exec() ? QSqlError() : q.lastError();
    }
    q.prepare(kInsert);
    return store(q, exercise, key, *stored);
}

QSqlError rebuildMemoryStates(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    // A large record's states and answers stay in memory instead of spilling to the file.
    int cacheSize = 0;
    // The cache size is read first so that it can be put back once the replay is done.
    if (q.exec(QStringLiteral("PRAGMA cache_size")) && q.next())
        cacheSize = q.value(0).toInt();
    q.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    const QSqlError error = replay(db);
    // The old size is restored only when it could be read; if it could not, the larger cache stays
    // for this connection.
    if (cacheSize)
        q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize));
    return error;
}

std::optional<fsrs::MemoryState> memoryState(const QSqlDatabase &db, int exercise, qint64 key, QSqlError *error)
{
    // nullopt means either no state or a failed read; error tells which.
    const std::optional<StoredState> stored = find(db, exercise, key, error);
    return stored ? std::optional(stored->state) : std::nullopt;
}

std::vector<fsrs::MemoryState> memoryStates(const QSqlDatabase &db, int exercise, QSqlError *error)
{
    std::vector<fsrs::MemoryState> states;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT stability, difficulty, last_review, due, reviews, lapses"
                             " FROM memory_states WHERE exercise = ?"));
    q.bindValue(0, exercise);
    // When the query fails, an empty vector comes back along with the error.
    if (!q.exec()) {
        *error = q.lastError();
        return states;
    }
    while (q.next()) {
        states.push_back({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toLongLong(),
                          q.value(3).toLongLong(), q.value(4).toInt(), q.value(5).toInt()});
    }
    return states;
}

int dueCount(const QSqlDatabase &db, fsrs::Instant until, QSqlError *error)
{
    QSqlQuery q(db);
    // The comparison is strict: an item due exactly at until is not counted.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM memory_states WHERE due < ?"));
    q.bindValue(0, qint64(until));
    if (!q.exec() || !q.next()) {
        *error = q.lastError();
        return 0;
    }
    return q.value(0).toInt();
}

std::vector<DueItem> dueItems(const QSqlDatabase &db, fsrs::Instant until, QSqlError *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT exercise, item_key, due FROM memory_states WHERE due < ?"
                             " ORDER BY due, exercise, item_key"));
    q.bindValue(0, qint64(until));
    std::vector<DueItem> items;
    if (!q.exec()) {
        *error = q.lastError();
        return items;
    }
    while (q.next())
        items.push_back({q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toLongLong()});
    // Items read before an error while reading are still returned, along with the error.
    if (q.lastError().isValid())
        *error = q.lastError();
    return items;
}

std::optional<fsrs::Instant> firstDue(const QSqlDatabase &db, fsrs::Instant from, QSqlError *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT MIN(due) FROM memory_states WHERE due >= ?"));
    q.bindValue(0, qint64(from));
    if (!q.exec() || !q.next()) {
        *error = q.lastError();
        return std::nullopt;
    }
    // MIN over no rows yields NULL, which becomes nullopt.
    return q.value(0).isNull() ? std::nullopt : std::optional<fsrs::Instant>(q.value(0).toLongLong());
}

fsrs::Instant endOfDay(const QDateTime &now)
{
    // The end of today is the start of tomorrow, so anything due before that midnight is due
    // today.
    const QDate tomorrow = now.date().addDays(1);
    switch (now.timeSpec()) {
    case Qt::TimeZone:
        return tomorrow.startOfDay(now.timeZone()).toMSecsSinceEpoch();
    case Qt::LocalTime:
        return tomorrow.startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
    default:
        // UTC and fixed offsets fall here. The offset now has is kept, so 23:30 at UTC+2 ends at
        // the next midnight at UTC+2.
        return tomorrow.startOfDay(Qt::OffsetFromUTC, now.offsetFromUtc()).toMSecsSinceEpoch();
    }
}

} // namespace progress
