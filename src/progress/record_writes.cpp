// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the record writes: runs, answers with the reviews they make, lists, and forgetting.

#include "progress/record.h"

#include "progress/answer_review.h"
#include "progress/memory_states.h"
#include "progress/record_codes.h"
#include "progress/record_connection.h"
#include "progress/record_file.h"
#include "progress/review_grades.h"

#include <QSqlError>

namespace progress {

namespace {

// Text columns are NOT NULL: an empty text is stored as one, never as NULL.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

// The error must be read after the statement ran: read with it as a neighbouring argument, it
// may be taken before (the order of arguments is the compiler's) and be empty.
WriteOutcome Record::checkWrite(const QSqlError &error)
{
    // Another copy of the program holding the file only delays the write: it is tried again.
    if (isBusy(error))
        return m_lastOutcome = WriteOutcome::Busy;
    if (primaryCode(error) == sqlite::kConstraint)
        return m_lastOutcome = WriteOutcome::Refused;
    if (isDamage(error)) {
        setAside();
        return m_lastOutcome = isRecording() ? WriteOutcome::Busy : WriteOutcome::Stopped;
    }
    stopRecording(QStringLiteral("Pitrenka cannot write your progress record %1 (%2). The lessons work; what you "
                                 "answer now is kept and written when the record can be written again.")
                      .arg(nativePath(m_path), reasonOf(error)));
    return m_lastOutcome = WriteOutcome::Stopped;
}

qint64 Record::startRun(int exercise, int mode, const QDateTime &at)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return 0;
    }
    QSqlQuery &q = m_db->prepared("INSERT INTO runs (exercise, mode, started_at) VALUES (?, ?, ?)");
    q.bindValue(0, exercise);
    q.bindValue(1, mode);
    q.bindValue(2, at.toMSecsSinceEpoch());
    if (!q.exec()) {
        checkWrite(q.lastError());
        return 0;
    }
    const qint64 id = q.lastInsertId().toLongLong();
    m_lastOutcome = WriteOutcome::Written;
    resumed();
    return id;
}

void Record::completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at)
{
    m_lastOutcome = WriteOutcome::Written;
    if (run == 0)
        return;
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    QSqlQuery &q = m_db->prepared("UPDATE runs SET completed_at = ?, errors = ?, duration_ms = ? WHERE id = ?");
    q.bindValue(0, at.toMSecsSinceEpoch());
    q.bindValue(1, errors);
    q.bindValue(2, durationMs);
    q.bindValue(3, run);
    if (!q.exec()) {
        checkWrite(q.lastError());
        return;
    }
    resumed();
}

void Record::addAnswer(qint64 run, const RecordedAnswer &answer)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    QSqlQuery &q = m_db->prepared(
        "INSERT INTO answers (run_id, exercise, mode, position, item, typed, verdict, first_try, answered_at, day, slip,"
        " item_key, other, direction) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bindValue(0, run ? QVariant(run) : QVariant());
    q.bindValue(1, answer.exercise);
    q.bindValue(2, answer.mode);
    q.bindValue(3, answer.position);
    q.bindValue(4, text(answer.item));
    q.bindValue(5, text(answer.typed));
    q.bindValue(6, int(answer.verdict));
    q.bindValue(7, answer.firstTry ? 1 : 0);
    q.bindValue(8, answer.at.toMSecsSinceEpoch());
    q.bindValue(9, answer.at.toUTC().date().toString(kDayFormat));
    q.bindValue(10, answer.slip ? 1 : 0);
    const qint64 key = itemKey(answer.exercise, answer.position, answer.item, answer.other, answer.direction);
    q.bindValue(11, key);
    q.bindValue(12, text(answer.other));
    q.bindValue(13, answer.direction);
    // The answer and the review it makes are kept together or not at all.
    QSqlError error;
    {
        QSqlQuery transaction = m_db->query();
        if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE")))
            error = transaction.lastError();
        else if (!q.exec())
            error = q.lastError();
        else
            error = reviewAnswer(m_db->db, run, answer, key);
        if (!error.isValid() && !transaction.exec(QStringLiteral("COMMIT")))
            error = transaction.lastError();
        if (error.isValid())
            transaction.exec(QStringLiteral("ROLLBACK"));
    }
    if (error.isValid()) {
        checkWrite(error);
        return;
    }
    m_lastOutcome = WriteOutcome::Written;
    resumed();
}

void Record::rememberList(const KnownList &list)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    QSqlQuery &q = m_db->prepared(
        "INSERT INTO lists (exercise, path, hash, title, first_used, last_used) VALUES (?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (exercise) DO UPDATE SET path = excluded.path, hash = excluded.hash, title = excluded.title,"
        " last_used = max(last_used, excluded.last_used)");
    q.bindValue(0, list.exercise);
    q.bindValue(1, text(list.identity.path));
    q.bindValue(2, list.identity.hash.isNull() ? QByteArray("") : list.identity.hash);
    q.bindValue(3, text(list.identity.title));
    q.bindValue(4, list.firstUsed);
    q.bindValue(5, list.lastUsed);
    if (!q.exec()) {
        checkWrite(q.lastError());
        return;
    }
    m_lastOutcome = WriteOutcome::Written;
    resumed();
}

bool Record::rebuildMemoryStates()
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return false;
    }
    QSqlError error;
    {
        QSqlQuery transaction = m_db->query();
        if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE")))
            error = transaction.lastError();
        else
            error = progress::rebuildMemoryStates(m_db->db);
        if (!error.isValid() && !transaction.exec(QStringLiteral("COMMIT")))
            error = transaction.lastError();
        if (error.isValid())
            transaction.exec(QStringLiteral("ROLLBACK"));
    }
    if (error.isValid()) {
        checkWrite(error);
        return false;
    }
    m_lastOutcome = WriteOutcome::Written;
    resumed();
    return true;
}


bool Record::forgetAll(QString *why)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        if (why)
            *why = QStringLiteral("The progress record could not be opened.");
        return false;
    }
    QSqlQuery q = m_db->query();
    const bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(QStringLiteral("DELETE FROM answers"))
                    && q.exec(QStringLiteral("DELETE FROM runs")) && q.exec(QStringLiteral("DELETE FROM lists"))
                    && q.exec(QStringLiteral("DELETE FROM memory_states")) && q.exec(QStringLiteral("COMMIT"));
    if (ok) {
        m_lastOutcome = WriteOutcome::Written;
        resumed();
        return true;
    }
    const QSqlError error = q.lastError();
    QSqlQuery(m_db->db).exec(QStringLiteral("ROLLBACK"));
    if (why)
        *why = QStringLiteral("Your progress could not be forgotten: %1.").arg(reasonOf(error));
    // Busy or not, nothing was forgotten; the learner decides whether to try again.
    m_lastOutcome = isBusy(error) ? WriteOutcome::Busy : WriteOutcome::Stopped;
    if (!isBusy(error))
        checkWrite(error);
    return false;
}

} // namespace progress
