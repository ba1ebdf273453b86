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
    if (primaryCode(error) == sqlite::kReadOnly && m_db)
        m_db->readOnly = true;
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
    m_runStarts[id] = at.toMSecsSinceEpoch();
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
    // A run another copy forgot is not there to complete, and its id may be a new run's.
    QSqlQuery &q = m_db->prepared("UPDATE runs SET completed_at = ?, errors = ?, duration_ms = ?"
                                  " WHERE id = ? AND started_at = coalesce(?, started_at)");
    q.bindValue(0, at.toMSecsSinceEpoch());
    q.bindValue(1, errors);
    q.bindValue(2, durationMs);
    q.bindValue(3, run);
    q.bindValue(4, startOf(run));
    if (!q.exec()) {
        checkWrite(q.lastError());
        return;
    }
    m_runStarts.erase(run);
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
    writeTogether([&] {
        QSqlError error;
        // A run forgotten by another copy is gone, and a new run may have its id: the answer is
        // kept all the same, without its run.
        if (run != 0 && !holdsRun(run, &error))
            run = 0;
        if (error.isValid())
            return error;
        q.bindValue(0, run ? QVariant(run) : QVariant());
        if (!q.exec())
            return q.lastError();
        return reviewAnswer(m_db->db, run, answer, key);
    });
}

bool Record::writeTogether(const std::function<QSqlError()> &work)
{
    QSqlError error;
    {
        QSqlQuery transaction = m_db->query();
        if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE")))
            error = transaction.lastError();
        else
            error = work();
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

QVariant Record::startOf(qint64 run) const
{
    const auto found = m_runStarts.find(run);
    return found == m_runStarts.end() ? QVariant() : QVariant(found->second);
}

bool Record::holdsRun(qint64 run, QSqlError *error)
{
    QSqlQuery &q = m_db->prepared("SELECT 1 FROM runs WHERE id = ? AND started_at = coalesce(?, started_at)");
    q.bindValue(0, run);
    q.bindValue(1, startOf(run));
    bool held = false;
    if (q.exec())
        held = q.next();
    else
        *error = q.lastError();
    q.finish();
    return held;
}

int Record::rememberList(const KnownList &list)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return 0;
    }
    int number = 0;
    const bool written = writeTogether([&] {
        QSqlError error;
        number = listNumber(list, &error);
        if (!error.isValid())
            error = number ? updateList(number, list) : insertList(list, &number);
        return error;
    });
    return written ? number : 0;
}

namespace {

// The row under the list's number is the list's own while it shows the list's first use, path or
// content; after "Forget my progress" in another copy, another list may stand there.
void bindOwnRow(QSqlQuery &q, const KnownList &list, int from)
{
    q.bindValue(from, list.exercise);
    q.bindValue(from + 1, list.firstUsed);
    q.bindValue(from + 2, text(list.identity.path));
    q.bindValue(from + 3, list.identity.hash.isNull() ? QByteArray("") : list.identity.hash);
}

} // namespace

bool Record::holdsList(const KnownList &list, bool *ok) const
{
    *ok = false;
    if (!m_db)
        return false;
    QSqlQuery &q = m_db->prepared(
        "SELECT 1 FROM lists WHERE exercise = ? AND (first_used = ? OR path = ? OR (length(hash) > 0 AND hash = ?))");
    bindOwnRow(q, list, 0);
    bool held = false;
    if (q.exec()) {
        held = q.next();
        *ok = true;
    } else {
        checkRead(q.lastError());
    }
    q.finish();
    return held;
}

// Inside the write transaction: the list's own row, else a row another copy stored for the same
// content (at this path first) or for this path, as KnownLists finds a list; 0 for none.
int Record::listNumber(const KnownList &list, QSqlError *error)
{
    const QByteArray hash = list.identity.hash.isNull() ? QByteArray("") : list.identity.hash;
    QSqlQuery &q = m_db->prepared(
        "SELECT exercise FROM lists WHERE (exercise = ? AND (first_used = ? OR path = ? OR (length(hash) > 0 AND hash = ?)))"
        " OR (length(hash) > 0 AND hash = ?) OR path = ?"
        " ORDER BY exercise = ? DESC, hash = ? DESC, path = ? DESC, last_used DESC LIMIT 1");
    bindOwnRow(q, list, 0);
    q.bindValue(4, hash);
    q.bindValue(5, text(list.identity.path));
    q.bindValue(6, list.exercise);
    q.bindValue(7, hash);
    q.bindValue(8, text(list.identity.path));
    int number = 0;
    if (q.exec()) {
        if (q.next())
            number = q.value(0).toInt();
    } else {
        *error = q.lastError();
    }
    q.finish();
    return number;
}

QSqlError Record::updateList(int number, const KnownList &list)
{
    QSqlQuery &q = m_db->prepared("UPDATE lists SET path = ?, hash = ?, title = ?, first_used = min(first_used, ?),"
                                  " last_used = max(last_used, ?) WHERE exercise = ?");
    q.bindValue(0, text(list.identity.path));
    q.bindValue(1, list.identity.hash.isNull() ? QByteArray("") : list.identity.hash);
    q.bindValue(2, text(list.identity.title));
    q.bindValue(3, list.firstUsed);
    q.bindValue(4, list.lastUsed);
    q.bindValue(5, number);
    return q.exec() ? QSqlError() : q.lastError();
}

// A new number, above every number the file holds: what another copy numbered meanwhile is in
// the file, under the same lock.
QSqlError Record::insertList(const KnownList &list, int *number)
{
    QSqlQuery &q = m_db->prepared(
        "INSERT INTO lists (exercise, path, hash, title, first_used, last_used)"
        " SELECT max(?, 1 + max(coalesce((SELECT max(exercise) FROM lists), 0),"
        " coalesce((SELECT max(exercise) FROM runs), 0), coalesce((SELECT max(exercise) FROM answers), 0),"
        " coalesce((SELECT max(exercise) FROM memory_states), 0))), ?, ?, ?, ?, ?");
    q.bindValue(0, kFirstListExercise);
    q.bindValue(1, text(list.identity.path));
    q.bindValue(2, list.identity.hash.isNull() ? QByteArray("") : list.identity.hash);
    q.bindValue(3, text(list.identity.title));
    q.bindValue(4, list.firstUsed);
    q.bindValue(5, list.lastUsed);
    if (!q.exec())
        return q.lastError();
    *number = q.lastInsertId().toInt();
    return {};
}

bool Record::rebuildMemoryStates()
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return false;
    }
    return writeTogether([this] { return progress::rebuildMemoryStates(m_db->db); });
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
