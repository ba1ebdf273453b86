// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the record reads: the lists, the Progress window's figures, the mistakes to practise and
// the memory states of spaced review.

#include "progress/record.h"

#include "progress/memory_states.h"
#include "progress/record_codes.h"
#include "progress/record_connection.h"

#include <QSqlError>

#include <limits>

namespace progress {

namespace {

// Runs a prepared query and hands each row to f; the query is finished after, so that its
// statement holds no read lock while the learner answers. The error, if any, is returned.
template <typename F>
QSqlError forEachRow(QSqlQuery &q, F &&f)
{
    QSqlError error;
    if (q.exec()) {
        while (q.next())
            f(q);
    } else {
        error = q.lastError();
    }
    q.finish();
    return error;
}

} // namespace

void Record::checkRead(const QSqlError &error) const
{
    if (isDamage(error))
        m_damageFound = true;
}

std::vector<KnownList> Record::lists(bool *ok) const
{
    std::vector<KnownList> lists;
    if (ok)
        *ok = false;
    if (!m_db)
        return lists;
    QSqlQuery &q = m_db->prepared("SELECT exercise, path, hash, title, first_used, last_used,"
                                  " EXISTS (SELECT 1 FROM answers a WHERE a.exercise = lists.exercise)"
                                  " FROM lists ORDER BY first_used, exercise");
    const QSqlError error = forEachRow(q, [&lists](const QSqlQuery &row) {
        KnownList list;
        list.exercise = row.value(0).toInt();
        list.identity = {row.value(1).toString(), row.value(2).toByteArray(), row.value(3).toString()};
        list.firstUsed = row.value(4).toLongLong();
        list.lastUsed = row.value(5).toLongLong();
        list.answered = row.value(6).toBool();
        list.storedVersion = list.version;
        lists.push_back(std::move(list));
    });
    checkRead(error);
    if (ok)
        *ok = !error.isValid();
    return lists;
}

int Record::highestExercise(bool *ok) const
{
    int highest = 0;
    if (ok)
        *ok = false;
    if (!m_db)
        return highest;
    // Answers of a list forgotten by an older version still hold its number.
    QSqlQuery &q = m_db->prepared("SELECT max(coalesce((SELECT max(exercise) FROM lists), 0),"
                                  " coalesce((SELECT max(exercise) FROM runs), 0),"
                                  " coalesce((SELECT max(exercise) FROM answers), 0))");
    const QSqlError error = forEachRow(q, [&highest](const QSqlQuery &row) { highest = row.value(0).toInt(); });
    checkRead(error);
    if (ok)
        *ok = !error.isValid();
    return highest;
}

ExerciseSummary Record::summary(int exercise, QDate recentSince) const
{
    ExerciseSummary s;
    if (!m_db)
        return s;
    const auto accuracyOf = [this](QSqlQuery &q) {
        Accuracy a;
        checkRead(forEachRow(q, [&a](const QSqlQuery &row) { a = {row.value(0).toInt(), row.value(1).toInt()}; }));
        return a;
    };
    // A review asks items of many exercises and lists in one window: it is no run of theirs.
    QSqlQuery &runs = m_db->prepared("SELECT count(*) FROM runs WHERE exercise = ? AND completed_at IS NOT NULL"
                                     " AND mode != ?");
    runs.bindValue(0, exercise);
    runs.bindValue(1, kReviewMode);
    checkRead(forEachRow(runs, [&s](const QSqlQuery &row) { s.runsCompleted = row.value(0).toInt(); }));

    QSqlQuery &all = m_db->prepared("SELECT count(*), coalesce(sum(verdict = 0), 0) FROM answers"
                                    " WHERE exercise = ? AND first_try = 1 AND mode != ?");
    all.bindValue(0, exercise);
    all.bindValue(1, kReviewMode);
    s.allRuns = accuracyOf(all);

    // The latest run with an answer is found among the runs, not by sorting the answers.
    QSqlQuery &last = m_db->prepared("SELECT count(*), coalesce(sum(verdict = 0), 0) FROM answers"
                                     " WHERE first_try = 1 AND run_id = (SELECT r.id FROM runs r WHERE r.exercise = ?"
                                     "  AND r.mode != ? AND EXISTS (SELECT 1 FROM answers a WHERE a.run_id = r.id)"
                                     "  ORDER BY r.id DESC LIMIT 1)");
    last.bindValue(0, exercise);
    last.bindValue(1, kReviewMode);
    s.lastRun = accuracyOf(last);

    QSqlQuery &reviews = m_db->prepared("SELECT count(*), coalesce(sum(verdict = 0), 0),"
                                        " coalesce(sum(answered_at >= ?), 0), coalesce(sum(verdict = 0 AND answered_at >= ?), 0)"
                                        " FROM answers WHERE exercise = ? AND first_try = 1 AND mode = ?");
    // Without a day given, no review is recent.
    const qint64 recent = recentSince.isValid() ? recentSince.startOfDay().toMSecsSinceEpoch()
                                                : std::numeric_limits<qint64>::max();
    reviews.bindValue(0, recent);
    reviews.bindValue(1, recent);
    reviews.bindValue(2, exercise);
    reviews.bindValue(3, kReviewMode);
    checkRead(forEachRow(reviews, [&s](const QSqlQuery &row) {
        s.reviews = {row.value(0).toInt(), row.value(1).toInt()};
        s.recentReviews = {row.value(2).toInt(), row.value(3).toInt()};
    }));
    return s;
}

std::vector<MissedItem> Record::mostMissed(int exercise, int limit) const
{
    std::vector<MissedItem> missed;
    if (!m_db)
        return missed;
    // By key: a list's entries move when its file is edited, and what they say is what stays.
    QSqlQuery &q = m_db->prepared("SELECT item_key, max(item), count(*) AS misses, max(other), max(direction) FROM answers"
                                  " WHERE exercise = ? AND verdict IN (1, 2) AND position >= 0"
                                  " GROUP BY item_key ORDER BY misses DESC, min(position), item_key LIMIT ?");
    q.bindValue(0, exercise);
    q.bindValue(1, limit);
    checkRead(forEachRow(q, [&missed](const QSqlQuery &row) {
        missed.push_back({row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toInt(),
                          row.value(3).toString(), row.value(4).toInt()});
    }));
    return missed;
}

std::vector<DayAccuracy> Record::dailyAccuracy(int exercise, QDate first, QDate last) const
{
    std::vector<DayAccuracy> days;
    for (QDate d = first; d <= last; d = d.addDays(1))
        days.push_back({d, {}});
    if (!m_db || days.empty())
        return days;
    // Days are those of the zone the learner is in now, whatever zone the answer was given in:
    // each day is the span of instants between two local midnights. An answer dated after the
    // last day (a clock that ran ahead) counts on the last day.
    QStringList spans;
    for (std::size_t k = 0; k < days.size(); ++k) {
        const bool last = k + 1 == days.size();
        spans << QStringLiteral("(%1, %2, %3)")
                     .arg(k)
                     .arg(days[k].day.startOfDay().toMSecsSinceEpoch())
                     .arg(last ? std::numeric_limits<qint64>::max()
                               : days[k].day.addDays(1).startOfDay().toMSecsSinceEpoch());
    }
    QSqlQuery q = m_db->query();
    q.prepare(QStringLiteral("WITH spans(k, lo, hi) AS (VALUES %1)"
                             " SELECT k, count(*), coalesce(sum(verdict = 0), 0) FROM spans JOIN answers"
                             " ON answers.exercise = ? AND answers.first_try = 1"
                             " AND answers.answered_at >= lo AND answers.answered_at < hi GROUP BY k")
                  .arg(spans.join(QLatin1Char(','))));
    q.bindValue(0, exercise);
    checkRead(forEachRow(q, [&days](const QSqlQuery &row) {
        const qint64 k = row.value(0).toLongLong();
        if (k >= 0 && k < qint64(days.size()))
            days[std::size_t(k)].accuracy = {row.value(1).toInt(), row.value(2).toInt()};
    }));
    return days;
}

std::optional<fsrs::MemoryState> Record::memoryState(int exercise, qint64 key) const
{
    if (!m_db)
        return std::nullopt;
    QSqlError error;
    const std::optional<fsrs::MemoryState> state = progress::memoryState(m_db->db, exercise, key, &error);
    checkRead(error);
    return state;
}

std::vector<fsrs::MemoryState> Record::memoryStates(int exercise) const
{
    if (!m_db)
        return {};
    QSqlError error;
    std::vector<fsrs::MemoryState> states = progress::memoryStates(m_db->db, exercise, &error);
    checkRead(error);
    return states;
}

int Record::dueCount(const QDateTime &now) const
{
    if (!m_db)
        return 0;
    QSqlError error;
    const int count = progress::dueCount(m_db->db, endOfDay(now), &error);
    checkRead(error);
    return count;
}

std::vector<DueItem> Record::dueItems(fsrs::Instant until) const
{
    if (!m_db)
        return {};
    QSqlError error;
    std::vector<DueItem> items = progress::dueItems(m_db->db, until, &error);
    checkRead(error);
    return items;
}

std::optional<fsrs::Instant> Record::firstDue(fsrs::Instant from) const
{
    if (!m_db)
        return std::nullopt;
    QSqlError error;
    const std::optional<fsrs::Instant> due = progress::firstDue(m_db->db, from, &error);
    checkRead(error);
    return due;
}

std::set<qint64> Record::toPractise(int exercise, int runs) const
{
    std::set<qint64> keys;
    if (!m_db)
        return keys;
    // Runs without a single answer (started and left) do not push mistakes out of the window.
    QSqlQuery &q = m_db->prepared("SELECT DISTINCT item_key FROM answers WHERE verdict IN (1, 2) AND position >= 0 AND run_id IN"
                                  " (SELECT r.id FROM runs r WHERE r.exercise = ?"
                                  "  AND EXISTS (SELECT 1 FROM answers a WHERE a.run_id = r.id)"
                                  "  ORDER BY r.id DESC LIMIT ?)");
    q.bindValue(0, exercise);
    q.bindValue(1, runs);
    checkRead(forEachRow(q, [&keys](const QSqlQuery &row) { keys.insert(row.value(0).toLongLong()); }));
    return keys;
}

} // namespace progress
