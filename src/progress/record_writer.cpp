// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record_writer.h"

#include "progress/known_lists.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <deque>
#include <map>
#include <set>
#include <variant>

namespace progress {

namespace {

constexpr int kExercises = 5;
// In the exercises touched: every exercise and list in use.
constexpr int kAllExercises = 0;
// Short, so that the writer stays free to stop; the queue is what waits for a lock.
constexpr int kBusyWaitMs = 50;
constexpr int kBusyRetryMs = 100;
// A full disk or a file made read-only is looked at again this often.
constexpr int kStoppedRetryMs = 2000;
// Quitting leaves the writer this long to write what is queued and close the file.
constexpr int kQuitDeadlineMs = 400;

struct StartRun {
    qint64 run;
    int exercise;
    int mode;
    QDateTime at;
};
struct CompleteRun {
    qint64 run;
    int exercise;
    int errors;
    qint64 durationMs;
    QDateTime at;
};
struct Answer {
    qint64 run;
    RecordedAnswer answer;
};
struct KeepListItems {
    int exercise;
    std::shared_ptr<const std::vector<qint64>> keys;
};
struct MoveListItems {
    int exercise;
    std::shared_ptr<const std::vector<KeyMove>> moves;
};
using Event = std::variant<StartRun, CompleteRun, Answer, KeepListItems, MoveListItems>;

// What the two threads share, always under the mutex.
struct Shared {
    mutable QMutex mutex;
    std::deque<Event> queue;
    std::map<int, ExerciseFigures> figures;
    // A new list has a provisional number until the writer stores it; renumbered says which
    // number the record gave each list that a window knows by another.
    KnownLists lists;
    bool listsRead = false;
    std::map<int, int> renumbered;
    QDate figuresDay;
    DueSchedule due;
    bool recording = true;
    QStringList problems;
};

class Writer final : public QObject {
public:
    Writer(const QString &path, std::shared_ptr<Shared> shared, QObject *keeper)
        : m_path(path), m_shared(*shared), m_keep(std::move(shared)), m_keeper(keeper), m_retry(this)
    {
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, &Writer::work);
    }

    void work()
    {
        if (!m_record) {
            m_record = std::make_unique<Record>(m_path);
            m_record->setBusyWait(kBusyWaitMs);
            m_touched.insert(kAllExercises);
        }
        m_record->mend();
        followOpening();
        readLists(); // a read that failed is tried again with each piece of work
        int retryMs = 0;
        while (const std::optional<Event> next = front()) {
            followOpening();
            const WriteOutcome outcome = apply(*next);
            if (outcome == WriteOutcome::Busy || outcome == WriteOutcome::Stopped) {
                retryMs = outcome == WriteOutcome::Busy ? kBusyRetryMs : kStoppedRetryMs;
                m_record->mend();
                break;
            }
            QMutexLocker lock(&m_shared.mutex);
            m_shared.queue.pop_front();
        }
        publish();
        // Damage met while working out the figures is mended now, not at the next answer.
        if (m_record->foundDamage())
            m_retry.start(0);
        else if (retryMs > 0 && !m_retry.isActive())
            m_retry.start(retryMs);
    }

    // Not queued behind answers waiting for a lock: the learner is waiting for the outcome. The
    // answers still queued were given before, and are forgotten with the rest.
    void forget(QPointer<QObject> context, const std::function<void(const QString &)> &done)
    {
        QString why;
        if (m_record) {
            m_record->mend();
            if (m_record->forgetAll(&why)) {
                QMutexLocker lock(&m_shared.mutex);
                m_shared.queue.clear();
                m_runs.clear();
                m_shared.lists.forgotten();
                m_shared.figures.clear();
                m_shared.due = {};
            }
        } else {
            why = QStringLiteral("Your progress could not be forgotten: the record is not open yet.");
        }
        m_touched.insert(kAllExercises);
        if (m_record)
            publish();
        // Whether the window is still there is asked on its own thread.
        if (QObject *keeper = m_keeper.data()) {
            QMetaObject::invokeMethod(keeper, [context, done, why] {
                if (context)
                    done(why);
            }, Qt::QueuedConnection);
        }
    }

    // The last chance before the program ends: one more try, then the file is closed here.
    void finish()
    {
        m_retry.stop();
        if (m_record) {
            while (const std::optional<Event> next = front()) {
                const WriteOutcome outcome = apply(*next);
                if (outcome == WriteOutcome::Busy || outcome == WriteOutcome::Stopped)
                    break;
                QMutexLocker lock(&m_shared.mutex);
                m_shared.queue.pop_front();
            }
        }
        m_record.reset();
    }

private:
    std::optional<Event> front()
    {
        QMutexLocker lock(&m_shared.mutex);
        if (m_shared.queue.empty())
            return std::nullopt;
        return m_shared.queue.front();
    }

    qint64 stored(qint64 run) const
    {
        const auto found = m_runs.find(run);
        return found == m_runs.end() ? 0 : found->second;
    }

    // A file opened, or a damaged one set aside for a new file, which holds none of its runs and lists.
    void followOpening()
    {
        const int opening = m_record->openings();
        if (opening == m_opening)
            return;
        const bool replaced = m_opening > 0;
        m_opening = opening;
        m_runs.clear();
        if (replaced) {
            QMutexLocker lock(&m_shared.mutex);
            m_shared.lists.forgotten();
        }
        readLists();
    }

    // Reads the lists of a record just opened and gives the lists numbered before their numbers.
    void readLists()
    {
        if (!m_record->isRecording())
            return;
        {
            QMutexLocker lock(&m_shared.mutex);
            if (m_shared.listsRead)
                return;
        }
        // A list is not stored before the record's lists are read: it may be one of them.
        bool listsRead = false;
        std::vector<KnownList> lists = m_record->lists(&listsRead);
        if (!listsRead)
            return;
        KnownLists stored(std::move(lists));
        QMutexLocker lock(&m_shared.mutex);
        m_shared.renumbered = stored.adopt(m_shared.lists);
        m_shared.lists = std::move(stored);
        m_shared.listsRead = true;
        for (const KnownList &list : m_shared.lists.all()) {
            if (list.answered)
                m_touched.insert(list.exercise);
        }
    }

    // The number the record knows a list by, for one handed out before the lists were read.
    int numbered(int exercise) const
    {
        if (!isListExercise(exercise))
            return exercise;
        QMutexLocker lock(&m_shared.mutex);
        const auto found = m_shared.renumbered.find(exercise);
        return found == m_shared.renumbered.end() ? exercise : found->second;
    }

    // A list's number, path and title reach the file before its runs and answers: the number the
    // record holds the list under, which they are written with.
    std::pair<int, WriteOutcome> storeList(int exercise)
    {
        if (!isListExercise(exercise))
            return {exercise, WriteOutcome::Written};
        std::optional<KnownList> list;
        {
            QMutexLocker lock(&m_shared.mutex);
            if (!m_shared.listsRead)
                return {exercise, WriteOutcome::Stopped};
            if (const KnownList *known = m_shared.lists.find(exercise))
                list = *known;
        }
        if (!list)
            return {exercise, WriteOutcome::Written};
        // Stored already, unless another copy forgot it since.
        if (list->storedVersion == list->version && !KnownLists::isProvisional(exercise)) {
            bool ok = false;
            if (m_record->holdsList(*list, &ok) || !ok)
                return {exercise, WriteOutcome::Written};
        }
        const int number = m_record->rememberList(*list);
        if (m_record->lastOutcome() != WriteOutcome::Written)
            return {exercise, m_record->lastOutcome()};
        QMutexLocker lock(&m_shared.mutex);
        m_shared.lists.stored(exercise, number, list->version);
        if (number != exercise) {
            for (auto &[handedOut, numberNow] : m_shared.renumbered) {
                if (numberNow == exercise)
                    numberNow = number;
            }
            m_shared.renumbered[exercise] = number;
            m_shared.renumbered.erase(number);
        }
        return {number, WriteOutcome::Written};
    }

    WriteOutcome apply(const Event &event)
    {
        Record &record = *m_record;
        if (const auto *start = std::get_if<StartRun>(&event)) {
            const auto [exercise, listed] = storeList(numbered(start->exercise));
            if (listed != WriteOutcome::Written)
                return listed;
            const qint64 id = record.startRun(exercise, start->mode, start->at);
            if (id)
                m_runs[start->run] = id;
            m_touched.insert(exercise);
        } else if (const auto *complete = std::get_if<CompleteRun>(&event)) {
            record.completeRun(stored(complete->run), complete->errors, complete->durationMs, complete->at);
            if (record.lastOutcome() == WriteOutcome::Written)
                m_runs.erase(complete->run);
            m_touched.insert(numbered(complete->exercise));
        } else if (const auto *answer = std::get_if<Answer>(&event)) {
            RecordedAnswer recorded = answer->answer;
            const auto [exercise, listed] = storeList(numbered(recorded.exercise));
            if (listed != WriteOutcome::Written)
                return listed;
            recorded.exercise = exercise;
            record.addAnswer(stored(answer->run), recorded);
            m_touched.insert(recorded.exercise);
        } else if (const auto *keep = std::get_if<KeepListItems>(&event)) {
            const auto [exercise, listed] = storeList(numbered(keep->exercise));
            if (listed != WriteOutcome::Written)
                return listed;
            record.keepListItems(exercise, *keep->keys);
            m_touched.insert(exercise);
        } else if (const auto *move = std::get_if<MoveListItems>(&event)) {
            const auto [exercise, listed] = storeList(numbered(move->exercise));
            if (listed != WriteOutcome::Written)
                return listed;
            record.moveListItems(exercise, *move->moves);
            m_touched.insert(exercise);
        }
        return record.lastOutcome();
    }

    // Works out the figures of the exercises written to and hands them and any problem over.
    void publish()
    {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate today = now.date();
        std::set<int> due;
        {
            QMutexLocker lock(&m_shared.mutex);
            const bool all = today != m_day || m_touched.count(kAllExercises);
            for (int exercise : m_touched) {
                if (exercise != kAllExercises)
                    due.insert(exercise);
            }
            for (int exercise = 1; all && exercise <= kExercises; ++exercise)
                due.insert(exercise);
            for (const KnownList &list : m_shared.lists.all()) {
                if (all && list.answered)
                    due.insert(list.exercise);
            }
        }
        std::map<int, ExerciseFigures> fresh;
        for (int exercise : due) {
            // Numbers not yet renumbered have nothing in the file.
            if (exercise < KnownLists::kFirstProvisional)
                fresh[exercise] = readFigures(*m_record, exercise, now);
        }
        // Cheap while few items are due: the states are read by their due instant.
        DueSchedule schedule = readDueSchedule(*m_record, QDateTime::currentDateTime());
        m_touched.clear();
        m_day = today;
        const QString problem = m_record->takeProblem();
        {
            QMutexLocker lock(&m_shared.mutex);
            for (auto &[exercise, figures] : fresh)
                m_shared.figures[exercise] = std::move(figures);
            m_shared.figuresDay = today;
            m_shared.due = std::move(schedule);
            m_shared.recording = m_record->isRecording();
            if (!problem.isEmpty())
                m_shared.problems << problem;
        }
        if (QObject *keeper = m_keeper.data())
            QMetaObject::invokeMethod(keeper, [keeper] { Q_EMIT static_cast<RecordKeeper *>(keeper)->changed(); },
                                      Qt::QueuedConnection);
    }

    QString m_path;
    Shared &m_shared;
    std::shared_ptr<Shared> m_keep; // outlives a keeper that stopped waiting for this thread
    QPointer<QObject> m_keeper;
    QTimer m_retry;
    std::unique_ptr<Record> m_record;
    std::map<qint64, qint64> m_runs; // the window's number of a run, its id in the file
    int m_opening = -1;
    std::set<int> m_touched; // the exercises whose figures are to be worked out again
    QDate m_day;
};

class ThreadedKeeper final : public RecordKeeper {
public:
    explicit ThreadedKeeper(const QString &path)
        : m_keep(std::make_shared<Shared>()), m_shared(*m_keep), m_thread(std::make_unique<QThread>())
    {
        m_thread->setObjectName(QStringLiteral("record"));
        auto writer = std::make_unique<Writer>(path, m_keep, this);
        writer->moveToThread(m_thread.get());
        m_writer = writer.release(); // deleted on its thread when the thread ends
        connect(m_thread.get(), &QThread::finished, m_writer, [writer = m_writer] { delete writer; },
                Qt::DirectConnection);
        m_thread->start();
        wake();
    }

    ~ThreadedKeeper() override
    {
        QMetaObject::invokeMethod(m_writer, [writer = m_writer] { writer->finish(); }, Qt::QueuedConnection);
        m_thread->quit();
        // A writer stuck in the file system (a disk that stopped answering) does not keep the
        // program from ending: it is left to the end of the process.
        if (!m_thread->wait(QDeadlineTimer(kQuitDeadlineMs)))
            (void)m_thread.release();
    }

    qint64 startRun(int exercise, int mode, const QDateTime &at) override
    {
        const qint64 run = ++m_lastRun;
        hand({StartRun{run, exercise, mode, at}});
        return run;
    }
    void completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at) override
    {
        if (run == 0)
            return;
        const auto found = m_exerciseOf.find(run);
        const int exercise = found == m_exerciseOf.end() ? 0 : found->second;
        if (found != m_exerciseOf.end())
            m_exerciseOf.erase(found);
        hand({CompleteRun{run, exercise, errors, durationMs, at}});
    }
    void addAnswer(qint64 run, const RecordedAnswer &answer) override
    {
        if (isListExercise(answer.exercise)) {
            QMutexLocker lock(&m_shared.mutex);
            m_shared.lists.markAnswered(numbered(answer.exercise));
        }
        hand({Answer{run, answer}});
    }

    int listExercise(const ListIdentity &list) override
    {
        QMutexLocker lock(&m_shared.mutex);
        return m_shared.lists.identify(list, QDateTime::currentMSecsSinceEpoch());
    }
    void keepListItems(int exercise, std::shared_ptr<const std::vector<qint64>> keys) override
    {
        hand({KeepListItems{exercise, std::move(keys)}});
    }
    void listEdited(const ListIdentity &before, const ListIdentity &after,
                    std::shared_ptr<const std::vector<KeyMove>> moves) override
    {
        int exercise = 0;
        {
            QMutexLocker lock(&m_shared.mutex);
            exercise = m_shared.lists.edited(before, after, QDateTime::currentMSecsSinceEpoch());
        }
        if (exercise != 0)
            hand({MoveListItems{exercise, std::move(moves)}});
    }

    std::vector<ListInfo> lists() const override
    {
        QMutexLocker lock(&m_shared.mutex);
        return m_shared.lists.answered();
    }

    ExerciseFigures figures(int exercise, QDate today) const override
    {
        QMutexLocker lock(&m_shared.mutex);
        const auto found = m_shared.figures.find(numbered(exercise));
        ExerciseFigures f = found == m_shared.figures.end() ? ExerciseFigures{} : found->second;
        // Worked out before midnight: the chart moves on with the window's today.
        if (m_shared.figuresDay.isValid() && today != m_shared.figuresDay && !f.days.empty()) {
            std::vector<DayAccuracy> days;
            for (QDate d = today.addDays(1 - ExerciseFigures::kChartDays); d <= today; d = d.addDays(1)) {
                const qint64 k = f.days.front().day.daysTo(d);
                days.push_back(k >= 0 && k < qint64(f.days.size()) ? f.days[std::size_t(k)] : DayAccuracy{d, {}});
            }
            f.days = std::move(days);
            f.review = movedTo(f.review, today);
        } else if (f.days.empty()) {
            for (QDate d = today.addDays(1 - ExerciseFigures::kChartDays); d <= today; d = d.addDays(1))
                f.days.push_back({d, {}});
        }
        return f;
    }
    std::vector<DueItem> dueItems(const QDateTime &now) const override
    {
        QMutexLocker lock(&m_shared.mutex);
        return m_shared.due.dueBy(now);
    }
    std::optional<fsrs::Instant> nextDue(const QDateTime &now) const override
    {
        QMutexLocker lock(&m_shared.mutex);
        return m_shared.due.nextAfter(now);
    }
    bool isRecording() const override
    {
        QMutexLocker lock(&m_shared.mutex);
        return m_shared.recording;
    }
    QString takeProblem() override
    {
        QMutexLocker lock(&m_shared.mutex);
        return m_shared.problems.isEmpty() ? QString() : m_shared.problems.takeFirst();
    }
    void forgetAll(QObject *context, std::function<void(const QString &)> done) override
    {
        QMetaObject::invokeMethod(m_writer, [writer = m_writer, context = QPointer<QObject>(context), done] {
            writer->forget(context, done);
        }, Qt::QueuedConnection);
    }

private:
    void hand(Event event)
    {
        if (const auto *start = std::get_if<StartRun>(&event)) {
            m_exerciseOf[start->run] = start->exercise;
            // Runs left unfinished (a window closed mid-run) are never completed: only the
            // latest few can still be.
            if (m_exerciseOf.size() > kRunsKeptOpen)
                m_exerciseOf.erase(m_exerciseOf.begin());
        }
        bool wasEmpty = false;
        {
            QMutexLocker lock(&m_shared.mutex);
            wasEmpty = m_shared.queue.empty();
            m_shared.queue.push_back(std::move(event));
        }
        // A queue that was not empty is already being worked on, or waits for a retry.
        if (wasEmpty)
            wake();
    }
    void wake() { QMetaObject::invokeMethod(m_writer, &Writer::work, Qt::QueuedConnection); }
    // Under the mutex.
    int numbered(int exercise) const
    {
        const auto found = m_shared.renumbered.find(exercise);
        return found == m_shared.renumbered.end() ? exercise : found->second;
    }

    std::shared_ptr<Shared> m_keep;
    Shared &m_shared;
    std::unique_ptr<QThread> m_thread;
    Writer *m_writer = nullptr;
    qint64 m_lastRun = 0;
    static constexpr std::size_t kRunsKeptOpen = 64;
    std::map<qint64, int> m_exerciseOf; // the exercise of each run started and not yet completed
};

} // namespace

std::unique_ptr<RecordKeeper> startRecordWriter(const QString &path)
{
    return std::make_unique<ThreadedKeeper>(path);
}

} // namespace progress
