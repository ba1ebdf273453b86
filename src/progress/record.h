// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record: every judged answer and every run, kept in an SQLite database on the
// learner's own machine, and the figures the Progress window and the practice runs read from it.
#pragma once

#include "progress/fsrs.h"
#include "progress/item_key.h"
#include "progress/list_identity.h"
#include "progress/memory_states.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class QSqlError;
class QVariant;

namespace progress {

enum class AnswerVerdict { Right = 0, Wrong = 1, Shown = 2 };

// The run kind of a review of the items due, on the event hub and in the record: its answers
// are reviews, counted apart from the runs of the exercise or list each item belongs to.
inline constexpr int kReviewMode = 3;

struct RecordedAnswer {
    int exercise = 0;
    int mode = 0;
    int position = 0;
    QString item;  // the Hungarian text the item is known by (the noun, the sentence, ...)
    QString typed;
    AnswerVerdict verdict = AnswerVerdict::Wrong;
    bool firstTry = true;
    QDateTime at;
    bool slip = false; // wrong only by accents or upper/lower case (counted wrong)
    // A word list's entry is known by both its sides as shown, in the direction asked
    // (see item_key.h); item holds its Hungarian side.
    QString other;
    int direction = kNoDirection;
};

// Right answers at the first try out of the items tried.
struct Accuracy {
    int tried = 0;
    int right = 0;
    std::optional<double> ratio() const { return tried ? std::optional<double>(double(right) / tried) : std::nullopt; }
    bool operator==(const Accuracy &) const = default;
};

// The exercise's own runs (reviews apart) and its items' reviews.
struct ExerciseSummary {
    int runsCompleted = 0;
    Accuracy lastRun;  // the latest run with an answer
    Accuracy allRuns;
    Accuracy reviews;  // every review: the items asked, and those right at the first try
    Accuracy recentReviews; // the same, in the days since the day given to summary()
};

struct MissedItem {
    qint64 key = 0; // see item_key.h
    QString item;
    int count = 0; // wrong answers and solutions shown
    // A list entry's other side and the direction it was asked in (see RecordedAnswer).
    QString other;
    int direction = kNoDirection;
    bool operator==(const MissedItem &) const = default;
};

struct DayAccuracy {
    QDate day;
    Accuracy accuracy;
};

// What became of one write: the writer keeps an answer until it is Written or Refused.
enum class WriteOutcome {
    Written,
    Busy,    // another program holds the file for now: try again soon
    Stopped, // the file cannot be written (full disk, read-only, damaged and not replaced): try again later
    Refused, // the row itself was refused; trying again would not help
};

class Record {
public:
    static constexpr int kSchemaVersion = 6;
    static constexpr int kPractisedRuns = 3;

    // Opens (creating it when new) the database at path; ":memory:" keeps it in memory.
    explicit Record(const QString &path);
    virtual ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    // False while the record cannot be written; a later write that succeeds makes it true again.
    bool isRecording() const;
    QString path() const { return m_path; }
    // Tells this record from one made later at the same address.
    int serial() const { return m_serial; }
    // A new problem with the file, to be told once: the first call hands it out, later calls get ""
    // until the record works again and then meets a problem.
    QString takeProblem();
    // Counts the files opened: it changes when a damaged file was replaced by a new one, whose
    // runs have other ids.
    int openings() const { return m_openings; }
    // How the last startRun, completeRun, addAnswer or forgetAll went.
    WriteOutcome lastOutcome() const { return m_lastOutcome; }
    // Sets a file found damaged by a read aside, or opens again a file that could not be opened
    // (a folder made writable, a lock released) or could only be read.
    void mend();
    // A read found the file damaged: mend() sets it aside.
    bool foundDamage() const { return m_damageFound; }
    // How long a write waits for another program's lock before it reports Busy.
    void setBusyWait(int ms);
    // Caps the file at its present size, as a full disk would, or lifts the cap.
    void limitToCurrentSize(bool limit);

    // A new run; its id for the answers and its completion (0 when not recording).
    qint64 startRun(int exercise, int mode, const QDateTime &at);
    void completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at);
    void addAnswer(qint64 run, const RecordedAnswer &answer);
    // Stores the list, and returns the number the record holds it under; 0 when it could not be
    // written (lastOutcome tells why). The list's own row takes its path, hash and title; a list
    // without one (new, or forgotten by another copy) takes the row another copy stored for its
    // content or path, or a number above every number in the file. The number is taken inside the
    // write transaction, never from what was read before: two copies never give two lists one.
    int rememberList(const KnownList &list);
    // Whether the list's own row is still there: another copy may have forgotten it. ok: false
    // when the record could not be read.
    bool holdsList(const KnownList &list, bool *ok) const;
    // The word lists stored, each marked answered when it has an answer. ok: false when the
    // record could not be read.
    std::vector<KnownList> lists(bool *ok = nullptr) const;
    // The highest exercise number in the record (0 when empty).
    int highestExercise(bool *ok = nullptr) const;

    // recentSince: the first day whose reviews count as recent, in the learner's time zone now.
    ExerciseSummary summary(int exercise, QDate recentSince = {}) const;
    std::vector<MissedItem> mostMissed(int exercise, int limit) const;
    // One entry for every day from first to last, days without answers included.
    std::vector<DayAccuracy> dailyAccuracy(int exercise, QDate first, QDate last) const;
    // The items (by key) answered wrongly or shown in the latest runs of the exercise that have answers.
    std::set<qint64> toPractise(int exercise, int runs = kPractisedRuns) const;
    // An item's memory state for spaced review (by its key), once it has been judged.
    std::optional<fsrs::MemoryState> memoryState(int exercise, qint64 key) const;
    // The memory states of an exercise's (or a word list's) items.
    std::vector<fsrs::MemoryState> memoryStates(int exercise) const;
    // The items due by the end of now's day, in now's time zone.
    int dueCount(const QDateTime &now) const;
    // The items due before until, the most overdue first.
    std::vector<DueItem> dueItems(fsrs::Instant until) const;
    // The earliest due instant at or after from.
    std::optional<fsrs::Instant> firstDue(fsrs::Instant from) const;
    // Makes every memory state again from the answers alone; false when the record could not be changed.
    bool rebuildMemoryStates();
    // Takes out the memory states of a list's items that it holds no more (keys: the keys its
    // entries have now, sorted): an entry edited or deleted is no longer due. Their answers stay.
    void keepListItems(int exercise, const std::vector<qint64> &keys);
    // Carries the answers and memory states of a list's edited items to their new keys, all at once
    // (two items whose texts were swapped swap their histories). A state already at a new key gives
    // way to the one moved there.
    void moveListItems(int exercise, const std::vector<KeyMove> &moves);
    // Deletes every run, answer, list and memory state; false when the record could not be changed, with why in words.
    bool forgetAll(QString *why = nullptr);

private:
    struct Connection;
    // A file opened anew is checked whole and counts as an opening; one opened again (after it
    // could only be read) is the same file, whose runs keep their ids.
    enum class Opening { New, Again };
    void open();
    bool openFile(Opening opening = Opening::New);
    void openAgain();
    bool isKnownVersion(int version);
    bool migrate();
    bool isWholeInside();
    void setAside();
    void stopRecording(const QString &problem);
    void reportProblem(const QString &text);
    void resumed();
    WriteOutcome checkWrite(const QSqlError &error);
    // Runs work in one write transaction (committed if it gives no error, else rolled back) and
    // tells the outcome as every write does; true when it was written.
    bool writeTogether(const std::function<QSqlError()> &work);
    QVariant startOf(qint64 run) const;
    bool holdsRun(qint64 run, QSqlError *error);
    int listNumber(const KnownList &list, QSqlError *error);
    QSqlError updateList(int number, const KnownList &list);
    QSqlError insertList(const KnownList &list, int *number);
    void checkRead(const QSqlError &error) const;

    QString m_path;
    int m_serial;
    std::unique_ptr<Connection> m_db;
    QString m_pending;   // a problem not yet told
    QString m_told;      // the problem told last, while it lasts
    WriteOutcome m_lastOutcome = WriteOutcome::Written;
    int m_busyWaitMs = 5000; // the writer, which can try again later, waits far less
    int m_openings = 0;
    // When each run this record started began: its id alone may be a new run's after another copy
    // forgot every run.
    std::map<qint64, qint64> m_runStarts;
    mutable bool m_damageFound = false; // by a read, which leaves setting aside to mend()
    QString m_asideBecause; // why the file is set aside, when it is not damage
};

// The same database kept in memory, for tests: the figures come from the same queries.
class MemoryRecord final : public Record {
public:
    MemoryRecord() : Record(QStringLiteral(":memory:")) {}
};

// Where the program keeps the learner's record.
QString defaultRecordPath();

// A record a test keeps, used at once on the GUI thread in place of the learner's file (which
// is written on a thread of its own); nullptr restores the file.
void setRecord(Record *service);
Record *installedRecord();

} // namespace progress
