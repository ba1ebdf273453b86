// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record_schema.h"

#include "progress/item_keys_schema.h"
#include "progress/memory_states.h"
#include "progress/record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace progress {

namespace {

// Each version's step from the one before; a new database takes every step in order.
const std::array<std::vector<const char *>, Record::kSchemaVersion> kMigrations{{
    // 1: the runs and the answers
    {"CREATE TABLE runs ("
     " id INTEGER PRIMARY KEY,"
     " exercise INTEGER NOT NULL,"
     " mode INTEGER NOT NULL,"
     " started_at INTEGER NOT NULL,"  // ms since the epoch, UTC
     " completed_at INTEGER,"         // null while the run is unfinished
     " errors INTEGER,"
     " duration_ms INTEGER)",
     "CREATE TABLE answers ("
     " id INTEGER PRIMARY KEY,"
     " run_id INTEGER REFERENCES runs(id) ON DELETE CASCADE,"
     " exercise INTEGER NOT NULL,"
     " mode INTEGER NOT NULL,"
     " position INTEGER NOT NULL,"
     " item TEXT NOT NULL,"
     " typed TEXT NOT NULL,"
     " verdict INTEGER NOT NULL,"     // 0 right, 1 wrong, 2 solution shown
     " first_try INTEGER NOT NULL,"
     " answered_at INTEGER NOT NULL," // ms since the epoch, UTC
     " day TEXT NOT NULL)"},          // kept for version 2; days are worked out from answered_at
    // 2: indexes for the Progress window and the practice runs
    {"CREATE INDEX answers_by_day ON answers(exercise, first_try, day, verdict)",
     "CREATE INDEX answers_missed ON answers(exercise, verdict, position)",
     "CREATE INDEX answers_by_run ON answers(run_id, first_try, verdict)",
     "CREATE INDEX runs_by_exercise ON runs(exercise, completed_at)"},
    // 3: the chart reads the instants, in whatever zone the learner is in now
    {"CREATE INDEX answers_by_instant ON answers(exercise, first_try, answered_at, verdict)"},
    // 4: word lists, numbered from 1000, and answers right but for accents or upper/lower case
    {"CREATE TABLE lists ("
     " exercise INTEGER PRIMARY KEY,"
     " path TEXT NOT NULL,"
     " hash BLOB NOT NULL,"
     " title TEXT NOT NULL,"
     " first_used INTEGER NOT NULL," // ms since the epoch, UTC
     " last_used INTEGER NOT NULL)",
     "ALTER TABLE answers ADD COLUMN slip INTEGER NOT NULL DEFAULT 0"},
    // 5: the memory states of spaced review, made from the answers already recorded
    memoryStatesSchema(),
    // 6: items known by what they say: a list entry by its two sides and the direction asked
    itemKeysSchema(),
}};
constexpr int kFirstVersionWithMemoryStates = 5;
constexpr int kFirstVersionWithItemKeys = 6;

// A table or index each step makes and no other does: which of them a file holds tells which steps
// it has taken. A step added above names its own.
constexpr std::array<const char *, Record::kSchemaVersion> kMarks{
    "answers", "answers_by_day", "answers_by_instant", "lists", "memory_states", "answers_by_item"};
static_assert(std::none_of(kMarks.begin(), kMarks.end(), [](const char *mark) { return mark == nullptr; }),
              "every step names the table or index it leaves");

QSqlError takeSteps(const QSqlDatabase &db, int version, int target)
{
    QSqlQuery q(db);
    for (int step = version; step < target; ++step) {
        for (const char *sql : kMigrations[std::size_t(step)]) {
            if (!q.exec(QString::fromLatin1(sql)))
                return q.lastError();
        }
        // The states a record of version 5 holds are moved onto the keys; an older one's are
        // made from its answers.
        if (step + 1 == kFirstVersionWithItemKeys) {
            if (const QSqlError error = keyOlderAnswers(db, version >= kFirstVersionWithMemoryStates); error.isValid())
                return error;
        }
    }
    if (version < target && !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(target)))
        return q.lastError();
    return {};
}

} // namespace

bool tablesAreOfVersion(const QSqlDatabase &db, int version, QSqlError *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    std::set<QString> present;
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'index')"))) {
        *error = q.lastError();
        return false;
    }
    while (q.next())
        present.insert(q.value(0).toString());
    for (int step = 1; step <= Record::kSchemaVersion; ++step) {
        if (present.count(QString::fromLatin1(kMarks[std::size_t(step - 1)])) != (step <= version ? 1U : 0U))
            return false;
    }
    return true;
}

QSqlError upgradeSchema(const QSqlDatabase &db, int version)
{
    return upgradeSchema(db, version, Record::kSchemaVersion);
}

QSqlError upgradeSchema(const QSqlDatabase &db, int version, int target)
{
    QSqlQuery q(db);
    // A large record's answers stay in memory while every one of them is changed, instead of
    // going back and forth to the file.
    int cacheSize = 0;
    if (version > 0 && version < target && q.exec(QStringLiteral("PRAGMA cache_size")) && q.next()) {
        cacheSize = q.value(0).toInt();
        q.exec(QStringLiteral("PRAGMA cache_size = -262144"));
    }
    const QSqlError error = takeSteps(db, version, target);
    if (cacheSize)
        q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize));
    return error;
}

} // namespace progress
