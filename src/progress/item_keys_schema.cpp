// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/item_keys_schema.h"

#include "progress/item_key.h"
#include "progress/list_identity.h"
#include "progress/memory_states.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace progress {

const std::vector<const char *> &itemKeysSchema()
{
    static const std::vector<const char *> steps = [] {
        std::vector<const char *> sql{
            "ALTER TABLE answers ADD COLUMN item_key INTEGER NOT NULL DEFAULT 0", // see item_key.h
            "ALTER TABLE answers ADD COLUMN other TEXT NOT NULL DEFAULT ''",      // a list entry's other side
            "ALTER TABLE answers ADD COLUMN direction INTEGER NOT NULL DEFAULT -1", // a list's direction asked
            // The most missed items, and an item's answers when its state is made again.
            "DROP INDEX answers_missed",
            "CREATE INDEX answers_by_item ON answers(exercise, item_key, verdict)",
        };
        const std::vector<const char *> &states = keyedMemoryStatesSchema();
        sql.insert(sql.end(), states.begin(), states.end());
        return sql;
    }();
    return steps;
}

QSqlError keyOlderAnswers(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("UPDATE answers SET item_key = position WHERE exercise < %1").arg(kFirstListExercise)))
        return q.lastError();
    // Each text's key worked out once, however many answers name it.
    if (!q.exec(QStringLiteral("CREATE TEMP TABLE older_keys (item TEXT PRIMARY KEY, item_key INTEGER NOT NULL)"
                               " WITHOUT ROWID")))
        return q.lastError();
    QSqlQuery items(db);
    items.setForwardOnly(true);
    if (!items.exec(QStringLiteral("SELECT DISTINCT item FROM answers WHERE exercise >= %1").arg(kFirstListExercise)))
        return items.lastError();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO older_keys (item, item_key) VALUES (?, ?)"));
    while (items.next()) {
        const QString item = items.value(0).toString();
        insert.bindValue(0, item);
        insert.bindValue(1, listItemKey(kNoDirection, item, {}));
        if (!insert.exec())
            return insert.lastError();
    }
    if (items.lastError().isValid())
        return items.lastError();
    items.finish();
    if (!q.exec(QStringLiteral("UPDATE answers SET item_key = (SELECT k.item_key FROM older_keys k WHERE k.item = answers.item)"
                               " WHERE exercise >= %1")
                    .arg(kFirstListExercise))
        || !q.exec(QStringLiteral("DROP TABLE older_keys")))
        return q.lastError();
    return {};
}

} // namespace progress
