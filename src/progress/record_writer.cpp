// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record_writer.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <array>
#include <deque>
#include <map>
#include <variant>

namespace progress {

namespace {

constexpr int kExercises = 5;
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
using Event = std::variant<StartRun, CompleteRun, Answer>;

// What the two threads share, always under the mutex.
struct Shared {
    mutable QMutex mutex;
    std::deque<Event> queue;
    std::array<ExerciseFigures, kExercises> figures{};
    QDate figuresDay;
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
            m_touched.fill(true);
        }
        m_record->mend();
        int retryMs = 0;
        while (const std::optional<Event> next = front()) {
            if (m_record->openings() != m_opening) {
                m_opening = m_record->openings();
                m_runs.clear(); // a new file: the runs of the one set aside are not in it
            }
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
            }
        } else {
            why = QStringLiteral("Your progress could not be forgotten: the record is not open yet.");
        }
        m_touched.fill(true);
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

    WriteOutcome apply(const Event &event)
    {
        Record &record = *m_record;
        if (const auto *start = std::get_if<StartRun>(&event)) {
            const qint64 id = record.startRun(start->exercise, start->mode, start->at);
            if (id)
                m_runs[start->run] = id;
            m_touched[std::size_t(start->exercise - 1) % kExercises] = true;
        } else if (const auto *complete = std::get_if<CompleteRun>(&event)) {
            record.completeRun(stored(complete->run), complete->errors, complete->durationMs, complete->at);
            if (record.lastOutcome() == WriteOutcome::Written)
                m_runs.erase(complete->run);
            m_touched[std::size_t(complete->exercise - 1) % kExercises] = true;
        } else if (const auto *answer = std::get_if<Answer>(&event)) {
            record.addAnswer(stored(answer->run), answer->answer);
            m_touched[std::size_t(answer->answer.exercise - 1) % kExercises] = true;
        }
        return record.lastOutcome();
    }

    // Works out the figures of the exercises written to and hands them and any problem over.
    void publish()
    {
        const QDate today = QDate::currentDate();
        std::array<std::optional<ExerciseFigures>, kExercises> fresh;
        const bool newDay = today != m_day;
        for (int k = 0; k < kExercises; ++k) {
            if (m_touched[std::size_t(k)] || newDay)
                fresh[std::size_t(k)] = readFigures(*m_record, k + 1, today);
        }
        m_touched.fill(false);
        m_day = today;
        const QString problem = m_record->takeProblem();
        {
            QMutexLocker lock(&m_shared.mutex);
            for (int k = 0; k < kExercises; ++k) {
                if (fresh[std::size_t(k)])
                    m_shared.figures[std::size_t(k)] = std::move(*fresh[std::size_t(k)]);
            }
            m_shared.figuresDay = today;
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
    std::array<bool, kExercises> m_touched{};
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
        if (run != 0)
            hand({CompleteRun{run, m_exerciseOf[run], errors, durationMs, at}});
    }
    void addAnswer(qint64 run, const RecordedAnswer &answer) override { hand({Answer{run, answer}}); }

    ExerciseFigures figures(int exercise, QDate today) const override
    {
        QMutexLocker lock(&m_shared.mutex);
        ExerciseFigures f = m_shared.figures[std::size_t(exercise - 1) % kExercises];
        // Worked out before midnight: the chart moves on with the window's today.
        if (m_shared.figuresDay.isValid() && today != m_shared.figuresDay && !f.days.empty()) {
            std::vector<DayAccuracy> days;
            for (QDate d = today.addDays(1 - ExerciseFigures::kChartDays); d <= today; d = d.addDays(1)) {
                const qint64 k = f.days.front().day.daysTo(d);
                days.push_back(k >= 0 && k < qint64(f.days.size()) ? f.days[std::size_t(k)] : DayAccuracy{d, {}});
            }
            f.days = std::move(days);
        } else if (f.days.empty()) {
            for (QDate d = today.addDays(1 - ExerciseFigures::kChartDays); d <= today; d = d.addDays(1))
                f.days.push_back({d, {}});
        }
        return f;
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
        if (const auto *start = std::get_if<StartRun>(&event))
            m_exerciseOf[start->run] = start->exercise;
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

    std::shared_ptr<Shared> m_keep;
    Shared &m_shared;
    std::unique_ptr<QThread> m_thread;
    Writer *m_writer = nullptr;
    qint64 m_lastRun = 0;
    std::map<qint64, int> m_exerciseOf;
};

} // namespace

std::unique_ptr<RecordKeeper> startRecordWriter(const QString &path)
{
    return std::make_unique<ThreadedKeeper>(path);
}

} // namespace progress
