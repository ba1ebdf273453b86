// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Word lists in the learner's record: a list keeps its number when its file moves or is edited,
// through a restart and through the writer thread, even when a window asks before the record is
// read; a record of the version before lists is brought up to date with every row; and a drill
// run is recorded beside an exercise window's, its accent slips marked.
#include "events/exercise_run.h"
#include "progress/progress_recorder.h"
#include "progress/record_keeper.h"
#include "progress/record_writer.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::ListIdentity;
using progress::Record;

namespace {

// A second connection to a record file.
class Peek {
public:
    // Opens a second SQLite connection under the fixed name "peek" to the record file, so the test
    // can read rows and hold locks apart from the record under test; because the name is fixed,
    // only one Peek should be alive at a time.
    explicit Peek(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"peek"_s);
        db.setDatabaseName(path);
        db.open();
    }
    // The constructor's QSqlDatabase handle has already gone out of scope, so removing the named
    // connection here leaves no handle still using it.
    ~Peek() { QSqlDatabase::removeDatabase(u"peek"_s); }
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(u"peek"_s));
        // Gives the first column of the first row, or a null QVariant when the query fails or
        // returns no rows; callers then read that as an empty string or 0.
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    bool exec(const QString &sql) const { return QSqlQuery(QSqlDatabase::database(u"peek"_s)).exec(sql); }
};

progress::RecordedAnswer answerTo(int exercise, int position, AnswerVerdict verdict, bool slip = false)
{
    // Position 1 gives item "szó 1"; the answer is stamped with the current UTC time, and members
    // not listed, such as other and direction, keep their defaults.
    return {exercise, 0, position, u"szó %1"_s.arg(position), u"typed"_s, verdict, true,
            QDateTime::currentDateTimeUtc(), slip};
}

// "path hash title", or "restart" for the program started again on the same record.
ListIdentity identityOf(const QString &step)
{
    // Splits on single spaces, so paths and titles in the steps must not contain spaces; missing
    // parts come back empty from QStringList::value.
    const QStringList parts = step.split(u' ');
    // "/a.kvtml A2 Állatok2" gives path "/a.kvtml", hash bytes "A2" and title "Állatok2".
    return {parts.value(0), parts.value(1).toUtf8(), parts.value(2)};
}

} // namespace

class ListRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Several tests destroy their record when they end, so the global pointer is cleared to keep
    // the next test from reaching a destroyed record.
    void cleanup() { progress::setRecord(nullptr); }

    void listKeepsItsNumber_data()
    {
        QTest::addColumn<QStringList>("steps");
        // The numbers line up with the steps index by index; a restart's -1 is never compared
        // because the loop skips that step.
        QTest::addColumn<QList<int>>("numbers"); // from 1000 on; -1 for a restart
        QTest::addColumn<QString>("lastKnownAs"); // how list 1000 is known at the end: "path title"

        QTest::addRow("new lists get new numbers")
            << QStringList{u"/a.kvtml A Állatok"_s, u"/b.csv B Bútorok"_s, u"/c.csv C Cipők"_s}
            << QList<int>{1000, 1001, 1002} << u"/a.kvtml Állatok"_s;
        // The third step reuses the old path with new content, yet gets 1001, because list 1000 is
        // now known at /moved/a.kvtml.
        QTest::addRow("moved, same content")
            << QStringList{u"/a.kvtml A Állatok"_s, u"/moved/a.kvtml A Állatok"_s, u"/a.kvtml X Új"_s}
            << QList<int>{1000, 1000, 1001} << u"/moved/a.kvtml Állatok"_s;
        // The same path with a new hash keeps 1000 and takes the new title; afterwards hash "A" is
        // no longer known, so /b.kvtml with that hash is a new list, 1001.
        QTest::addRow("edited in place")
            << QStringList{u"/a.kvtml A Állatok"_s, u"/a.kvtml A2 Állatok2"_s, u"/b.kvtml A Állatok"_s}
            << QList<int>{1000, 1000, 1001} << u"/a.kvtml Állatok2"_s;
        // The third step's hash B belongs to list 1001, so it is that list even though its path
        // was list 1000's, and list 1000 keeps its path and title.
        QTest::addRow("content found before path")
            << QStringList{u"/a.kvtml A Állatok"_s, u"/b.kvtml B Bútorok"_s, u"/a.kvtml B Bútorok"_s}
            << QList<int>{1000, 1001, 1001} << u"/a.kvtml Állatok"_s;
        // After the restart the record is read from the file: b, moved, is matched by hash as
        // 1001; a, edited at its own path, is 1000; and c continues the numbering at 1002.
        QTest::addRow("through a restart")
            << QStringList{u"/a.kvtml A Állatok"_s, u"/b.kvtml B Bútorok"_s, u"restart"_s, u"/new/b.kvtml B Bútorok"_s,
                           u"/a.kvtml A2 Állatok"_s, u"/c.kvtml C Cipők"_s}
            << QList<int>{1000, 1001, -1, 1001, 1000, 1002} << u"/a.kvtml Állatok"_s;
        // The history follows the copy seen last; the other, once edited, is a list of its own.
        QTest::addRow("copies in two places")
            << QStringList{u"/a.kvtml A Állatok"_s, u"/copy.kvtml A Állatok"_s, u"/a.kvtml A Állatok"_s,
                           u"restart"_s, u"/copy.kvtml A2 Másolat"_s, u"/a.kvtml A3 Állatok"_s}
            << QList<int>{1000, 1000, 1000, -1, 1001, 1000} << u"/a.kvtml Állatok"_s;
    }

    // Each step asks for the list's number and then records one answer, since only lists answered
    // in are listed and stored; at the end the keeper's lists and the file read afresh must agree.
    void listKeepsItsNumber()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, lastKnownAs);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"progress.sqlite"_s);
        auto record = std::make_unique<Record>(path);
        progress::setRecord(record.get());
        for (qsizetype k = 0; k < steps.size(); ++k) {
            if (steps[k] == u"restart"_s) {
                progress::setRecord(nullptr);
                // The new Record is built on the same file before the assignment destroys the old
                // one, while the global pointer is already cleared.
                record = std::make_unique<Record>(path);
                progress::setRecord(record.get());
                continue;
            }
            const int exercise = progress::keeper().listExercise(identityOf(steps[k]));
            QCOMPARE(exercise, numbers[k]);
            progress::keeper().addAnswer(0, answerTo(exercise, 1, AnswerVerdict::Right));
        }
        const std::vector<progress::ListInfo> lists = progress::keeper().lists();
        QVERIFY(!lists.empty());
        // In every row list 1000 comes first, as it is the first list used.
        QCOMPARE(lists.front().exercise, 1000);
        QCOMPARE(lists.front().path + u' ' + lists.front().title, lastKnownAs);
        // What the file holds, read afresh.
        progress::setRecord(nullptr);
        // The fresh Record is not made global; its lists() gives the stored KnownList rows with
        // their identities, not ListInfo.
        record = std::make_unique<Record>(path);
        const std::vector<progress::KnownList> stored = record->lists();
        QCOMPARE(int(stored.size()), int(lists.size()));
        QCOMPARE(stored.front().identity.path + u' ' + stored.front().identity.title, lastKnownAs);
    }

    // Only lists answered in are shown, in the order first used; forgetting takes them away.
    void listsShownAreThoseAnswered()
    {
        // A MemoryRecord keeps nothing on disk, so no temporary directory is needed.
        progress::MemoryRecord record;
        progress::setRecord(&record);
        progress::RecordKeeper &keeper = progress::keeper();
        const int a = keeper.listExercise({u"/a"_s, "A", u"Állatok"_s});
        const int b = keeper.listExercise({u"/b"_s, "B", u"Bútorok"_s});
        // Numbers are handed out at once, but a list is shown only once it has an answer.
        QVERIFY(keeper.lists().empty());
        keeper.addAnswer(0, answerTo(b, 1, AnswerVerdict::Wrong));
        keeper.addAnswer(0, answerTo(a, 1, AnswerVerdict::Right));
        // a comes before b although b was answered first, so the order follows the listExercise
        // calls, not the answers.
        const std::vector<progress::ListInfo> shown{{a, u"Állatok"_s, u"/a"_s}, {b, u"Bútorok"_s, u"/b"_s}};
        QCOMPARE(keeper.lists(), shown);
        // {1, 0} stands for b's single answer, none of it right.
        QCOMPARE(keeper.figures(b, QDate::currentDate()).summary.allRuns, (progress::Accuracy{1, 0}));

        // The callback is left empty; forgetting clears both the keeper's list view and the
        // record's stored lists.
        keeper.forgetAll(this, [](const QString &) {});
        QVERIFY(keeper.lists().empty());
        QCOMPARE(record.lists().size(), std::size_t(0));
        // The open list keeps its number and is stored again with its next answer.
        QCOMPARE(keeper.listExercise({u"/a"_s, "A", u"Állatok"_s}), a);
        keeper.addAnswer(0, answerTo(a, 1, AnswerVerdict::Right));
        QCOMPARE(keeper.lists(), (std::vector<progress::ListInfo>{{a, u"Állatok"_s, u"/a"_s}}));
        QCOMPARE(record.lists().size(), std::size_t(1));
    }

    // The writer thread reads the record's lists after a window has asked for its list's number:
    // the number handed out stands for the list the record knows, for the answers and the figures.
    void numbersHandedOutBeforeTheRecordIsReadAreKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"progress.sqlite"_s);
        int known = 0;
        {
            Record record(path);
            progress::setRecord(&record);
            // The first session stores list 1000 at /a with one right answer and then closes, so
            // the writer below must find it in the file.
            known = progress::keeper().listExercise({u"/a"_s, "A", u"Állatok"_s});
            progress::keeper().addAnswer(0, answerTo(known, 1, AnswerVerdict::Right));
            progress::setRecord(nullptr);
        }
        QCOMPARE(known, 1000);
        Peek peek(path);
        // In rollback mode a write in progress keeps every reader out: the writer cannot read yet.
        QVERIFY(peek.exec(u"PRAGMA journal_mode = DELETE"_s));
        QVERIFY(peek.exec(u"BEGIN EXCLUSIVE"_s));
        // The update matches no row, so the exclusive transaction holds the lock without changing
        // data.
        QVERIFY(peek.exec(u"UPDATE runs SET errors = 0 WHERE 0"_s));

        // The writer starts while the file is locked, so the two numbers below are handed out
        // before the stored lists can be read.
        std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(path);
        const int moved = keeper->listExercise({u"/moved/a"_s, "A", u"Állatok"_s});
        const int fresh = keeper->listExercise({u"/b"_s, "B", u"Bútorok"_s});
        // Unread, /moved/a cannot be matched by hash yet, so it gets a number other than 1000; the
        // checks after COMMIT show it then stands for list 1000.
        QVERIFY(moved != known);
        QVERIFY(fresh != moved);
        const qint64 run = keeper->startRun(moved, 0, QDateTime::currentDateTimeUtc());
        keeper->addAnswer(run, answerTo(moved, 2, AnswerVerdict::Wrong, true));
        keeper->completeRun(run, 1, 1000, QDateTime::currentDateTimeUtc());
        keeper->addAnswer(0, answerTo(fresh, 1, AnswerVerdict::Right));
        // Gives the writer time to meet the lock before COMMIT releases it.
        QTest::qWait(200);
        QVERIFY(peek.exec(u"COMMIT"_s));

        const QDate today = QDate::currentDate();
        // Waits up to eight seconds for the writer thread; {2, 1} joins the first session's right
        // answer with the wrong one given under the handed-out number.
        QTRY_COMPARE_WITH_TIMEOUT(keeper->figures(moved, today).summary.allRuns, (progress::Accuracy{2, 1}), 8000);
        QCOMPARE(keeper->figures(moved, today).summary.runsCompleted, 1);
        QCOMPARE(keeper->figures(fresh, today).summary.allRuns, (progress::Accuracy{1, 1}));
        const std::vector<progress::ListInfo> lists{{1000, u"Állatok"_s, u"/moved/a"_s}, {1001, u"Bútorok"_s, u"/b"_s}};
        QCOMPARE(keeper->lists(), lists);
        QCOMPARE(keeper->listExercise({u"/moved/a"_s, "A", u"Állatok"_s}), 1000);
        // Ending the keeper lets Peek read the rows the writer has stored.
        keeper.reset();

        // The answer given under the handed-out number is stored as exercise 1000, with its slip
        // kept.
        QCOMPARE(peek.value(u"SELECT group_concat(exercise || ':' || slip, ' ') FROM "
                            "(SELECT exercise, slip FROM answers ORDER BY id)"_s)
                     .toString(),
                 u"1000:0 1000:1 1001:0"_s);
        QCOMPARE(peek.value(u"SELECT group_concat(exercise || ' ' || path, ', ') FROM "
                            "(SELECT exercise, path FROM lists ORDER BY exercise)"_s)
                     .toString(),
                 u"1000 /moved/a, 1001 /b"_s);
    }

    // Through the writer thread: a list opened tells the record its keys, and what it no longer
    // holds is no longer due, whatever number the list was handed out under; its answers stay.
    void itemsTheListNoLongerHoldsAreNotDue()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"progress.sqlite"_s);
        std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(path);
        const int list = keeper->listExercise({u"/a"_s, "A", u"Állatok"_s});
        // Answered ten days ago, so both wrong items are due by now.
        const QDateTime at = QDateTime::currentDateTimeUtc().addDays(-10);
        for (const QString &word : {u"kutya"_s, u"macska"_s}) {
            progress::RecordedAnswer answer = answerTo(list, 0, AnswerVerdict::Wrong);
            answer.item = word;
            answer.other = word == u"kutya"_s ? u"dog"_s : u"cat"_s;
            answer.direction = 0;
            answer.at = at;
            keeper->addAnswer(0, answer);
        }
        const QDateTime now = QDateTime::currentDateTime();
        QTRY_COMPARE_WITH_TIMEOUT(keeper->dueItems(now).size(), std::size_t(2), 8000);

        // The key is built from the same direction 0, item and other as the recorded answer, so it
        // names kutya's row.
        const qint64 kutya = progress::listItemKey(0, u"kutya"_s, u"dog"_s);
        // Only kutya's key is kept; macska is not in the list any more.
        keeper->keepListItems(list, std::make_shared<const std::vector<qint64>>(std::vector<qint64>{kutya}));
        QTRY_COMPARE_WITH_TIMEOUT(keeper->dueItems(now).size(), std::size_t(1), 8000);
        QCOMPARE(keeper->dueItems(now).front().key, kutya);
        // Both answers still count in the figures; only the due list shrinks.
        QCOMPARE(keeper->figures(list, now.date()).summary.allRuns, (progress::Accuracy{2, 0}));
    }

    void version3RecordGainsListsAndKeepsEveryRow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"progress.sqlite"_s);
        {
            Peek v3(path);
            for (const QString &sql : {
                     // Builds a version 3 file by hand: runs and answers with no slip column and
                     // no lists table, with rows for exercises 3 and 5.
                     u"CREATE TABLE runs (id INTEGER PRIMARY KEY, exercise INTEGER NOT NULL, mode INTEGER NOT NULL, "
                     "started_at INTEGER NOT NULL, completed_at INTEGER, errors INTEGER, duration_ms INTEGER)"_s,
                     u"CREATE TABLE answers (id INTEGER PRIMARY KEY, run_id INTEGER REFERENCES runs(id) ON DELETE "
                     "CASCADE, exercise INTEGER NOT NULL, mode INTEGER NOT NULL, position INTEGER NOT NULL, item "
                     "TEXT NOT NULL, typed TEXT NOT NULL, verdict INTEGER NOT NULL, first_try INTEGER NOT NULL, "
                     "answered_at INTEGER NOT NULL, day TEXT NOT NULL)"_s,
                     u"CREATE INDEX answers_by_day ON answers(exercise, first_try, day, verdict)"_s,
                     u"CREATE INDEX answers_missed ON answers(exercise, verdict, position)"_s,
                     u"CREATE INDEX answers_by_run ON answers(run_id, first_try, verdict)"_s,
                     u"CREATE INDEX runs_by_exercise ON runs(exercise, completed_at)"_s,
                     u"CREATE INDEX answers_by_instant ON answers(exercise, first_try, answered_at, verdict)"_s,
                     u"INSERT INTO runs VALUES (1, 3, 0, 0, 1000, 1, 1000), (2, 5, 1, 2000, NULL, NULL, NULL)"_s,
                     u"INSERT INTO answers VALUES (1, 1, 3, 0, 7, 'Te tanár vagy.', 'vagyok', 1, 1, 500, "
                     "'2026-03-01'), (2, 1, 3, 0, 7, 'Te tanár vagy.', 'vagy', 0, 0, 600, '2026-03-01'), "
                     "(3, 2, 5, 1, 4, 'ház', 'haz', 1, 1, 2100, '2026-03-01')"_s,
                     u"PRAGMA user_version = 3"_s})
                QVERIFY2(v3.exec(sql), qPrintable(sql));
        }
        {
            Record r(path);
            QVERIFY(r.isRecording());
            QVERIFY(r.takeProblem().isEmpty());
            // Only run 1 has completed_at, so exercise 3 has one completed run; of its two answers
            // only the first, with first_try 1, is counted.
            QCOMPARE(r.summary(3).runsCompleted, 1);
            QCOMPARE(r.summary(3).allRuns, (progress::Accuracy{1, 0}));
            // The old row has no other text or direction, so the missed item comes back with an
            // empty other and kNoDirection.
            QCOMPARE(r.mostMissed(5, 5), (std::vector<progress::MissedItem>{{4, u"ház"_s, 1, {}, progress::kNoDirection}}));
            QVERIFY(r.lists().empty());
            QCOMPARE(r.highestExercise(), 5);
            // The list is stored under the number asked for, 1000, in the newly added lists table.
            QCOMPARE(r.rememberList({1000, {u"/a"_s, "A", u"Állatok"_s}, 1, 1, false, 1, 0}), 1000);
            r.addAnswer(0, answerTo(1000, 1, AnswerVerdict::Wrong, true));
        }
        Peek peek(path);
        // Opening the record brought the schema to the current version without losing either run.
        QCOMPARE(peek.value(u"PRAGMA user_version"_s).toInt(), Record::kSchemaVersion);
        QCOMPARE(peek.value(u"SELECT count(*) FROM runs"_s).toInt(), 2);
        // The three old answers are given slip 0, and the new answer keeps its slip as 1.
        QCOMPARE(peek.value(u"SELECT group_concat(slip, ' ') FROM (SELECT slip FROM answers ORDER BY id)"_s).toString(),
                 u"0 0 0 1"_s);
        QCOMPARE(peek.value(u"SELECT title FROM lists WHERE exercise = 1000"_s).toString(), u"Állatok"_s);
    }

    // A drill window's run goes on beside an exercise window's: each run keeps its own answers.
    void drillRunIsRecordedBesideAnExerciseRun()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"progress.sqlite"_s);
        Record record(path);
        progress::setRecord(&record);
        progress::startRecordingProgress();
        const int list = progress::keeper().listExercise({u"/a"_s, "A", u"Állatok"_s});
        events::ExerciseRun drill(list);
        events::ExerciseRun lesson(1);
        drill.start();
        lesson.start();
        // The two runs' answers are interleaved, so each answer must go to its own run's record.
        drill.answer(0, u"kutya"_s, events::Verdict::Right, {}, u"kutya"_s);
        lesson.answer(3, u"a"_s, events::Verdict::Wrong, {}, u"az orvos"_s);
        // The missed item is recorded under the text passed last, "mačka", not the item "macska".
        drill.answer(1, u"macska"_s, events::Verdict::Wrong, {}, u"mačka"_s, true);
        drill.answer(1, u"macska"_s, events::Verdict::Right, {}, u"macska"_s, true);
        lesson.complete();
        drill.complete();

        QCOMPARE(record.summary(list).runsCompleted, 1);
        // {2, 1}: two items, and macska's wrong first try leaves only kutya right.
        QCOMPARE(record.summary(list).lastRun, (progress::Accuracy{2, 1}));
        QCOMPARE(record.summary(1).runsCompleted, 1);
        QCOMPARE(record.summary(1).lastRun, (progress::Accuracy{1, 0}));
        // The key is built with kNoDirection and an empty other, as the drill answers give no
        // direction.
        const qint64 macska = progress::listItemKey(progress::kNoDirection, u"mačka"_s, {});
        QCOMPARE(record.mostMissed(list, 5), (std::vector<progress::MissedItem>{{macska, u"mačka"_s, 1, {}, progress::kNoDirection}}));
        // A slip is a wrong answer's mark: passed with a right one, it is not kept.
        Peek peek(path);
        // The fourth answer, right though marked as a slip, is stored with slip 0.
        QCOMPARE(peek.value(u"SELECT group_concat(slip, ' ') FROM (SELECT slip FROM answers ORDER BY id)"_s).toString(),
                 u"0 0 1 0"_s);
    }
};

QTEST_MAIN(ListRecordTest)
#include "list_record_test.moc"
