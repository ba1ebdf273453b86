// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/answer_review.h"

#include "progress/item_key.h"
#include "progress/memory_states.h"
#include "progress/review_grades.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace progress {

namespace {

// Moves the answers of the older key onto the entry's own and makes its state again from all of
// them, the answer just recorded included.
QSqlError takeOver(const QSqlDatabase &db, const RecordedAnswer &answer, qint64 older, qint64 key)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE answers SET item_key = ?, other = ?, direction = ?"
                             " WHERE exercise = ? AND item_key = ?"));
    q.bindValue(0, key);
    q.bindValue(1, answer.other.isNull() ? QStringLiteral("") : answer.other);
    q.bindValue(2, answer.direction);
    q.bindValue(3, answer.exercise);
    q.bindValue(4, older);
    if (!q.exec())
        return q.lastError();
    q.prepare(QStringLiteral("DELETE FROM memory_states WHERE exercise = ? AND item_key = ?"));
    q.bindValue(0, answer.exercise);
    q.bindValue(1, older);
    if (!q.exec())
        return q.lastError();
    return replayItem(db, answer.exercise, key);
}

} // namespace

QSqlError reviewAnswer(const QSqlDatabase &db, qint64 run, const RecordedAnswer &answer, qint64 key)
{
    QSqlError error;
    // A word that names no picture is an answer to no item: there is nothing to remember.
    if (answer.position < 0)
        return error;
    if (isListExercise(answer.exercise) && answer.direction != kNoDirection) {
        const qint64 older = listItemKey(kNoDirection, answer.item, {});
        if (memoryState(db, answer.exercise, older, &error))
            return takeOver(db, answer, older, key);
        if (error.isValid())
            return error;
    }
    return reviewItem(db, run, answer.exercise, key, gradeFor(answer.verdict, answer.slip),
                      answer.at.toMSecsSinceEpoch());
}

} // namespace progress
