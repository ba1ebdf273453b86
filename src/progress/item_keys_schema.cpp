// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/item_keys_schema.h"

#include "progress/fsrs.h"
#include "progress/item_key.h"
#include "progress/list_identity.h"
#include "progress/memory_states.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <set>
#include <utility>

namespace progress {

namespace {

struct Place {
    int exercise;
    int position;
    auto operator<=>(const Place &) const = default;
};

// The list entries' places and the keys their texts give: each key's places, one or more.
struct ListPlaces {
    std::map<Place, qint64> keyOf;
    std::map<std::pair<int, qint64>, int> placesOf;
    // Items whose state is made again from their answers: answered at two places, or at a place
    // answered with two texts (a list edited between them), whose state mixes both.
    std::set<std::pair<int, qint64>> replayed;
};

// Reads the texts once, with the places they were answered at, and writes each text's key
// where the answers can take it.
QSqlError readListPlaces(const QSqlDatabase &db, ListPlaces &places)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TEMP TABLE older_keys (item TEXT PRIMARY KEY, item_key INTEGER NOT NULL)"
                               " WITHOUT ROWID")))
        return q.lastError();
    QSqlQuery answered(db);
    answered.setForwardOnly(true);
    if (!answered.exec(QStringLiteral("SELECT DISTINCT exercise, position, item FROM answers WHERE exercise >= %1")
                           .arg(kFirstListExercise)))
        return answered.lastError();
    // Each text's key worked out once, however many answers name it.
    QHash<QString, qint64> keys;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO older_keys (item, item_key) VALUES (?, ?)"));
    while (answered.next()) {
        const QString item = answered.value(2).toString();
        auto key = keys.constFind(item);
        if (key == keys.cend()) {
            key = keys.insert(item, listItemKey(kNoDirection, item, {}));
            insert.bindValue(0, item);
            insert.bindValue(1, *key);
            if (!insert.exec())
                return insert.lastError();
        }
        const Place place{answered.value(0).toInt(), answered.value(1).toInt()};
        // An answer to no item has no state to move.
        if (place.position < 0)
            continue;
        const auto [at, first] = places.keyOf.emplace(place, *key);
        if (!first) {
            places.replayed.insert({place.exercise, at->second});
            places.replayed.insert({place.exercise, *key});
        }
        if (++places.placesOf[{place.exercise, *key}] > 1)
            places.replayed.insert({place.exercise, *key});
    }
    if (answered.lastError().isValid())
        return answered.lastError();
    return {};
}

// Moves each state kept by position onto its key; what cannot be moved as it is, is replayed.
QSqlError moveStates(const QSqlDatabase &db, const ListPlaces &places)
{
    // A review stamped more than a day ahead is made again as the writer makes it now.
    const qint64 soon = QDateTime::currentMSecsSinceEpoch() + fsrs::kDayMs;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TEMP TABLE moves (exercise INTEGER, position INTEGER, item_key INTEGER,"
                               " PRIMARY KEY (exercise, position)) WITHOUT ROWID")))
        return q.lastError();
    std::set<std::pair<int, qint64>> replayed = places.replayed;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO moves VALUES (?, ?, ?)"));
    for (const auto &[place, key] : places.keyOf) {
        if (replayed.contains({place.exercise, key}))
            continue;
        insert.bindValue(0, place.exercise);
        insert.bindValue(1, place.position);
        insert.bindValue(2, key);
        if (!insert.exec())
            return insert.lastError();
    }
    if (!q.exec(QStringLiteral("INSERT INTO memory_states SELECT o.exercise, o.position, o.stability, o.difficulty,"
                               " o.last_review, o.due, o.reviews, o.lapses, o.last_run FROM memory_states_by_position o"
                               " WHERE o.exercise < %1 AND o.position >= 0 AND o.last_review <= %2")
                    .arg(kFirstListExercise)
                    .arg(soon))
        || !q.exec(QStringLiteral("INSERT INTO memory_states SELECT o.exercise, m.item_key, o.stability, o.difficulty,"
                                  " o.last_review, o.due, o.reviews, o.lapses, o.last_run FROM memory_states_by_position o"
                                  " JOIN moves m ON m.exercise = o.exercise AND m.position = o.position"
                                  " WHERE o.last_review <= %1")
                       .arg(soon)))
        return q.lastError();
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT exercise, position FROM memory_states_by_position WHERE last_review > %1")
                    .arg(soon)))
        return q.lastError();
    while (q.next()) {
        const Place place{q.value(0).toInt(), q.value(1).toInt()};
        if (!isListExercise(place.exercise))
            replayed.insert({place.exercise, place.position});
        else if (const auto found = places.keyOf.find(place); found != places.keyOf.end())
            replayed.insert({place.exercise, found->second});
    }
    q.finish();
    for (const auto &[exercise, key] : replayed) {
        if (const QSqlError error = replayItem(db, exercise, key); error.isValid())
            return error;
    }
    return q.exec(QStringLiteral("DROP TABLE moves")) ? QSqlError() : q.lastError();
}

} // namespace

const std::vector<const char *> &itemKeysSchema()
{
    static const std::vector<const char *> steps = [] {
        std::vector<const char *> sql{
            "ALTER TABLE answers ADD COLUMN item_key INTEGER NOT NULL DEFAULT 0", // see item_key.h
            "ALTER TABLE answers ADD COLUMN other TEXT NOT NULL DEFAULT ''",      // a list entry's other side
            "ALTER TABLE answers ADD COLUMN direction INTEGER NOT NULL DEFAULT -1", // a list's direction asked
            "DROP INDEX answers_missed", // answers_by_item takes its place once the answers are keyed
            "DROP INDEX memory_states_by_due",
            "ALTER TABLE memory_states RENAME TO memory_states_by_position",
        };
        const std::vector<const char *> &states = keyedMemoryStatesSchema();
        sql.insert(sql.end(), states.begin(), states.end());
        return sql;
    }();
    return steps;
}

QSqlError keyOlderAnswers(const QSqlDatabase &db, bool statesKept)
{
    ListPlaces places;
    if (const QSqlError error = readListPlaces(db, places); error.isValid())
        return error;
    QSqlQuery q(db);
    // One pass over the answers, and the index on the keys made after it rather than kept up
    // through a million changes.
    if (!q.exec(QStringLiteral("UPDATE answers SET item_key = CASE WHEN exercise < %1 THEN position"
                               " ELSE (SELECT k.item_key FROM older_keys k WHERE k.item = answers.item) END")
                    .arg(kFirstListExercise))
        || !q.exec(QStringLiteral("DROP TABLE older_keys"))
        // The most missed items, and an item's answers when its state is made again.
        || !q.exec(QStringLiteral("CREATE INDEX answers_by_item ON answers(exercise, item_key, verdict)")))
        return q.lastError();
    const QSqlError error = statesKept ? moveStates(db, places) : rebuildMemoryStates(db);
    if (error.isValid())
        return error;
    return q.exec(QStringLiteral("DROP TABLE memory_states_by_position")) ? QSqlError() : q.lastError();
}

} // namespace progress
