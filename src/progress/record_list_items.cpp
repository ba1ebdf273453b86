// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory states of a word list's items that its file no longer holds.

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

} // namespace progress
