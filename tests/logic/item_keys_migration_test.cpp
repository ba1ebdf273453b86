// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A record of every older version, made by the schema's own steps and filled as that version
// filled it, ends equal to a new record given the same answers: the same answers under the same
// item keys, the same memory states, figures and items due; and the first answer to a list entry
// in a known direction takes over the history its Hungarian side had.
#include "test_session.h"

#include "progress/record.h"
#include "progress/record_schema.h"
#include "progress/review_grades.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::Record;

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);

struct Run {
    qint64 id;
    int exercise;
    bool completed;
};

struct Given {
    qint64 run; // 0: outside any run
    int exercise;
    int position;
    QString item;
    AnswerVerdict verdict;
    bool firstTry;
    int minutes; // after kStart
    bool slip = false;
};

const std::vector<Run> kRuns{{1, 1, true}, {2, 1000, true}, {3, 1001, false}};

// Lesson items, a word naming no picture, a list's entry answered at two places and with spaces
// around it, the same word in another list, slips, answers outside any run, and an entry far down
// a very long list.
const std::vector<Given> kAnswers{
    {1, 1, 3, u"az orvos"_s, AnswerVerdict::Wrong, true, 0, true},
    {1, 1, 3, u"az orvos"_s, AnswerVerdict::Right, false, 1},
    {1, 1, 7, u"a híd"_s, AnswerVerdict::Right, true, 2},
    {0, 5, -1, u"xyz"_s, AnswerVerdict::Wrong, true, 3},
    {2, 1000, 2, u"szilva"_s, AnswerVerdict::Shown, true, 10},
    {2, 1000, 5, u"szilva"_s, AnswerVerdict::Right, true, 11},
    {2, 1000, 0, u"alma"_s, AnswerVerdict::Right, true, 12},
    {3, 1001, 0, u"alma"_s, AnswerVerdict::Wrong, true, 20, true},
    {0, 1000, 9, u" szilva "_s, AnswerVerdict::Wrong, true, 60 * 24 * 2},
    {0, 1000, 4, u"körte"_s, AnswerVerdict::Right, true, 60 * 24 * 3},
    {0, 1000, 0, u"barack"_s, AnswerVerdict::Wrong, true, 60 * 24 * 4}, // the list edited: another word there
    {0, 1002, 3000000, u"dió"_s, AnswerVerdict::Right, true, 60 * 24 * 5},
    {0, 1002, 3000000, u"dió"_s, AnswerVerdict::Wrong, true, 60 * 24 * 6},
};

// A second connection to a record file, for the duration of a scope.
class Connection {
public:
    explicit Connection(const QString &path) : m_name(u"older-%1"_s.arg(path))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Connection() { QSqlDatabase::removeDatabase(m_name); }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return !q.lastError().isValid();
    }
    QStringList rows(const QString &sql) const
    {
        QSqlQuery q(db());
        QStringList rows;
        if (!q.exec(sql))
            return {q.lastError().text()};
        while (q.next()) {
            QStringList values;
            for (int k = 0; k < q.record().count(); ++k)
                values << (q.value(k).isNull() ? u"NULL"_s : q.value(k).toString());
            rows << values.join(u' ');
        }
        return rows;
    }

private:
    QString m_name;
};

QString sqlText(const QString &text)
{
    return u"'"_s + QString(text).replace(u"'"_s, u"''"_s) + u"'"_s;
}

// The states version 5 kept, one per place: each answer reviewed its place unless its run had.
void addVersion5States(const Connection &older)
{
    struct Kept {
        std::optional<progress::fsrs::MemoryState> state;
        qint64 lastRun = 0;
    };
    std::map<std::pair<int, int>, Kept> kept;
    for (const Given &given : kAnswers) {
        if (given.position < 0)
            continue;
        Kept &place = kept[{given.exercise, given.position}];
        if (given.run != 0 && place.state && place.lastRun == given.run)
            continue;
        place.state = progress::fsrs::review(place.state, progress::gradeFor(given.verdict, given.slip),
                                             kStart.addSecs(given.minutes * 60).toMSecsSinceEpoch());
        place.lastRun = given.run;
    }
    for (const auto &[place, kept] : kept) {
        const progress::fsrs::MemoryState &s = *kept.state;
        QVERIFY(older.exec(u"INSERT INTO memory_states VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9)"_s.arg(place.first)
                               .arg(place.second)
                               .arg(s.stability, 0, 'g', 17)
                               .arg(s.difficulty, 0, 'g', 17)
                               .arg(s.lastReview)
                               .arg(s.due)
                               .arg(s.reviews)
                               .arg(s.lapses)
                               .arg(kept.lastRun ? QString::number(kept.lastRun) : u"NULL"_s)));
    }
}

// A record as the version left it: its tables made by the schema's steps, rows as it wrote them.
void makeOlderRecord(const QString &path, int version)
{
    Connection older(path);
    QVERIFY(older.exec(u"BEGIN"_s));
    const QSqlError error = progress::upgradeSchema(older.db(), 0, version);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QVERIFY(older.exec(u"COMMIT"_s));
    QCOMPARE(older.rows(u"PRAGMA user_version"_s), QStringList{QString::number(version)});
    for (const Run &run : kRuns) {
        const qint64 started = kStart.toMSecsSinceEpoch();
        QVERIFY(older.exec(u"INSERT INTO runs (id, exercise, mode, started_at, completed_at, errors, duration_ms)"
                           " VALUES (%1, %2, 0, %3, %4, %5, %6)"_s.arg(run.id)
                               .arg(run.exercise)
                               .arg(started)
                               .arg(run.completed ? QString::number(started + 60000) : u"NULL"_s)
                               .arg(run.completed ? u"1"_s : u"NULL"_s)
                               .arg(run.completed ? u"60000"_s : u"NULL"_s)));
    }
    for (const Given &given : kAnswers) {
        const QDateTime at = kStart.addSecs(given.minutes * 60);
        const QString columns = u"run_id, exercise, mode, position, item, typed, verdict, first_try, answered_at, day"_s;
        const QString values = u"%1, %2, 0, %3, %4, 'typed', %5, %6, %7, '%8'"_s
                                   .arg(given.run ? QString::number(given.run) : u"NULL"_s)
                                   .arg(given.exercise)
                                   .arg(given.position)
                                   .arg(sqlText(given.item))
                                   .arg(int(given.verdict))
                                   .arg(given.firstTry ? 1 : 0)
                                   .arg(at.toMSecsSinceEpoch())
                                   .arg(at.date().toString(u"yyyy-MM-dd"_s));
        // Slips were recorded from version 4 on.
        QVERIFY(version >= 4 ? older.exec(u"INSERT INTO answers (%1, slip) VALUES (%2, %3)"_s.arg(columns, values)
                                              .arg(given.slip ? 1 : 0))
                             : older.exec(u"INSERT INTO answers (%1) VALUES (%2)"_s.arg(columns, values)));
    }
    if (version == 5)
        CHECKED(addVersion5States(older));
}

// The same answers, given to a new record as an older version's windows gave them: a list entry
// by its Hungarian side alone.
void giveAnswers(Record &record, int version)
{
    for (const Run &run : kRuns)
        QCOMPARE(record.startRun(run.exercise, 0, kStart), run.id);
    for (const Given &given : kAnswers) {
        record.addAnswer(given.run, {given.exercise, 0, given.position, given.item, u"typed"_s, given.verdict,
                                     given.firstTry, kStart.addSecs(given.minutes * 60), given.slip && version >= 4});
    }
    for (const Run &run : kRuns) {
        if (run.completed)
            record.completeRun(run.id, 1, 60000, kStart.addSecs(60));
    }
}

// What a record holds, to compare one with another.
QStringList contents(const QString &path)
{
    Connection c(path);
    return c.rows(u"SELECT 'run', id, exercise, mode, started_at, completed_at, errors, duration_ms FROM runs ORDER BY id"_s)
           + c.rows(u"SELECT 'answer', id, run_id, exercise, position, item, item_key, other, direction, verdict,"
                    " first_try, answered_at, slip FROM answers ORDER BY id"_s)
           + c.rows(u"SELECT 'state', * FROM memory_states ORDER BY exercise, item_key"_s);
}

// What the Progress window, the practice runs and the review read from a record.
QStringList figures(const Record &record)
{
    QStringList read;
    for (const int exercise : {1, 5, 1000, 1001}) {
        for (const progress::MissedItem &missed : record.mostMissed(exercise, 5))
            read << u"missed %1 %2 %3 %4"_s.arg(exercise).arg(missed.key).arg(missed.item).arg(missed.count);
        for (const qint64 key : record.toPractise(exercise))
            read << u"practise %1 %2"_s.arg(exercise).arg(key);
    }
    for (const progress::DueItem &due : record.dueItems(kStart.addDays(30).toMSecsSinceEpoch()))
        read << u"due %1 %2 %3"_s.arg(due.exercise).arg(due.key).arg(due.due);
    return read;
}

} // namespace

class ItemKeysMigrationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void olderRecordEndsAsANewOne_data()
    {
        QTest::addColumn<int>("version");
        for (int version = 1; version < Record::kSchemaVersion; ++version)
            QTest::addRow("version %d", version) << version;
    }

    void olderRecordEndsAsANewOne()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString olderPath = dir.filePath(u"older.sqlite"_s);
        const QString newPath = dir.filePath(u"new.sqlite"_s);
        CHECKED(makeOlderRecord(olderPath, version));

        Record older(olderPath);
        QCOMPARE(older.takeProblem(), QString());
        QVERIFY(older.isRecording());
        Record fresh(newPath);
        CHECKED(giveAnswers(fresh, version));
        QCOMPARE(contents(olderPath), contents(newPath));
        QCOMPARE(figures(older), figures(fresh));
        // "szilva", answered at three places and with spaces around it, is one item; the
        // states version 5 kept are moved, and made again where a place held another word.
        const qint64 szilva = progress::listItemKey(progress::kNoDirection, u"szilva"_s, {});
        QCOMPARE(older.memoryState(1000, szilva)->reviews, 2);
        QVERIFY(older.memoryState(1000, progress::listItemKey(progress::kNoDirection, u"alma"_s, {})));
        QVERIFY(!older.memoryState(1000, 2));
        QCOMPARE(older.memoryState(1002, progress::listItemKey(progress::kNoDirection, u"dió"_s, {}))->reviews, 2);

        // The entry answered now, in a direction, takes that history over in both alike.
        const progress::RecordedAnswer now{1000, 0, 7, u"szilva"_s, u"szilva"_s, AnswerVerdict::Right, true,
                                           kStart.addDays(5), false, u"plum"_s, 0};
        older.addAnswer(0, now);
        fresh.addAnswer(0, now);
        QCOMPARE(contents(olderPath), contents(newPath));
        const qint64 plum = progress::listItemKey(0, u"szilva"_s, u"plum"_s);
        QCOMPARE(older.memoryState(1000, plum)->reviews, 3);
        QVERIFY(!older.memoryState(1000, szilva));
        QCOMPARE(older.mostMissed(1000, 5).front().key, plum);
        // The same word in the other direction is another skill, learnt afresh.
        older.addAnswer(0, {1000, 0, 7, u"szilva"_s, u"plum"_s, AnswerVerdict::Right, true, kStart.addDays(5), false,
                            u"plum"_s, 1});
        QCOMPARE(older.memoryState(1000, progress::listItemKey(1, u"szilva"_s, u"plum"_s))->reviews, 1);
    }
};

QTEST_MAIN(ItemKeysMigrationTest)
#include "item_keys_migration_test.moc"
