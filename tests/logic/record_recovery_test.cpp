// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record recovers by itself: a file that could only be read is written once it may be, a
// version that cannot be taken further is set aside for a new record, a review stamped by a clock
// that ran ahead does not pin its item there, and two copies of the program that write one file
// neither lose each other's answers nor give two lists one number.
//
// A file made read-only stops nobody running as root, so that part runs in a second process of
// this program, which gives up root for the "nobody" user first when it has it (see main).

#include "events/exercise_run.h"
#include "progress/clock.h"
#include "progress/progress_recorder.h"
#include "progress/record.h"
#include "progress/record_keeper.h"
#include "progress/record_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::Record;
using progress::RecordedAnswer;
using progress::WriteOutcome;

namespace {

constexpr uid_t kNobody = 65534;

// A second connection to a record file, as another program would have.
class Peek {
public:
    explicit Peek(const QString &path) : m_name(u"peek-"_s + path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Peek() { QSqlDatabase::removeDatabase(m_name); }
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    bool exec(const QString &sql) const { return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql); }

private:
    QString m_name;
};

RecordedAnswer answerTo(int exercise, int position, AnswerVerdict verdict = AnswerVerdict::Wrong,
                        const QDateTime &at = QDateTime::currentDateTimeUtc())
{
    return {exercise, 0, position, u"szó %1"_s.arg(position), u"typed"_s, verdict, true, at};
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A writer tells its first figures once it has read the record's lists.
bool hasReadTheLists(progress::RecordKeeper &keeper)
{
    QSignalSpy told(&keeper, &progress::RecordKeeper::changed);
    return told.wait(10000);
}

// Opens a list, answers in it, and waits until the answer is written.
void answerInList(progress::RecordKeeper &keeper, const QString &path, const QByteArray &hash, int position)
{
    const int list = keeper.listExercise({path, hash, u"Lista"_s});
    keeper.addAnswer(0, answerTo(list, position));
    QElapsedTimer waited;
    waited.start();
    while (keeper.figures(list, QDate::currentDate()).summary.allRuns.tried < 1 && waited.elapsed() < 10000)
        QTest::qWait(20);
}

QStringList setAside(const QString &folder)
{
    return QDir(folder).entryList({u"progress.sqlite.damaged-*"_s}).filter(QRegularExpression(u"-\\d{8}-\\d{6}$"_s));
}

} // namespace

// Run by the second process, as a user that a file's rights apply to.
class ReadOnlyRecord : public QObject {
    Q_OBJECT
public:
    explicit ReadOnlyRecord(const QString &folder) : m_folder(folder) {}

private Q_SLOTS:
    void init()
    {
        m_path = m_folder + u"/"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u".sqlite"_s;
        {
            Record record(m_path);
            record.addAnswer(0, answerTo(1, 3));
            QCOMPARE(record.lastOutcome(), WriteOutcome::Written);
        }
        QVERIFY(setMode(m_path, 0444));
    }

    // SQLite opens a file it may not write read-only: the record closes that connection, and a
    // later try opens the file read-write once it may.
    void writtenOnceWritable_data()
    {
        QTest::addColumn<bool>("throughWriter");
        QTest::addRow("record") << false;
        QTest::addRow("writer thread") << true;
    }
    void writtenOnceWritable()
    {
        QFETCH(bool, throughWriter);
        if (!throughWriter) {
            Record record(m_path);
            record.addAnswer(0, answerTo(1, 4));
            QCOMPARE(record.lastOutcome(), WriteOutcome::Stopped);
            QVERIFY(!record.isRecording());
            const QString problem = record.takeProblem();
            QVERIFY2(problem.contains(u"can only be read"_s) && problem.contains(u"written when"_s), qPrintable(problem));
            record.mend();
            record.addAnswer(0, answerTo(1, 4));
            QCOMPARE(record.lastOutcome(), WriteOutcome::Stopped);
            QCOMPARE(record.takeProblem(), QString()); // told once while it lasts
            QCOMPARE(record.summary(1).allRuns.tried, 1); // the reads go on

            QVERIFY(setMode(m_path, 0600));
            record.mend();
            record.addAnswer(0, answerTo(1, 4));
            QCOMPARE(record.lastOutcome(), WriteOutcome::Written);
            QVERIFY(record.isRecording());
            QCOMPARE(record.summary(1).allRuns.tried, 2);
            QVERIFY(record.memoryState(1, 4).has_value());
            return;
        }
        std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(m_path);
        const qint64 run = keeper->startRun(1, 0, QDateTime::currentDateTimeUtc());
        keeper->addAnswer(run, answerTo(1, 4));
        QTRY_VERIFY(!keeper->isRecording());
        QVERIFY(keeper->takeProblem().contains(u"can only be read"_s));
        keeper->addAnswer(run, answerTo(1, 5));
        QVERIFY(setMode(m_path, 0600));
        QTRY_COMPARE_WITH_TIMEOUT(keeper->figures(1, QDate::currentDate()).summary.allRuns.tried, 3, 10000);
        keeper->completeRun(run, 2, 1000, QDateTime::currentDateTimeUtc());
        QTRY_COMPARE_WITH_TIMEOUT(keeper->figures(1, QDate::currentDate()).summary.runsCompleted, 1, 5000);
        QVERIFY(keeper->isRecording());
        keeper.reset();
        Peek peek(m_path);
        QCOMPARE(peek.value(u"SELECT count(*) FROM answers WHERE run_id IS NOT NULL"_s).toInt(), 2);
    }

private:
    QString m_folder;
    QString m_path;
};

class RecordRecoveryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup()
    {
        progress::setRecord(nullptr);
        progress::setClock({});
    }

    void readOnlyRecordIsWrittenOnceWritable()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(folder.path()).constData(), kNobody, kNobody) == 0);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {u"--read-only"_s, folder.path()});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    // A version no step leads from is damage: the file is kept aside, whole, and a new one begun.
    void versionThatCannotBeTakenFurtherIsSetAside_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addRow("negative") << QStringList{u"PRAGMA user_version = -1"_s};
        QTest::addRow("most negative") << QStringList{u"PRAGMA user_version = %1"_s.arg(INT_MIN)};
        QTest::addRow("older than its lists") << QStringList{u"PRAGMA user_version = 3"_s};
        QTest::addRow("none, with tables") << QStringList{u"PRAGMA user_version = 0"_s};
        QTest::addRow("current, without memory states")
            << QStringList{u"DROP TABLE memory_states"_s};
    }
    void versionThatCannotBeTakenFurtherIsSetAside()
    {
        QFETCH(QStringList, damage);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"progress.sqlite"_s);
        {
            Record record(path);
            record.addAnswer(0, answerTo(1, 3));
        }
        {
            Peek peek(path);
            for (const QString &sql : damage)
                QVERIFY2(peek.exec(sql), qPrintable(sql));
        }
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();

        Record record(path);
        const QString problem = record.takeProblem();
        QVERIFY2(problem.contains(u"a new record has been started"_s), qPrintable(problem));
        const QStringList aside = setAside(folder.path());
        QCOMPARE(aside.size(), 1);
        QFile kept(folder.filePath(aside.constFirst()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == bytes);
        QVERIFY(record.isRecording());
        QCOMPARE(record.summary(1).allRuns.tried, 0);
        record.addAnswer(0, answerTo(1, 3));
        QCOMPARE(record.lastOutcome(), WriteOutcome::Written);
        QCOMPARE(record.summary(1).allRuns.tried, 1);
        Peek peek(path);
        QCOMPARE(peek.value(u"PRAGMA user_version"_s).toInt(), Record::kSchemaVersion);
    }

    // An item reviewed once with the clock far ahead is scheduled from today's review when the
    // clock is right again; a clock set back a little keeps the history in order.
    void reviewAfterTheClockRanAhead_data()
    {
        QTest::addColumn<qint64>("aheadMs");
        QTest::addColumn<bool>("madeNow");
        const qint64 hour = 3600 * 1000;
        QTest::addRow("an hour") << hour << false;
        QTest::addRow("a day") << 24 * hour << false;
        QTest::addRow("a day and an hour") << 25 * hour << true;
        QTest::addRow("ten years") << 3652 * 24 * hour << true;
    }
    void reviewAfterTheClockRanAhead()
    {
        QFETCH(qint64, aheadMs);
        QFETCH(bool, madeNow);
        progress::MemoryRecord record;
        progress::setRecord(&record);
        progress::startRecordingProgress();
        const QDateTime today = QDateTime::currentDateTimeUtc();
        QDateTime clock = today.addMSecs(aheadMs);
        progress::setClock([&clock] { return clock; });
        const int list = progress::keeper().listExercise({u"/a"_s, "A", u"Állatok"_s});
        {
            events::ExerciseRun ahead(list);
            ahead.start();
            ahead.answer(2, u"kutya"_s, events::Verdict::Right, {}, u"kutya"_s);
            ahead.complete();
        }
        clock = today;
        {
            events::ExerciseRun now(list);
            now.start();
            now.answer(2, u"macska"_s, events::Verdict::Wrong, {}, u"kutya"_s);
            now.complete();
        }
        // A list's entry is known by its text.
        const qint64 kutya = progress::listItemKey(progress::kNoDirection, u"kutya"_s, {});
        const std::optional<progress::fsrs::MemoryState> state = record.memoryState(list, kutya);
        QVERIFY(state);
        QCOMPARE(state->reviews, 2);
        const qint64 reviewedAt = madeNow ? today.toMSecsSinceEpoch() : today.addMSecs(aheadMs).toMSecsSinceEpoch();
        QCOMPARE(state->lastReview, reviewedAt);
        // Missed: due again a day or so after the review, not years on.
        QVERIFY(state->due > reviewedAt);
        QVERIFY2(state->due <= reviewedAt + 2 * progress::fsrs::kDayMs, qPrintable(QString::number(state->due - reviewedAt)));
        // Made again from the answers alone, the states are the same.
        QVERIFY(record.rebuildMemoryStates());
        QCOMPARE(record.memoryState(list, kutya), state);
    }

    // "Forget my progress" in another copy: this copy's answers of a run it forgot are kept without
    // the run, even when a new run has taken its id, and the run is not completed in its place.
    void answerOfARunForgottenElsewhereIsKept_data()
    {
        QTest::addColumn<bool>("newRunTakesItsId");
        QTest::addRow("run gone") << false;
        QTest::addRow("its id taken by a new run") << true;
    }
    void answerOfARunForgottenElsewhereIsKept()
    {
        QFETCH(bool, newRunTakesItsId);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"progress.sqlite"_s);
        Record here(path);
        const QDateTime started = QDateTime::currentDateTimeUtc();
        const qint64 run = here.startRun(1, 0, started);
        QVERIFY(run != 0);
        here.addAnswer(run, answerTo(1, 3));
        {
            Record elsewhere(path);
            QVERIFY(elsewhere.forgetAll());
            if (newRunTakesItsId)
                QCOMPARE(elsewhere.startRun(1, 0, started.addSecs(5)), run);
        }
        here.addAnswer(run, answerTo(1, 4));
        QCOMPARE(here.lastOutcome(), WriteOutcome::Written);
        here.completeRun(run, 1, 1000, started.addSecs(10));
        QCOMPARE(here.lastOutcome(), WriteOutcome::Written);
        QCOMPARE(here.summary(1).allRuns.tried, 1);
        QVERIFY(here.memoryState(1, 4).has_value());
        Peek peek(path);
        QCOMPARE(peek.value(u"SELECT count(*) FROM answers WHERE position = 4 AND run_id IS NULL"_s).toInt(), 1);
        QCOMPARE(peek.value(u"SELECT count(*) FROM runs WHERE completed_at IS NOT NULL"_s).toInt(), 0);
    }

    // A list forgotten in another copy is stored again with this copy's next answer: under its old
    // number when that is free, under a new one when the other copy gave it to a list of its own.
    void listForgottenElsewhereIsStoredAgain_data()
    {
        QTest::addColumn<bool>("otherListMeanwhile");
        QTest::addColumn<QString>("lists");   // number path, as the file holds them at the end
        QTest::addColumn<QString>("answers"); // number:position of every answer, in the order given
        QTest::addRow("number free") << false << u"1000 /a"_s << u"1000:2"_s;
        QTest::addRow("number taken") << true << u"1000 /b, 1001 /a"_s << u"1000:5 1001:2"_s;
    }
    void listForgottenElsewhereIsStoredAgain()
    {
        QFETCH(bool, otherListMeanwhile);
        QFETCH(QString, lists);
        QFETCH(QString, answers);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"progress.sqlite"_s);
        std::unique_ptr<progress::RecordKeeper> here = progress::startRecordWriter(path);
        std::unique_ptr<progress::RecordKeeper> elsewhere = progress::startRecordWriter(path);
        const QDate today = QDate::currentDate();
        const int mine = here->listExercise({u"/a"_s, "A", u"Állatok"_s});
        here->addAnswer(0, answerTo(mine, 1));
        QTRY_COMPARE(here->figures(mine, today).summary.allRuns.tried, 1);

        bool forgotten = false;
        elsewhere->forgetAll(this, [&forgotten](const QString &why) { forgotten = why.isEmpty(); });
        QTRY_VERIFY(forgotten);
        if (otherListMeanwhile) {
            const int theirs = elsewhere->listExercise({u"/b"_s, "B", u"Bútorok"_s});
            elsewhere->addAnswer(0, answerTo(theirs, 5));
            QTRY_COMPARE(elsewhere->figures(theirs, today).summary.allRuns.tried, 1);
        }
        here->addAnswer(0, answerTo(mine, 2));
        QTRY_COMPARE(here->figures(mine, today).summary.allRuns.tried, 1);
        QCOMPARE(here->lists().size(), std::size_t(1));
        QCOMPARE(here->lists().front().path, u"/a"_s);
        QCOMPARE(here->listExercise({u"/a"_s, "A", u"Állatok"_s}), here->lists().front().exercise);
        here.reset();
        elsewhere.reset();

        Peek peek(path);
        QCOMPARE(peek.value(u"SELECT group_concat(exercise || ' ' || path, ', ') FROM"
                            " (SELECT exercise, path FROM lists ORDER BY exercise)"_s).toString(), lists);
        QCOMPARE(peek.value(u"SELECT group_concat(exercise || ':' || position, ' ') FROM"
                            " (SELECT exercise, position FROM answers ORDER BY exercise, id)"_s).toString(), answers);
    }

    // Two copies that read the record before either stored a list: the numbers are taken inside
    // the write, so two lists never share one, and one list in both is one list in the file.
    void twoCopiesNeverShareANumber_data()
    {
        QTest::addColumn<QString>("second"); // the list the second copy opens: "path hash"
        QTest::addColumn<bool>("ownProcess"); // the second copy in a process of its own
        QTest::addColumn<int>("lists");
        QTest::addRow("two lists") << u"/b B"_s << false << 2;
        QTest::addRow("two lists, two processes") << u"/b B"_s << true << 2;
        QTest::addRow("the same list") << u"/a A"_s << false << 1;
        QTest::addRow("the same list moved, two processes") << u"/moved/a A"_s << true << 1;
    }
    void twoCopiesNeverShareANumber()
    {
        QFETCH(QString, second);
        QFETCH(bool, ownProcess);
        QFETCH(int, lists);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"progress.sqlite"_s);
        const QStringList parts = second.split(u' ');
        std::unique_ptr<progress::RecordKeeper> one = progress::startRecordWriter(path);
        QVERIFY(hasReadTheLists(*one));
        if (ownProcess) {
            QProcess two;
            two.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            two.start(QCoreApplication::applicationFilePath(), {u"--copy"_s, path, parts[0], parts[1]});
            QVERIFY(two.waitForReadyRead(20000));
            QCOMPARE(two.readLine().trimmed(), QByteArray("read"));
            two.write("go\n");
            answerInList(*one, u"/a"_s, "A", 1);
            QVERIFY(two.waitForFinished(20000));
            QCOMPARE(two.exitCode(), 0);
        } else {
            std::unique_ptr<progress::RecordKeeper> two = progress::startRecordWriter(path);
            QVERIFY(hasReadTheLists(*two));
            answerInList(*one, u"/a"_s, "A", 1);
            answerInList(*two, parts[0], parts[1].toUtf8(), 2);
        }
        one.reset();

        Peek peek(path);
        QCOMPARE(peek.value(u"SELECT count(*) FROM lists"_s).toInt(), lists);
        // Every answer stands under the list it was given to.
        QCOMPARE(peek.value(u"SELECT count(*) FROM answers a JOIN lists l ON l.exercise = a.exercise"
                            " WHERE a.position = 1 AND CAST(l.hash AS TEXT) = 'A'"_s).toInt(), 1);
        QCOMPARE(peek.value(u"SELECT count(*) FROM answers a JOIN lists l ON l.exercise = a.exercise"
                            " WHERE a.position = 2 AND CAST(l.hash AS TEXT) = '%1'"_s.arg(parts[1])).toInt(), 1);
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == u"--read-only"_s) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return 3;
        ReadOnlyRecord test(arguments.value(2));
        QStringList testArguments{arguments.value(0)};
        return QTest::qExec(&test, testArguments);
    }
    // The second copy of the program: it reads the record, then opens its list when told to.
    if (arguments.value(1) == u"--copy"_s) {
        std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(arguments.value(2));
        if (!hasReadTheLists(*keeper))
            return 1;
        std::puts("read");
        std::fflush(stdout);
        char go[8] = {};
        if (!std::fgets(go, sizeof go, stdin))
            return 1;
        answerInList(*keeper, arguments.value(3), arguments.value(4).toUtf8(), 2);
        return 0;
    }
    RecordRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "record_recovery_test.moc"
