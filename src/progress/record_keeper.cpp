// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record_keeper.h"

#include "progress/known_lists.h"
#include "progress/record_writer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace progress {

ExerciseFigures readFigures(const Record &record, int exercise, const QDateTime &now)
{
    const QDate today = now.date();
    ExerciseFigures f;
    // Each window counts today as its last day: with 30 days, today.addDays(1 - 30) starts 29 days
    // back, so the span holds exactly 30 dates.
    f.summary = record.summary(exercise, today.addDays(1 - ExerciseFigures::kRecentReviewDays));
    f.missed = record.mostMissed(exercise, ExerciseFigures::kMissedShown);
    f.days = record.dailyAccuracy(exercise, today.addDays(1 - ExerciseFigures::kChartDays), today);
    f.toPractise = record.toPractise(exercise);
    f.review = reviewFigures(record.memoryStates(exercise), now);
    return f;
}

std::vector<DueItem> DueSchedule::dueBy(const QDateTime &now) const
{
    const fsrs::Instant until = endOfDay(now);
    // Relies on items being ordered by due time, earliest first: the first item at or after the
    // end of now's day ends the prefix that is returned.
    const auto end = std::find_if(items.begin(), items.end(), [until](const DueItem &item) { return item.due >= until; });
    return {items.begin(), end};
}

std::optional<fsrs::Instant> DueSchedule::nextAfter(const QDateTime &now) const
{
    const fsrs::Instant until = endOfDay(now);
    const auto found = std::find_if(items.begin(), items.end(), [until](const DueItem &item) { return item.due >= until; });
    if (found != items.end())
        return found->due;
    // Past the horizon nothing between it and the day's end is known until the next batch.
    if (!beyond || *beyond >= until)
        return beyond;
    // Reached when beyond falls before now's day ends, which happens only once now has passed the
    // horizon the schedule was read for.
    return std::nullopt;
}

DueSchedule readDueSchedule(const Record &record, const QDateTime &now)
{
    DueSchedule schedule;
    // Reading up to the end of tomorrow lets dueBy and nextAfter answer for today, and for
    // tomorrow after midnight, from the same schedule.
    schedule.horizon = endOfDay(now.addDays(1));
    schedule.items = record.dueItems(schedule.horizon);
    schedule.beyond = record.firstDue(schedule.horizon);
    return schedule;
}

namespace {

// A record a test keeps in memory, used at once: nothing there is slow enough to hand over.
class DirectKeeper final : public RecordKeeper {
public:
    explicit DirectKeeper(Record &record)
        : m_record(record), m_serial(record.serial()), m_lists(record.lists())
    {
    }

    // Both the address and the serial must match, so a record whose serial changed since this
    // keeper was built gets a new keeper.
    bool keeps(const Record &record) const { return &m_record == &record && m_serial == record.serial(); }

    qint64 startRun(int exercise, int mode, const QDateTime &at) override
    {
        // The list is written before the run so the run can name it; a provisional number is not
        // in the record, so no run starts and 0 stands for it.
        exercise = store(exercise);
        if (KnownLists::isProvisional(exercise))
            return 0;
        const qint64 run = m_record.startRun(exercise, mode, at);
        // mend after each call deals at once with what the call met: a damaged file is set aside,
        // a read-only one reopened, a missing connection opened.
        m_record.mend();
        return run;
    }
    void completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at) override
    {
        m_record.completeRun(run, errors, durationMs, at);
        m_record.mend();
    }
    void addAnswer(qint64 run, const RecordedAnswer &answer) override
    {
        RecordedAnswer recorded = answer;
        recorded.exercise = store(answer.exercise);
        // A list the record could not store has no number there to write the answer under.
        if (!KnownLists::isProvisional(recorded.exercise))
            m_record.addAnswer(run, recorded);
        // Marked even when the answer could not be written, so lists() shows the list either way.
        m_lists.markAnswered(recorded.exercise);
        m_record.mend();
    }
    int listExercise(const ListIdentity &list) override
    {
        return store(m_lists.identify(list, QDateTime::currentMSecsSinceEpoch()));
    }
    std::vector<ListInfo> lists() const override { return m_lists.answered(); }
    void listEdited(const ListIdentity &before, const ListIdentity &after,
                    std::shared_ptr<const std::vector<KeyMove>> moves) override
    {
        const int exercise = m_lists.edited(before, after, QDateTime::currentMSecsSinceEpoch());
        if (exercise == 0)
            return;
        const int number = store(exercise);
        if (!KnownLists::isProvisional(number))
            m_record.moveListItems(number, *moves);
        m_record.mend();
    }
    void keepListItems(int exercise, std::shared_ptr<const std::vector<qint64>> keys) override
    {
        m_record.keepListItems(exercise, *keys);
        m_record.mend();
    }
    ExerciseFigures figures(int exercise, QDate today) const override
    {
        // The time of day now, on the day asked for.
        ExerciseFigures f = readFigures(m_record, numbered(exercise), QDateTime(today, QTime::currentTime()));
        m_record.mend();
        return f;
    }
    std::vector<DueItem> dueItems(const QDateTime &now) const override
    {
        std::vector<DueItem> items = m_record.dueItems(endOfDay(now));
        m_record.mend();
        return items;
    }
    std::optional<fsrs::Instant> nextDue(const QDateTime &now) const override
    {
        const std::optional<fsrs::Instant> due = m_record.firstDue(endOfDay(now));
        m_record.mend();
        return due;
    }
    bool isRecording() const override { return m_record.isRecording(); }
    QString takeProblem() override { return m_record.takeProblem(); }
    void forgetAll(QObject *, std::function<void(const QString &)> done) override
    {
        QString why;
        // context is not used: done runs before this returns, and the known lists are cleared only
        // when the record was emptied.
        if (m_record.forgetAll(&why))
            m_lists.forgotten();
        done(why);
    }

private:
    int numbered(int exercise) const
    {
        const auto found = m_renumbered.find(exercise);
        return found == m_renumbered.end() ? exercise : found->second;
    }

    // A list's number, path and title reach the file before its first answer, and again when
    // another copy forgot them; the number the record holds the list under.
    int store(int exercise)
    {
        exercise = numbered(exercise);
        const KnownList *list = m_lists.find(exercise);
        if (!list)
            return exercise;
        bool ok = false;
        // When holdsList cannot read the file, ok comes back false and the list is taken as held
        // rather than written again.
        if (list->storedVersion == list->version && !KnownLists::isProvisional(exercise)
            && (m_record.holdsList(*list, &ok) || !ok))
            return exercise;
        const int number = m_record.rememberList(*list);
        // A failed write keeps the old number and leaves storedVersion as it was, so the list is
        // written again at the next call.
        if (m_record.lastOutcome() != WriteOutcome::Written)
            return exercise;
        m_lists.stored(exercise, number, list->version);
        if (number != exercise) {
            // Every window number that pointed to the old number follows it: with {7: 9},
            // renumbering 9 to 12 gives {7: 12, 9: 12}, and any entry for 12 itself is dropped so
            // 12 maps to itself.
            for (auto &[handedOut, numberNow] : m_renumbered) {
                if (numberNow == exercise)
                    numberNow = number;
            }
            m_renumbered[exercise] = number;
            m_renumbered.erase(number);
        }
        return number;
    }

    Record &m_record;
    int m_serial;
    // The keeper's own lists, built from the record's when the keeper was made; listExercise and
    // store work on these.
    KnownLists m_lists;
    std::map<int, int> m_renumbered; // the number a window was given, the list's number now
};

struct WaitingForRecord {
    // QPointer turns null when context is destroyed, so a waiter whose object is gone is skipped.
    QPointer<QObject> context;
    std::function<void()> then;
};

std::vector<WaitingForRecord> &waitingForRecord()
{
    static std::vector<WaitingForRecord> waiting;
    return waiting;
}

// The file closes with the application, while the SQL driver is still there.
std::unique_ptr<RecordKeeper> &fileKeeper()
{
    static std::unique_ptr<RecordKeeper> file;
    return file;
}

void tellRecordOpened()
{
    // Taking the whole list empties it first, so each waiter is told once; each runs later from
    // the event loop in its context's thread, and not at all if the context dies before then.
    for (WaitingForRecord &waiting : std::exchange(waitingForRecord(), {})) {
        if (waiting.context)
            QTimer::singleShot(0, waiting.context.data(), std::move(waiting.then));
    }
}

} // namespace

RecordKeeper &keeper()
{
    static std::unique_ptr<DirectKeeper> direct;
    if (Record *installed = installedRecord()) {
        // A test's record wins over the file; a new DirectKeeper is built whenever the installed
        // record changes, and the waiters are told each time.
        if (!direct || !direct->keeps(*installed)) {
            direct = std::make_unique<DirectKeeper>(*installed);
            tellRecordOpened();
        }
        return *direct;
    }
    std::unique_ptr<RecordKeeper> &file = fileKeeper();
    if (!file) {
        file = startRecordWriter(defaultRecordPath());
        // Without an application object nothing resets the keeper, and it lives until static
        // destruction.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QObject::destroyed, [] { fileKeeper().reset(); });
        tellRecordOpened();
    }
    return *file;
}

bool isRecordOpen()
{
    // The file keeper is non-null from the first keeper() call until the application object is
    // destroyed.
    return installedRecord() || fileKeeper();
}

void whenRecordOpens(QObject *context, std::function<void()> then)
{
    // Already open: then runs at once on the caller's thread and context is not consulted.
    if (isRecordOpen())
        then();
    else
        waitingForRecord().push_back({context, std::move(then)});
}

} // namespace progress
