// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows see of the learner's record: they hand answers over and read figures already
// worked out, and never wait for the database.
#pragma once

#include "progress/list_identity.h"
#include "progress/record.h"
#include "progress/review_figures.h"

#include <QObject>

#include <functional>
#include <memory>

namespace progress {

// One exercise as the Progress window and "Practise my mistakes" show it.
struct ExerciseFigures {
    static constexpr int kMissedShown = 5;
    static constexpr int kChartDays = 30;
    static constexpr int kRecentReviewDays = 30; // the reviews summary.recentReviews counts, today's included

    ExerciseSummary summary;
    std::vector<MissedItem> missed;  // at most kMissedShown
    std::vector<DayAccuracy> days;   // the kChartDays up to today
    std::set<qint64> toPractise; // the items' keys
    ReviewFigures review;
};

// The items due for review as worked out up to a horizon: enough to answer for any day that ends
// by it without asking the database again.
struct DueSchedule {
    std::vector<DueItem> items;           // due before horizon, the most overdue first
    fsrs::Instant horizon = 0;
    std::optional<fsrs::Instant> beyond;  // the first due at or after horizon

    // The items due by the end of now's day.
    std::vector<DueItem> dueBy(const QDateTime &now) const;
    // The first item due after now's day, if any.
    std::optional<fsrs::Instant> nextAfter(const QDateTime &now) const;
};

// Reads what is due from a record, up to the end of the day after now's.
DueSchedule readDueSchedule(const Record &record, const QDateTime &now);

// Reads the figures of one exercise from a record at now (its date: the chart's last day).
ExerciseFigures readFigures(const Record &record, int exercise, const QDateTime &now);

class RecordKeeper : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Each returns at once. A run's number stands for it in the calls that follow.
    virtual qint64 startRun(int exercise, int mode, const QDateTime &at) = 0;
    virtual void completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at) = 0;
    virtual void addAnswer(qint64 run, const RecordedAnswer &answer) = 0;

    // The exercise number the record knows this word list by, at once: the list of the same
    // content (hash) wherever it lies now, else the list last seen at that path (edited since),
    // else a new number. The number stands for the list in the calls above and in figures().
    virtual int listExercise(const ListIdentity &list) = 0;
    // The lists with at least one answer, in the order first used.
    virtual std::vector<ListInfo> lists() const = 0;
    // Told when a list is opened: keys are the keys its entries have now, sorted. The states of
    // items it no longer holds are taken out (see Record::keepListItems).
    virtual void keepListItems(int exercise, std::shared_ptr<const std::vector<qint64>> keys) = 0;
    // Told when a list was edited and saved where it was: the record knows it from then on by after,
    // and its edited items' histories go to their new keys. A list the record does not know (never
    // drilled) has no history to carry.
    virtual void listEdited(const ListIdentity &before, const ListIdentity &after,
                            std::shared_ptr<const std::vector<KeyMove>> moves) = 0;

    // The figures as last worked out; today: the chart's last day.
    virtual ExerciseFigures figures(int exercise, QDate today) const = 0;
    // The items due for review by the end of now's day (in now's time zone), the most overdue
    // first, and the first item due after that day, as last worked out.
    virtual std::vector<DueItem> dueItems(const QDateTime &now) const = 0;
    virtual std::optional<fsrs::Instant> nextDue(const QDateTime &now) const = 0;
    virtual bool isRecording() const = 0;
    // A new problem with the record to tell the learner, or "".
    virtual QString takeProblem() = 0;
    // Forgets every run and answer; done (called on context's thread) gets "" or why it could not.
    virtual void forgetAll(QObject *context, std::function<void(const QString &why)> done) = 0;

Q_SIGNALS:
    // New figures, or a problem to tell.
    void changed();
};

// The record in use: a test's record (see setRecord), or the learner's file, written on a
// thread of its own from its first use until the application ends.
RecordKeeper &keeper();

// Whether keeper() has a record in use: a test's record, or the learner's file once first used.
bool isRecordOpen();
// Runs then once the record is in use, while context lives: at once if it already is, else from
// the event loop after the first keeper() call. What only shows figures waits with this rather
// than opening the file while the program starts.
void whenRecordOpens(QObject *context, std::function<void()> then);

} // namespace progress
