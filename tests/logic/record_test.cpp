// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record: the figures the Progress window shows, read from a small fixture; the
// first schema brought up to date; and the file's faults: damaged, in a folder that cannot exist,
// from a newer version (kept aside whole), killed while writing, written by two copies at once.
#include "progress/record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;
using progress::Accuracy;
using progress::AnswerVerdict;
using progress::Record;

// Lets Accuracy serve as a column type in the data tables below, which QTest::addColumn and QFETCH
// need.
Q_DECLARE_METATYPE(progress::Accuracy)

namespace {

// Every fixture time is counted back from this fixed day, so the daily figures and the day indexes
// checked below do not move with the real clock.
const QDate kToday(2026, 3, 10);

// Gives noon plus the given minutes on the day lying daysAgo before kToday, in local time; at(2,
// 5) is 12:05 two days earlier, so answers within a run are a minute apart and in order.
QDateTime at(int daysAgo, int minute)
{
    return QDateTime(kToday.addDays(-daysAgo), QTime(12, minute));
}

// Builds one answer with a fixed typed text and an item text made from the position, so position 2
// always carries "item 2", the name mostMissed is expected to return; the exercise is 1 unless
// given.
progress::RecordedAnswer answer(int position, AnswerVerdict verdict, bool firstTry, QDateTime when,
                                int exercise = 1)
{
    return {exercise, 0, position, u"item %1"_s.arg(position), u"typed"_s, verdict, firstTry, when};
}

// Exercise 1: two completed runs two days and one day ago, an unfinished run today, and a run
// started and left without an answer; Exercise 2: one run of its own.
void fillFixture(Record &r)
{
    const qint64 a = r.startRun(1, 0, at(2, 0));
    r.addAnswer(a, answer(1, AnswerVerdict::Right, true, at(2, 1)));
    r.addAnswer(a, answer(2, AnswerVerdict::Wrong, true, at(2, 2)));
    // Both wrong answers to position 2 count as misses, though only the first is a first try; with
    // run b's wrong answer, position 2 is missed three times in all.
    r.addAnswer(a, answer(2, AnswerVerdict::Wrong, false, at(2, 3)));
    r.addAnswer(a, answer(2, AnswerVerdict::Right, false, at(2, 4)));
    // A shown answer counts as a miss, so position 3 is missed once and its first try is not
    // right.
    r.addAnswer(a, answer(3, AnswerVerdict::Shown, true, at(2, 5)));
    r.addAnswer(a, answer(3, AnswerVerdict::Right, false, at(2, 6)));
    // Only runs a and b are ever completed, which gives runsCompleted 2 for Exercise 1.
    r.completeRun(a, 2, 360000, at(2, 6));

    const qint64 b = r.startRun(1, 0, at(1, 0));
    r.addAnswer(b, answer(2, AnswerVerdict::Wrong, true, at(1, 1)));
    r.addAnswer(b, answer(2, AnswerVerdict::Right, false, at(1, 2)));
    r.addAnswer(b, answer(4, AnswerVerdict::Right, true, at(1, 3)));
    r.completeRun(b, 1, 180000, at(1, 3));

    // Run c stays open with one right first try; it is the latest run with answers, so lastRun for
    // Exercise 1 reads {1, 1}.
    const qint64 c = r.startRun(1, 0, at(0, 0));
    r.addAnswer(c, answer(5, AnswerVerdict::Right, true, at(0, 1)));
    // This run gets no answer; the expected lastRun and toPractise results pass over it.
    r.startRun(1, 0, at(0, 30));

    // Exercise 2's single wrong answer also falls on today, yet Exercise 1's daily figures leave
    // it out.
    const qint64 d = r.startRun(2, 0, at(0, 40));
    r.addAnswer(d, answer(6, AnswerVerdict::Wrong, true, at(0, 41), 2));
}

// Returns an empty array when the file cannot be opened, so a missing copy fails the comparison.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open is recorded as a test failure through QVERIFY, which returns from this helper
// alone.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A second look at a file, through a connection of its own.
class Peek {
public:
    // Opens the file under the fixed connection name "peek", so only one Peek may exist at a time.
    // A missing file is created empty, which is how two tests build their files by hand.
    explicit Peek(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"peek"_s);
        db.setDatabaseName(path);
        db.open();
    }
    // Drops the connection so the next Peek can reuse the name; where Peek builds a file, a block
    // ends it before a Record opens that file.
    ~Peek() { QSqlDatabase::removeDatabase(u"peek"_s); }
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(u"peek"_s));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    bool exec(const QString &sql) const { return QSqlQuery(QSqlDatabase::database(u"peek"_s)).exec(sql); }
};

// A child copy of this program that writes answers to path, printing the count after each one.
QProcess *startWriter(QObject *parent, const QString &path, int count)
{
    // The parent owns the process, so it is deleted with the test object; the child is this same
    // binary, which main sends to writeAnswers. A count of 0 writes without end.
    auto *child = new QProcess(parent);
    child->start(QCoreApplication::applicationFilePath(), {u"--write-answers"_s, path, QString::number(count)});
    return child;
}

// Runs in the child: exit code 2 means the record could not be opened, 3 that it stopped recording
// after an answer, 0 that all count answers went in.
int writeAnswers(const QString &path, int count)
{
    Record r(path);
    if (!r.isRecording())
        return 2;
    // Each writer starts its own run, so two writers leave two runs.
    const qint64 run = r.startRun(1, 0, QDateTime::currentDateTimeUtc());
    // The position cycles through 1 to 23 (k = 23 gives 1 again); every answer is a wrong first
    // try, so allRuns.tried equals the number written.
    for (int k = 0; count == 0 || k < count; ++k) {
        // Typed text with quotes and a semicolon: it is bound, never part of the statement.
        r.addAnswer(run, {1, 0, k % 23 + 1, u"az autó"_s, u"a'); DROP TABLE answers; --"_s, AnswerVerdict::Wrong,
                          true, QDateTime::currentDateTimeUtc()});
        if (!r.isRecording())
            return 3;
        // The count is printed only after addAnswer returns and recording holds, and the parent
        // takes each number as an answer already written; fflush pushes it through the pipe at
        // once instead of leaving it in stdout's buffer.
        std::printf("%d\n", k + 1);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

class RecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void summaryOfEachExercise_data();
    void summaryOfEachExercise();
    void mostMissedCountsWrongAndShown();
    void dailyAccuracyHasEveryDay();
    void practiseTakesTheLatestRunsWithAnswers_data();
    void practiseTakesTheLatestRunsWithAnswers();
    void forgetAllEmptiesTheRecord();
    void recordSurvivesARestart();
    void firstSchemaIsBroughtUpToDate();
    void damagedFileIsKeptAsideAndAFreshRecordStarts_data();
    void damagedFileIsKeptAsideAndAFreshRecordStarts();
    void folderThatCannotBeMadeMeansNotRecording();
    void newerSchemaIsKeptAsideWhole();
    void killedWriterLosesAtMostTheAnswerBeingWritten();
    void twoWritersAtOnceKeepEveryAnswer();
};

void RecordTest::summaryOfEachExercise_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("runsCompleted");
    QTest::addColumn<Accuracy>("lastRun");
    QTest::addColumn<Accuracy>("allRuns");
    // First tries of Exercise 1: 1 right, 2 wrong, 3 shown; 2 wrong, 4 right; 5 right.
    QTest::addRow("two runs completed, the last unfinished") << 1 << 2 << Accuracy{1, 1} << Accuracy{6, 3};
    // Exercise 2 has one wrong first try in a run never completed: one tried, none right, no run
    // completed.
    QTest::addRow("one unfinished run") << 2 << 0 << Accuracy{1, 0} << Accuracy{1, 0};
    // Exercise 5 has no runs, so every figure is the empty default.
    QTest::addRow("never played") << 5 << 0 << Accuracy{} << Accuracy{};
}

void RecordTest::summaryOfEachExercise()
{
    QFETCH(int, exercise);
    QFETCH(int, runsCompleted);
    QFETCH(Accuracy, lastRun);
    QFETCH(Accuracy, allRuns);
    // Uses MemoryRecord, which takes no path, so these figure tests need no folder.
    progress::MemoryRecord r;
    fillFixture(r);
    const progress::ExerciseSummary s = r.summary(exercise);
    QCOMPARE(s.runsCompleted, runsCompleted);
    QCOMPARE(s.lastRun, lastRun);
    QCOMPARE(s.allRuns, allRuns);
}

void RecordTest::mostMissedCountsWrongAndShown()
{
    progress::MemoryRecord r;
    fillFixture(r);
    const std::vector<progress::MissedItem> expected{{2, u"item 2"_s, 3}, {3, u"item 3"_s, 1}};
    // Every Wrong and Shown answer counts, first try or not: position 2 has 3, position 3 has 1;
    // positions 1, 4 and 5 were only answered right, and Exercise 2's miss stays out.
    QCOMPARE(r.mostMissed(1, 5), expected);
    // The second argument caps the list: with 1, only one entry comes back.
    QCOMPARE(r.mostMissed(1, 1).size(), std::size_t(1));
    QVERIFY(r.mostMissed(5, 5).empty());
}

void RecordTest::dailyAccuracyHasEveryDay()
{
    progress::MemoryRecord r;
    fillFixture(r);
    // Both ends are included: 29 days back to today gives 30 entries, one per day, answered or
    // not.
    const auto days = r.dailyAccuracy(1, kToday.addDays(-29), kToday);
    QCOMPARE(days.size(), std::size_t(30));
    QCOMPARE(days.front().day, kToday.addDays(-29));
    QCOMPARE(days.back().day, kToday);
    // Index 27 is two days ago, run a's three first tries with one right; 28 is run b's two; 29 is
    // today's run c.
    QCOMPARE(days[27].accuracy, (Accuracy{3, 1}));
    QCOMPARE(days[28].accuracy, (Accuracy{2, 1}));
    QCOMPARE(days[29].accuracy, (Accuracy{1, 1}));
    // A day without answers has an empty Accuracy whose ratio() tests false.
    QCOMPARE(days[26].accuracy, Accuracy{});
    QVERIFY(!days[26].accuracy.ratio());
}

void RecordTest::practiseTakesTheLatestRunsWithAnswers_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QList<int>>("positions");
    // The run left without an answer does not count as one of the latest.
    QTest::addRow("last three runs") << 1 << 3 << QList<int>{2, 3};
    QTest::addRow("last two runs") << 1 << 2 << QList<int>{2};
    // Run c alone holds only a right answer, so nothing is left to practise.
    QTest::addRow("last run, all right") << 1 << 1 << QList<int>{};
    QTest::addRow("other exercise") << 2 << 3 << QList<int>{6};
    QTest::addRow("never played") << 4 << 3 << QList<int>{};
}

void RecordTest::practiseTakesTheLatestRunsWithAnswers()
{
    QFETCH(int, exercise);
    QFETCH(int, runs);
    QFETCH(QList<int>, positions);
    progress::MemoryRecord r;
    fillFixture(r);
    // The result is a std::set, so positions come sorted and once each, matching the order of the
    // expected list.
    const std::set<qint64> found = r.toPractise(exercise, runs);
    QCOMPARE(QList<int>(found.begin(), found.end()), positions);
}

void RecordTest::forgetAllEmptiesTheRecord()
{
    progress::MemoryRecord r;
    fillFixture(r);
    QVERIFY(r.forgetAll());
    QCOMPARE(r.summary(1).runsCompleted, 0);
    QCOMPARE(r.summary(1).allRuns, Accuracy{});
    QVERIFY(r.mostMissed(1, 5).empty());
    // Emptying the record does not stop it recording.
    QVERIFY(r.isRecording());
}

void RecordTest::recordSurvivesARestart()
{
    QTemporaryDir dir;
    // The Pitrenka folder does not exist yet; opening the record makes it.
    const QString path = dir.filePath(u"Pitrenka/progress.sqlite"_s);
    {
        // Destroyed at the block's end, so the second Record below opens a file already closed.
        Record r(path);
        QVERIFY(r.isRecording());
        fillFixture(r);
    }
    Record again(path);
    QVERIFY(again.takeProblem().isEmpty());
    QCOMPARE(again.summary(1).allRuns, (Accuracy{6, 3}));
    Peek peek(path);
    // WAL mode is stored in the database file, so a separate connection reading it shows the
    // record set it.
    QCOMPARE(peek.value(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
    QCOMPARE(peek.value(u"PRAGMA user_version"_s).toInt(), Record::kSchemaVersion);
}

void RecordTest::firstSchemaIsBroughtUpToDate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.sqlite"_s);
    {
        Peek v1(path);
        // Builds tables at schema version 1 by hand, with one completed run of Exercise 3 and one
        // answer to position 7, then marks the file user_version 1.
        QVERIFY(v1.exec(u"CREATE TABLE runs (id INTEGER PRIMARY KEY, exercise INTEGER NOT NULL, mode INTEGER NOT "
                        "NULL, started_at INTEGER NOT NULL, completed_at INTEGER, errors INTEGER, duration_ms "
                        "INTEGER)"_s));
        QVERIFY(v1.exec(u"CREATE TABLE answers (id INTEGER PRIMARY KEY, run_id INTEGER REFERENCES runs(id) ON "
                        "DELETE CASCADE, exercise INTEGER NOT NULL, mode INTEGER NOT NULL, position INTEGER NOT "
                        "NULL, item TEXT NOT NULL, typed TEXT NOT NULL, verdict INTEGER NOT NULL, first_try "
                        "INTEGER NOT NULL, answered_at INTEGER NOT NULL, day TEXT NOT NULL)"_s));
        QVERIFY(v1.exec(u"INSERT INTO runs VALUES (1, 3, 0, 0, 1000, 1, 1000)"_s));
        QVERIFY(v1.exec(u"INSERT INTO answers VALUES (1, 1, 3, 0, 7, 'Te tanár vagy.', 'vagyok', 1, 1, 500, "
                        "'2026-03-01')"_s));
        QVERIFY(v1.exec(u"PRAGMA user_version = 1"_s));
    }
    // Opening upgrades the file in place: the old run and answer survive as runsCompleted 1 and
    // one miss at position 7, and sqlite_master ends with six indexes.
    Record r(path);
    QVERIFY(r.isRecording());
    QVERIFY(r.takeProblem().isEmpty());
    QCOMPARE(r.summary(3).runsCompleted, 1);
    const std::vector<progress::MissedItem> missed{{7, u"Te tanár vagy."_s, 1}};
    QCOMPARE(r.mostMissed(3, 5), missed);
    Peek peek(path);
    QCOMPARE(peek.value(u"PRAGMA user_version"_s).toInt(), Record::kSchemaVersion);
    QCOMPARE(peek.value(u"SELECT count(*) FROM sqlite_master WHERE type = 'index'"_s).toInt(), 6);
}

void RecordTest::damagedFileIsKeptAsideAndAFreshRecordStarts_data()
{
    QTest::addColumn<QByteArray>("content");
    // Plain text repeated 200 times: not a database at all.
    QTest::addRow("not a database") << QByteArray("This is not an SQLite file at all.\n").repeated(200);
    // A real header followed by 8192 filler bytes, so the file starts like a database and fails
    // past its header.
    QByteArray header("SQLite format 3");
    header.append('\0');
    QTest::addRow("database header, garbage after it") << header + QByteArray(8192, '\xA5');
}

void RecordTest::damagedFileIsKeptAsideAndAFreshRecordStarts()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.sqlite"_s);
    writeFile(path, content);
    // A stale journal beside the file; it is expected to go aside with the damaged file under the
    // same name plus -wal, so the fresh record does not start beside it.
    writeFile(path + u"-wal"_s, QByteArray("stale journal"));

    Record r(path);
    const QString problem = r.takeProblem();
    QVERIFY2(problem.contains(u"damaged"_s), qPrintable(problem));
    // The problem is handed out once; a second call finds nothing.
    QVERIFY(r.takeProblem().isEmpty());
    QVERIFY(r.isRecording());
    r.addAnswer(r.startRun(1, 0, at(0, 0)), answer(1, AnswerVerdict::Right, true, at(0, 1)));
    QCOMPARE(r.summary(1).allRuns, (Accuracy{1, 1}));

    // Sorted by name, the damaged copy comes before its journal copy, since that name is the same
    // plus -wal.
    const QStringList kept = QDir(dir.path()).entryList({u"progress.sqlite.damaged-*"_s}, QDir::Files, QDir::Name);
    QVERIFY(!kept.isEmpty());
    QCOMPARE(fileBytes(dir.filePath(kept[0])), content);
    QCOMPARE(fileBytes(dir.filePath(kept[0] + u"-wal"_s)), QByteArray("stale journal"));
}

void RecordTest::folderThatCannotBeMadeMeansNotRecording()
{
    // A folder below a plain file cannot be made, not even by root.
    QTemporaryDir dir;
    writeFile(dir.filePath(u"blocker"_s), "a file, not a folder");
    // The path lies below a plain file, so its folders can never be made.
    Record r(dir.filePath(u"blocker/Pitrenka/progress.sqlite"_s));
    QVERIFY(!r.isRecording());
    const QString problem = r.takeProblem();
    QVERIFY2(problem.contains(u"nothing is recorded"_s), qPrintable(problem));
    QVERIFY(r.takeProblem().isEmpty());
    // startRun gives run id 0 while not recording, and an answer to run 0 leaves no trace in the
    // summary.
    QCOMPARE(r.startRun(1, 0, at(0, 0)), qint64(0));
    r.addAnswer(0, answer(1, AnswerVerdict::Right, true, at(0, 1)));
    QCOMPARE(r.summary(1).allRuns, Accuracy{});
    // forgetAll reports false when nothing is recorded, and raises no new problem.
    QVERIFY(!r.forgetAll());
    QVERIFY(r.takeProblem().isEmpty());
}

void RecordTest::newerSchemaIsKeptAsideWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.sqlite"_s);
    {
        Peek newer(path);
        QVERIFY(newer.exec(u"CREATE TABLE future (x)"_s));
        // A user_version of 99 marks the file as made by a newer schema.
        QVERIFY(newer.exec(u"PRAGMA user_version = 99"_s));
    }
    // Taken after the Peek is gone, so the snapshot holds everything written to the file.
    const QByteArray before = fileBytes(path);
    {
        Record r(path);
        const QString problem = r.takeProblem();
        QVERIFY2(problem.contains(u"newer version"_s) && problem.contains(u"a new record has been started"_s),
                 qPrintable(problem));
        // The newer file is set aside and a new record started in its place, which records at
        // once.
        QVERIFY(r.isRecording());
        r.addAnswer(r.startRun(1, 0, at(0, 0)), answer(1, AnswerVerdict::Right, true, at(0, 1)));
        QCOMPARE(r.lastOutcome(), progress::WriteOutcome::Written);
    }
    // The newer file goes aside under the same damaged- naming, one copy, byte for byte as before.
    const QStringList aside = QDir(dir.path()).entryList({u"*.damaged-*"_s});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fileBytes(dir.filePath(aside.constFirst())), before);
}

void RecordTest::killedWriterLosesAtMostTheAnswerBeingWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.sqlite"_s);
    // A count of 0 keeps the child writing until it is killed.
    QProcess *writer = startWriter(this, path, 0);
    int written = 0;
    // Reads counts until 150 are reported or 20 seconds pass without output; each line holds a
    // running total, so the last line read is the count.
    while (written < 150 && writer->waitForReadyRead(20000)) {
        while (writer->canReadLine())
            written = writer->readLine().trimmed().toInt();
    }
    QVERIFY2(written >= 150, qPrintable(QString::fromLocal8Bit(writer->readAllStandardError())));
    ::kill(pid_t(writer->processId()), SIGKILL);
    QVERIFY(writer->waitForFinished(10000));
    // CrashExit confirms the child died from the signal, not by ending on its own.
    QCOMPARE(writer->exitStatus(), QProcess::CrashExit);
    // Lines printed before the kill may still sit unread; reading them leaves written at the last
    // count the child reported.
    while (writer->canReadLine())
        written = writer->readLine().trimmed().toInt();

    Record r(path);
    QVERIFY(r.takeProblem().isEmpty());
    QVERIFY(r.isRecording());
    // Every answer is a wrong first try, so tried counts each stored answer.
    const int kept = r.summary(1).allRuns.tried;
    // Every answer reported as written is there; at most the one being written when killed is more.
    QVERIFY2(kept == written || kept == written + 1, qPrintable(u"%1 written, %2 kept"_s.arg(written).arg(kept)));
    Peek peek(path);
    QCOMPARE(peek.value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
}

void RecordTest::twoWritersAtOnceKeepEveryAnswer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.sqlite"_s);
    constexpr int kEach = 200;
    // Both children start at once on the same new file.
    QProcess *first = startWriter(this, path, kEach);
    QProcess *second = startWriter(this, path, kEach);
    for (QProcess *writer : {first, second}) {
        // Each writer gets up to two minutes; exit code 0 means it never lost recording partway
        // through, which would give 3.
        QVERIFY(writer->waitForFinished(120000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }
    Record r(path);
    // 2 writers times 200 answers gives 400.
    QCOMPARE(r.summary(1).allRuns.tried, 2 * kEach);
    Peek peek(path);
    QCOMPARE(peek.value(u"SELECT count(*) FROM runs"_s).toInt(), 2);
    // The typed text with quotes and a semicolon comes back as one distinct value, stored as text
    // for every answer.
    QCOMPARE(peek.value(u"SELECT count(DISTINCT typed) FROM answers"_s).toInt(), 1);
    QCOMPARE(peek.value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
}

// QCoreApplication comes first, as QProcess and applicationFilePath need it. With exactly three
// arguments and --write-answers first, the binary acts as a writer child and runs no tests.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--write-answers") == 0)
        return writeAnswers(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    RecordTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "record_test.moc"
