// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory states of a word list's items that its file no longer holds, and the histories of
// items whose texts were edited.

#include "progress/record.h"

#include "progress/record_connection.h"

#include <QSqlError>
#include <QVariant>

#include <algorithm>

namespace progress {

void Record::keepListItems(int exercise, const std::vector<qint64> &keys)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    // The learner has answered far fewer items than a large list holds: its states are looked
    // up among the keys, not the keys among the states.
    writeTogether([&] {
        std::vector<qint64> gone;
        QSqlQuery states = m_db->query();
        states.setForwardOnly(true);
        states.prepare(QStringLiteral("SELECT item_key FROM memory_states WHERE exercise = ?"));
        states.bindValue(0, exercise);
        if (states.exec()) {
            while (states.next()) {
                const qint64 key = states.value(0).toLongLong();
                if (!std::binary_search(keys.begin(), keys.end(), key))
                    gone.push_back(key);
            }
        }
        if (const QSqlError error = states.lastError(); error.isValid())
            return error;
        states.finish();
        QSqlQuery remove = m_db->query();
        remove.prepare(QStringLiteral("DELETE FROM memory_states WHERE exercise = ? AND item_key = ?"));
        for (const qint64 key : gone) {
            remove.bindValue(0, exercise);
            remove.bindValue(1, key);
            if (!remove.exec())
                return remove.lastError();
        }
        return QSqlError();
    });
}

void Record::moveListItems(int exercise, const std::vector<KeyMove> &moves)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    if (moves.empty())
        return;
    writeTogether([&] {
        QSqlQuery q = m_db->query();
        // Every move in one statement: keys swapped between two items do not meet half way.
        if (!q.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS key_moves (old INTEGER PRIMARY KEY, new INTEGER NOT NULL)"))
            || !q.exec(QStringLiteral("DELETE FROM key_moves")))
            return q.lastError();
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO key_moves (old, new) VALUES (?, ?)"));
        for (const KeyMove &move : moves) {
            q.bindValue(0, move.from);
            q.bindValue(1, move.to);
            if (!q.exec())
                return q.lastError();
        }
        QSqlQuery answers = m_db->query();
        answers.prepare(QStringLiteral("UPDATE answers SET item_key = (SELECT new FROM key_moves WHERE old = answers.item_key)"
                                       " WHERE exercise = ? AND item_key IN (SELECT old FROM key_moves)"));
        answers.bindValue(0, exercise);
        if (!answers.exec())
            return answers.lastError();
        // The states are keyed uniquely: the moved ones are set aside, then put back under their new keys.
        QSqlQuery states = m_db->query();
        if (!states.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS moved_states AS SELECT * FROM memory_states WHERE 0"))
            || !states.exec(QStringLiteral("DELETE FROM moved_states")))
            return states.lastError();
        states.prepare(QStringLiteral("INSERT INTO moved_states SELECT * FROM memory_states"
                                      " WHERE exercise = ? AND item_key IN (SELECT old FROM key_moves)"));
        states.bindValue(0, exercise);
        if (!states.exec())
            return states.lastError();
        states.prepare(QStringLiteral("DELETE FROM memory_states WHERE exercise = ? AND item_key IN (SELECT old FROM key_moves)"));
        states.bindValue(0, exercise);
        if (!states.exec())
            return states.lastError();
        if (!states.exec(QStringLiteral("UPDATE moved_states SET item_key = (SELECT new FROM key_moves WHERE old = moved_states.item_key)"))
            || !states.exec(QStringLiteral("INSERT OR REPLACE INTO memory_states SELECT * FROM moved_states"))
            || !states.exec(QStringLiteral("DELETE FROM moved_states")) || !states.exec(QStringLiteral("DELETE FROM key_moves")))
            return states.lastError();
        return QSqlError();
    });
}

} // namespace progress
