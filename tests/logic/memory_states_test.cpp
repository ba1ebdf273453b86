// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory states the record keeps: updated with each answer, once per item and run, the same
// when rebuilt from the answers alone or replayed from an older record, the items due on a
// learner's day, and sixty days of a learner who comes back whenever something is due.
#include "progress/record.h"
#include "progress/record_keeper.h"
#include "progress/review_grades.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::Record;
using progress::fsrs::Grade;
using progress::fsrs::MemoryState;

namespace {

const QDateTime kDay0(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);

struct Given {
    int position;
    AnswerVerdict verdict;
    bool slip = false;
};

progress::RecordedAnswer answer(int exercise, const Given &given, const QDateTime &at)
{
    return {exercise, 0, given.position, u"item %1"_s.arg(given.position), u"typed"_s, given.verdict,
            true, at, given.slip};
}

// A run of an exercise: the answers in the order given, a minute apart.
void run(Record &record, int exercise, const QDateTime &start, const std::vector<Given> &answers)
{
    const qint64 id = record.startRun(exercise, 0, start);
    QDateTime at = start;
    for (const Given &given : answers) {
        at = at.addSecs(60);
        record.addAnswer(id, answer(exercise, given, at));
    }
    record.completeRun(id, 0, 60000, at);
}

using States = std::map<std::pair<int, int>, MemoryState>;

// The key of the item answer() answers: a list entry is known by its text.
qint64 keyOf(int exercise, int position)
{
    return progress::itemKey(exercise, position, u"item %1"_s.arg(position), {}, progress::kNoDirection);
}

States statesOf(const Record &record)
{
    States states;
    for (const int exercise : {1, 3, 1000}) {
        for (int position = 0; position < 8; ++position) {
            if (const auto state = record.memoryState(exercise, keyOf(exercise, position)))
                states[{exercise, position}] = *state;
        }
    }
    return states;
}

// Three days of runs: slips, repeats within a run, a solution shown, a list's entries, an answer
// outside any run, and a day when the clock was set back.
void fillHistory(Record &record)
{
    run(record, 1, kDay0, {{1, AnswerVerdict::Right}, {2, AnswerVerdict::Wrong}, {2, AnswerVerdict::Right},
                           {3, AnswerVerdict::Wrong, true}, {4, AnswerVerdict::Shown}});
    run(record, 3, kDay0.addSecs(600), {{1, AnswerVerdict::Wrong}, {1, AnswerVerdict::Wrong}, {5, AnswerVerdict::Right}});
    run(record, 1, kDay0.addDays(1), {{2, AnswerVerdict::Right}, {1, AnswerVerdict::Right}, {2, AnswerVerdict::Wrong}});
    run(record, 1000, kDay0.addDays(1), {{0, AnswerVerdict::Wrong, true}, {1, AnswerVerdict::Right}});
    record.addAnswer(0, answer(1, {3, AnswerVerdict::Right}, kDay0.addDays(2)));
    record.addAnswer(0, answer(1, {3, AnswerVerdict::Right}, kDay0.addDays(2).addSecs(60)));
    run(record, 1, kDay0.addDays(-3), {{1, AnswerVerdict::Wrong}, {4, AnswerVerdict::Right}});
    run(record, 3, kDay0.addDays(5), {{5, AnswerVerdict::Right}, {1, AnswerVerdict::Right}});
}

} // namespace

class MemoryStatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachRunReviewsAnItemOnce();
    void rebuiltFromTheAnswers();
    void olderRecordReplayedOnce();
    void dueToday_data();
    void dueToday();
    void forgottenWithTheRest();
    void sixtyDaysOfComingBack();
};

void MemoryStatesTest::eachRunReviewsAnItemOnce()
{
    progress::MemoryRecord record;
    QVERIFY(!record.memoryState(1, 2));
    run(record, 1, kDay0, {{2, AnswerVerdict::Wrong}, {2, AnswerVerdict::Right}, {7, AnswerVerdict::Wrong, true}});
    const MemoryState wrongFirst = progress::fsrs::review(std::nullopt, Grade::Again, kDay0.addSecs(60).toMSecsSinceEpoch());
    QCOMPARE(record.memoryState(1, 2), wrongFirst);
    QCOMPARE(record.memoryState(1, 7)->difficulty,
             progress::fsrs::review(std::nullopt, Grade::Hard, 0).difficulty);
    QVERIFY(!record.memoryState(3, 2)); // the same position in another exercise is another item

    // A word naming no picture is an answer to no item, in a run and when rebuilt alike.
    run(record, 5, kDay0, {{-1, AnswerVerdict::Wrong}});
    QVERIFY(!record.memoryState(5, -1));
    QVERIFY(record.rebuildMemoryStates());
    QVERIFY(!record.memoryState(5, -1));
    QCOMPARE(record.memoryState(1, 2), wrongFirst);

    run(record, 1, kDay0.addDays(1), {{2, AnswerVerdict::Right}, {2, AnswerVerdict::Wrong}});
    const MemoryState state = *record.memoryState(1, 2);
    QCOMPARE(state, progress::fsrs::review(wrongFirst, Grade::Good, kDay0.addDays(1).addSecs(60).toMSecsSinceEpoch()));
    QCOMPARE(state.reviews, 2);
    QCOMPARE(state.lapses, 0);
}

void MemoryStatesTest::rebuiltFromTheAnswers()
{
    progress::MemoryRecord record;
    fillHistory(record);
    const States incremental = statesOf(record);
    QCOMPARE(incremental.size(), std::size_t(8));
    QCOMPARE(incremental.at({1, 3}).reviews, 3); // the slip in a run, then each answer outside a run

    QVERIFY(record.rebuildMemoryStates());
    QVERIFY(statesOf(record) == incremental);

    // A long list's entries, each rebuilt as it was.
    std::vector<Given> entries;
    for (int position = 0; position < 600; ++position)
        entries.push_back({position, position % 3 ? AnswerVerdict::Right : AnswerVerdict::Wrong, position % 7 == 0});
    run(record, 1001, kDay0, entries);
    std::vector<std::optional<MemoryState>> before;
    for (int position = 0; position < 600; ++position)
        before.push_back(record.memoryState(1001, keyOf(1001, position)));
    QVERIFY(record.rebuildMemoryStates());
    for (int position = 0; position < 600; ++position)
        QCOMPARE(record.memoryState(1001, keyOf(1001, position)), before[std::size_t(position)]);
    QVERIFY(statesOf(record) == incremental);
}

void MemoryStatesTest::olderRecordReplayedOnce()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"progress.sqlite"_s);
    States expected;
    {
        Record record(path);
        fillHistory(record);
        expected = statesOf(record);
    }
    const auto edit = [&path](const QStringList &statements) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"edit"_s);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const QString &sql : statements)
                QVERIFY2(q.exec(sql), qPrintable(sql));
        }
        QSqlDatabase::removeDatabase(u"edit"_s);
    };
    // The record as version 4 left it: the answers without their keys, no memory states.
    edit({u"DROP TABLE memory_states"_s, u"DROP INDEX answers_by_item"_s,
          u"CREATE INDEX answers_missed ON answers(exercise, verdict, position)"_s,
          u"ALTER TABLE answers DROP COLUMN item_key"_s, u"ALTER TABLE answers DROP COLUMN other"_s,
          u"ALTER TABLE answers DROP COLUMN direction"_s, u"PRAGMA user_version = 4"_s});
    {
        Record record(path);
        QCOMPARE(record.takeProblem(), QString());
        QVERIFY(statesOf(record) == expected);
    }
    // Replayed at the migration only: a state changed since stays as it is.
    edit({u"UPDATE memory_states SET reviews = 99 WHERE exercise = 1 AND item_key = 1"_s});
    Record record(path);
    QCOMPARE(record.memoryState(1, 1)->reviews, 99);
}

// What is due today is what falls due before the learner's midnight, wherever the learner is.
void MemoryStatesTest::dueToday_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("due");
    // Answered at 22:00 UTC on 10 March: again (due a day later), hard (two days), good (three).
    const QTimeZone tokyo("Asia/Tokyo");
    const QTimeZone newYork("America/New_York");
    const auto utc = [](int day, int hour) { return QDateTime(QDate(2026, 3, day), QTime(hour, 0), Qt::UTC); };
    QTest::newRow("the same evening") << utc(10, 22) << 0;
    QTest::newRow("the next morning") << utc(11, 10) << 1;
    QTest::newRow("the next morning in Tokyo, where 22:00 UTC is tomorrow")
        << QDateTime(QDate(2026, 3, 11), QTime(8, 0), tokyo) << 0;
    QTest::newRow("two mornings later in Tokyo") << QDateTime(QDate(2026, 3, 12), QTime(8, 0), tokyo) << 1;
    QTest::newRow("the next evening in New York") << QDateTime(QDate(2026, 3, 11), QTime(20, 0), newYork) << 1;
    QTest::newRow("two days later, a minute before midnight") << utc(12, 23).addSecs(59 * 60) << 2;
    QTest::newRow("three days later") << utc(13, 0) << 3;
    QTest::newRow("a year later") << utc(10, 22).addDays(365) << 3;
}

void MemoryStatesTest::dueToday()
{
    QFETCH(QDateTime, now);
    QFETCH(int, due);
    progress::MemoryRecord record;
    const QDateTime answered(QDate(2026, 3, 10), QTime(22, 0), Qt::UTC);
    const qint64 id = record.startRun(5, 0, answered);
    record.addAnswer(id, answer(5, {1, AnswerVerdict::Shown}, answered));
    record.addAnswer(id, answer(5, {2, AnswerVerdict::Wrong, true}, answered));
    record.addAnswer(id, answer(5, {3, AnswerVerdict::Right}, answered));
    QCOMPARE(record.dueCount(now), due);

    // The items, most overdue first, as the writer hands them to the windows: right for today and,
    // should no batch come before, for the day after.
    const std::vector<progress::DueItem> items = record.dueItems(progress::endOfDay(now));
    QCOMPARE(int(items.size()), due);
    QVERIFY(std::is_sorted(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.due < b.due; }));
    const progress::DueSchedule schedule = progress::readDueSchedule(record, now);
    QCOMPARE(schedule.dueBy(now), items);
    QCOMPARE(schedule.nextAfter(now), record.firstDue(progress::endOfDay(now)));
    const QDateTime tomorrow = now.addDays(1);
    QCOMPARE(schedule.dueBy(tomorrow), record.dueItems(progress::endOfDay(tomorrow)));
    QCOMPARE(schedule.nextAfter(tomorrow), record.firstDue(progress::endOfDay(tomorrow)));
}

void MemoryStatesTest::forgottenWithTheRest()
{
    progress::MemoryRecord record;
    fillHistory(record);
    QVERIFY(record.dueCount(kDay0.addDays(400)) > 0);
    QVERIFY(record.forgetAll());
    QCOMPARE(record.dueCount(kDay0.addDays(400)), 0);
    QVERIFY(statesOf(record).empty());
}

// A learner answers eight items on day 0 and then, each day for sixty days, answers exactly what
// the record says is due, wrongly every fifth time. What is due each day is what the memory model,
// run on its own with the same grades, says is due; nothing due is left for the next day.
void MemoryStatesTest::sixtyDaysOfComingBack()
{
    progress::MemoryRecord record;
    constexpr int kItems = 8;
    std::map<int, std::optional<MemoryState>> model;
    int answers = 0;
    const auto verdictFor = [&answers] { return ++answers % 5 == 0 ? AnswerVerdict::Wrong : AnswerVerdict::Right; };
    std::vector<Given> first;
    for (int position = 0; position < kItems; ++position)
        first.push_back({position, verdictFor()});
    run(record, 2, kDay0, first);
    QDateTime at = kDay0;
    for (const Given &given : first) {
        at = at.addSecs(60);
        model[given.position] = progress::fsrs::review(std::nullopt, progress::gradeFor(given.verdict, false),
                                                       at.toMSecsSinceEpoch());
    }
    int reviewed = 0;
    for (int day = 1; day <= 60; ++day) {
        const QDateTime morning = kDay0.addDays(day);
        const qint64 endOfDay = QDateTime(morning.date().addDays(1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        std::vector<Given> due;
        for (auto &[position, state] : model) {
            if (state->due < endOfDay)
                due.push_back({position, verdictFor()});
        }
        QCOMPARE(record.dueCount(morning), int(due.size()));
        if (due.empty())
            continue;
        run(record, 2, morning, due);
        at = morning;
        for (const Given &given : due) {
            at = at.addSecs(60);
            model[given.position] = progress::fsrs::review(model[given.position],
                                                           progress::gradeFor(given.verdict, false),
                                                           at.toMSecsSinceEpoch());
        }
        reviewed += int(due.size());
        QCOMPARE(record.dueCount(morning), 0);
        for (const auto &[position, state] : model)
            QCOMPARE(record.memoryState(2, position), state);
    }
    QVERIFY(reviewed > kItems); // items came back, some more than once
}

QTEST_GUILESS_MAIN(MemoryStatesTest)
#include "memory_states_test.moc"
