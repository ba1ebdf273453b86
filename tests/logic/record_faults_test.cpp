// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record under what a real machine does to it: another program holding the file,
// a damaged page, a full disk, a wide umask, a change of time zone, and a sound server that
// stops answering while the program quits. Where another process is needed, this program starts
// itself again as that process (see main).

#include "progress/record.h"
#include "progress/record_writer.h"
#include "speech/espeak_speech.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::RecordedAnswer;
using progress::WriteOutcome;

namespace {

RecordedAnswer answerAt(const QDateTime &at, const QString &typed = u"a"_s)
{
    return {1, 0, 3, u"az orvos"_s, typed, AnswerVerdict::Wrong, true, at};
}

// This program again, as another process doing one thing to the record.
class Child {
public:
    explicit Child(const QStringList &arguments, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList{u"--child"_s} + arguments);
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Waits for the child to say it has done its part (a line on its output).
    QByteArray line(int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < timeoutMs)
            m_process.waitForReadyRead(100);
        return m_process.readLine().trimmed();
    }
    bool finished(int timeoutMs) { return m_process.waitForFinished(timeoutMs); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

mode_t modeOf(const QString &path)
{
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? (s.st_mode & 0777) : 0;
}

QString quickCheck(const QString &path)
{
    const QString name = u"quick-check"_s;
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(u"PRAGMA quick_check"_s) && q.next())
                result = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace

class RecordFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }

    // A write that meets another program's lock waits its turn: recording goes on, nothing is told.
    void busyWriteIsTriedAgainNotStopped()
    {
        const QString path = m_dir.filePath(u"busy.sqlite"_s);
        progress::Record record(path);
        record.setBusyWait(100);
        QVERIFY(record.isRecording());
        Child holder({u"hold-lock"_s, path, u"1500"_s});
        QCOMPARE(holder.line(), QByteArray("locked"));

        record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc()));
        QCOMPARE(record.lastOutcome(), WriteOutcome::Busy);
        QVERIFY(record.isRecording());
        QCOMPARE(record.takeProblem(), QString());

        QVERIFY(holder.finished(5000));
        record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc()));
        QCOMPARE(record.lastOutcome(), WriteOutcome::Written);
        QCOMPARE(record.summary(1).allRuns.tried, 1);
    }

    // A lock held while the record opens neither waits nor stops recording when the file is current.
    void lockAtOpenDoesNotStopRecording()
    {
        const QString path = m_dir.filePath(u"open.sqlite"_s);
        { progress::Record create(path); }
        Child holder({u"hold-lock"_s, path, u"3000"_s});
        QCOMPARE(holder.line(), QByteArray("locked"));
        QElapsedTimer timer;
        timer.start();
        progress::Record record(path);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(record.isRecording());
        QCOMPARE(record.takeProblem(), QString());
        QCOMPARE(record.summary(1).allRuns.tried, 0);
    }

    // Damage inside a table is found when the record opens; the file is kept byte for byte.
    void damagedPageIsSetAsideAtTheNextStart()
    {
        const QString path = m_dir.filePath(u"damaged.sqlite"_s);
        {
            progress::Record record(path);
            const QString marker = u"MARKER-"_s.repeated(20);
            for (int k = 0; k < 400; ++k)
                record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc(), marker));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
        // A leaf page of the answers table: page type 13 and the typed text in it.
        qsizetype leaf = -1;
        for (qsizetype page = pageSize; page + pageSize <= bytes.size() && leaf < 0; page += pageSize) {
            if (bytes[page] == 13 && bytes.mid(page, pageSize).contains("MARKER-MARKER"))
                leaf = page;
        }
        QVERIFY(leaf > 0);
        for (qsizetype k = leaf; k < leaf + 64; ++k)
            bytes[k] = char(0xA5);
        file.seek(0);
        file.write(bytes);
        file.close();

        progress::Record record(path);
        const QString problem = record.takeProblem();
        QVERIFY2(problem.contains(u"a new record has been started"_s), qPrintable(problem));
        // The file itself, not its journal files kept beside it.
        const QStringList aside = QDir(m_dir.path())
                                      .entryList({u"damaged.sqlite.damaged-*"_s})
                                      .filter(QRegularExpression(u"-\\d{8}-\\d{6}$"_s));
        QCOMPARE(aside.size(), 1);
        QFile kept(m_dir.filePath(aside.constFirst()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == bytes);
        QVERIFY(record.isRecording());
        record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc()));
        QCOMPARE(record.lastOutcome(), WriteOutcome::Written);
        QCOMPARE(quickCheck(path), u"ok"_s);
    }

    // A full disk is told once, with its reason, and recording resumes when there is room again.
    void fullDiskIsToldOnceAndRecordingResumes()
    {
        progress::Record record(m_dir.filePath(u"full.sqlite"_s));
        record.limitToCurrentSize(true);
        const QString longText = u"x"_s.repeated(900);
        for (int k = 0; k < 50 && record.lastOutcome() != WriteOutcome::Stopped; ++k)
            record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc(), longText));
        QCOMPARE(record.lastOutcome(), WriteOutcome::Stopped);
        QVERIFY(!record.isRecording());
        const QString problem = record.takeProblem();
        QVERIFY2(problem.contains(u"the disk is full"_s), qPrintable(problem));
        QVERIFY(!problem.contains(u"()"_s));
        QVERIFY(!problem.contains(u"started"_s));

        record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc(), longText));
        QCOMPARE(record.lastOutcome(), WriteOutcome::Stopped);
        QCOMPARE(record.takeProblem(), QString()); // the same problem, not told again

        record.limitToCurrentSize(false);
        record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc()));
        QCOMPARE(record.lastOutcome(), WriteOutcome::Written);
        QVERIFY(record.isRecording());
        QCOMPARE(record.takeProblem(), QString());

        // Full again later: a new problem, told again.
        record.limitToCurrentSize(true);
        for (int k = 0; k < 50 && record.lastOutcome() != WriteOutcome::Stopped; ++k)
            record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc(), longText));
        QVERIFY(record.takeProblem().contains(u"the disk is full"_s));
    }

    // A pipe where the record belongs is not opened: opening it would wait for a writer for ever.
    void pipeAtTheRecordsPathIsRefusedAtOnce()
    {
        const QString path = m_dir.filePath(u"pipe.sqlite"_s);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QElapsedTimer timer;
        timer.start();
        progress::Record record(path);
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(!record.isRecording());
        QVERIFY(record.takeProblem().contains(u"not a file"_s));
    }

    // Through the writer, the GUI thread only hands answers over, however long the lock is held.
    void writerKeepsEveryAnswerThroughALock()
    {
        const QString path = m_dir.filePath(u"writer.sqlite"_s);
        std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(path);
        QTRY_VERIFY(keeper->isRecording());
        Child holder({u"hold-lock"_s, path, u"8000"_s});
        QCOMPARE(holder.line(), QByteArray("locked"));

        const qint64 run = keeper->startRun(1, 0, QDateTime::currentDateTimeUtc());
        qint64 worstNs = 0;
        for (int k = 0; k < 5; ++k) {
            QElapsedTimer timer;
            timer.start();
            keeper->addAnswer(run, answerAt(QDateTime::currentDateTimeUtc()));
            worstNs = std::max(worstNs, timer.nsecsElapsed());
            QTest::qWait(300);
        }
        QVERIFY2(worstNs < 16'000'000, qPrintable(QString::number(worstNs / 1e6)));
        QString why;
        bool forgetDone = false;
        keeper->forgetAll(this, [&](const QString &reason) {
            why = reason;
            forgetDone = true;
        });
        QTRY_VERIFY(forgetDone);
        QVERIFY2(why.contains(u"another program"_s), qPrintable(why));

        QVERIFY(holder.finished(12000));
        const QDate today = QDate::currentDate();
        QTRY_COMPARE_WITH_TIMEOUT(keeper->figures(1, today).summary.allRuns.tried, 5, 5000);
        QCOMPARE(keeper->takeProblem(), QString());
        QVERIFY(keeper->isRecording());
    }

    // Under umask 022 the folders made for the record and its files are the learner's alone.
    void recordIsPrivateWhateverTheUmask()
    {
        const mode_t old = ::umask(022);
        const QString shared = m_dir.filePath(u"shared"_s);
        QVERIFY(QDir().mkpath(shared));
        QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);
        const QString path = shared + u"/Pitrenka/data/progress.sqlite"_s;
        {
            progress::Record record(path);
            record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc()));
            QCOMPARE(record.lastOutcome(), WriteOutcome::Written);
            QCOMPARE(modeOf(shared), mode_t(0755)); // set by the learner, left as it is
            QCOMPARE(modeOf(shared + u"/Pitrenka"_s), mode_t(0700));
            QCOMPARE(modeOf(shared + u"/Pitrenka/data"_s), mode_t(0700));
            for (const QString &file : {path, path + u"-wal"_s, path + u"-shm"_s}) {
                QVERIFY2(QFileInfo::exists(file), qPrintable(file));
                QCOMPARE(modeOf(file), mode_t(0600));
            }
        }
        ::umask(old);
    }

    // Days are those of the zone the chart is read in, whatever zone the answer was given in.
    void timeZoneChangeKeepsTodaysAnswers_data()
    {
        QTest::addColumn<QString>("writtenIn");
        QTest::addColumn<QString>("readIn");
        QTest::addRow("east to west") << u"Pacific/Kiritimati"_s << u"Pacific/Pago_Pago"_s;
        QTest::addRow("west to east") << u"Pacific/Pago_Pago"_s << u"Pacific/Kiritimati"_s;
    }
    void timeZoneChangeKeepsTodaysAnswers()
    {
        QFETCH(QString, writtenIn);
        QFETCH(QString, readIn);
        const QString path = m_dir.filePath(u"zones-%1.sqlite"_s.arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TZ"_s, writtenIn);
        Child writer({u"answer-now"_s, path}, env);
        QVERIFY(writer.finished(10000));
        env.insert(u"TZ"_s, readIn);
        Child reader({u"chart"_s, path}, env);
        // The chart's total of the last 30 days and its last day's count.
        QCOMPARE(reader.line(), QByteArray("1 1"));
    }

    // An answer dated after today (a clock that ran ahead) counts, on the chart's last day.
    void answerFromTheFutureShowsOnTheLastDay()
    {
        progress::Record record(m_dir.filePath(u"ahead.sqlite"_s));
        record.addAnswer(0, answerAt(QDateTime::currentDateTimeUtc().addDays(3)));
        const QDate today = QDate::currentDate();
        const auto days = record.dailyAccuracy(1, today.addDays(-29), today);
        QCOMPARE(days.back().accuracy.tried, 1);
        QCOMPARE(record.summary(1).allRuns.tried, 1);
    }

    // A sound server that accepts and never answers does not keep the program from ending.
    void quittingWithAMuteSoundServerTakesUnderASecond()
    {
        // Listening and never accepting: the client's connection goes through, and no answer comes.
        const QString socket = m_dir.filePath(u"mute-pulse"_s);
        const int mute = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(socket).constData(), sizeof address.sun_path);
        QVERIFY(::bind(mute, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(::listen(mute, 8) == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"PULSE_SERVER"_s, u"unix:"_s + socket);
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s); // the stuck worker is left, on purpose
        Child speaker({u"speak-and-quit"_s}, env);
        QElapsedTimer toQuit;
        while (!speaker.process().canReadLine() && speaker.process().state() == QProcess::Running)
            QTest::qWait(20);
        QCOMPARE(speaker.line(), QByteArray("quitting"));
        toQuit.start();
        while (speaker.process().state() == QProcess::Running && toQuit.elapsed() < 3000)
            QTest::qWait(10);
        ::close(mute);
        QVERIFY2(toQuit.elapsed() < 1000, qPrintable(QString::number(toQuit.elapsed())));
    }

private:
    QTemporaryDir m_dir;
};

namespace {

// The other process's parts. Each says on its output when it has done what it came to do.
int runChild(const QStringList &arguments)
{
    const QString what = arguments.value(0);
    const QString path = arguments.value(1);
    if (what == u"hold-lock"_s) {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(u"BEGIN IMMEDIATE"_s))
            return 1;
        std::puts("locked");
        std::fflush(stdout);
        QThread::msleep(arguments.value(2).toULong());
        q.exec(u"COMMIT"_s);
        return 0;
    }
    if (what == u"answer-now"_s) {
        progress::Record record(path);
        record.addAnswer(0, {1, 0, 3, u"az orvos"_s, u"az"_s, AnswerVerdict::Right, true,
                             QDateTime::currentDateTimeUtc()});
        return record.lastOutcome() == WriteOutcome::Written ? 0 : 1;
    }
    if (what == u"chart"_s) {
        progress::Record record(path);
        const QDate today = QDate::currentDate();
        int total = 0;
        const auto days = record.dailyAccuracy(1, today.addDays(-29), today);
        for (const auto &day : days)
            total += day.accuracy.tried;
        std::printf("%d %d\n", total, days.back().accuracy.tried);
        return 0;
    }
    if (what == u"speak-and-quit"_s) {
        {
            speech::EspeakSpeech voice;
            voice.say(u"alma"_s, speech::SpeechRate::Normal);
            QTest::qWait(500); // the worker is now inside the sound server's client
            std::puts("quitting");
            std::fflush(stdout);
        }
        return 0;
    }
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == u"--child"_s)
        return runChild(arguments.mid(2));
    RecordFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "record_faults_test.moc"
