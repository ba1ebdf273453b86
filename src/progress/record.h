// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record: every judged answer and every run, kept in an SQLite database on the
// learner's own machine, and the figures the Progress window and the practice runs read from it.
#pragma once

#include "platform/told_once.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class QSqlError;

namespace progress {

enum class AnswerVerdict { Right = 0, Wrong = 1, Shown = 2 };

struct RecordedAnswer {
    int exercise = 0;
    int mode = 0;
    int position = 0;
    QString item;  // the Hungarian text the item is known by (the noun, the sentence, ...)
    QString typed;
    AnswerVerdict verdict = AnswerVerdict::Wrong;
    bool firstTry = true;
    QDateTime at;
};

// Right answers at the first try out of the items tried.
struct Accuracy {
    int tried = 0;
    int right = 0;
    std::optional<double> ratio() const { return tried ? std::optional<double>(double(right) / tried) : std::nullopt; }
    bool operator==(const Accuracy &) const = default;
};

struct ExerciseSummary {
    int runsCompleted = 0;
    Accuracy lastRun;  // the latest run with an answer
    Accuracy allRuns;
};

struct MissedItem {
    int position = 0;
    QString item;
    int count = 0; // wrong answers and solutions shown
    bool operator==(const MissedItem &) const = default;
};

struct DayAccuracy {
    QDate day;
    Accuracy accuracy;
};

class Record {
public:
    static constexpr int kSchemaVersion = 2;
    static constexpr int kPractisedRuns = 3;

    // Opens (creating it when new) the database at path; ":memory:" keeps it in memory.
    explicit Record(const QString &path);
    virtual ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    // False once the record cannot be written: nothing more is kept in this run.
    bool isRecording() const;
    QString path() const { return m_path; }
    // What went wrong with the file, said once: the first call hands it out, later calls get "".
    QString takeProblem();

    // A new run; its id for the answers and its completion (0 when not recording).
    qint64 startRun(int exercise, int mode, const QDateTime &at);
    void completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at);
    void addAnswer(qint64 run, const RecordedAnswer &answer);

    ExerciseSummary summary(int exercise) const;
    std::vector<MissedItem> mostMissed(int exercise, int limit) const;
    // One entry for every day from first to last, days without answers included.
    std::vector<DayAccuracy> dailyAccuracy(int exercise, QDate first, QDate last) const;
    // The positions answered wrongly or shown in the latest runs of the exercise that have answers.
    std::set<int> toPractise(int exercise, int runs = kPractisedRuns) const;
    // Deletes every run and answer; false when the record could not be changed.
    bool forgetAll();

private:
    struct Connection;
    void open();
    bool openFile();
    bool migrate();
    void stopRecording(const QString &problem);
    void reportProblem(const QString &text);
    void checkWrite(bool ok, const QSqlError &error);

    QString m_path;
    std::unique_ptr<Connection> m_db;
    platform::ToldOnce m_problem;
};

// The same database kept in memory, for tests: the figures come from the same queries.
class MemoryRecord final : public Record {
public:
    MemoryRecord() : Record(QStringLiteral(":memory:")) {}
};

// Where the program keeps the learner's record.
QString defaultRecordPath();

// The record in use: the learner's file, opened on first use, unless a test installs another.
Record &record();
void setRecord(Record *service); // nullptr restores the file

} // namespace progress
