// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner answering in a window while another program holds the record's file: the window
// never waits for it, nothing is said, and every answer is in the file once the lock is gone.
// The record is the learner's file here (in a private data folder), written by its own thread.
#include "test_session.h"

#include "widgets/form.h"
#include "widgets/text_box.h"
#include "progress/record_keeper.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

double drawFor(int position)
{
    return (position - 1 + 0.5) / 23.0;
}

int answersInFile(const QString &path)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"peek"_s);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(u"SELECT count(*) FROM answers"_s) && q.next())
            count = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(u"peek"_s);
    return count;
}

} // namespace

class RecordLockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWhileAnotherProgramHoldsTheFile()
    {
        TestSession session({drawFor(1), drawFor(2), drawFor(4), drawFor(5), drawFor(6), drawFor(7)});
        progress::setRecord(nullptr); // the learner's file, through its writer
        const QString path = progress::defaultRecordPath();
        bool opened = false;
        connect(&progress::keeper(), &progress::RecordKeeper::changed, this, [&opened] { opened = true; });
        QTRY_VERIFY(opened);
        QCOMPARE(answersInFile(path), 0);

        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {u"--hold-lock"_s, path, u"8000"_s});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        shell::shared().aboutShown = true;
        widgets::Form *menu = shell::openWindow(shell::kMenu);
        controlOf<QPushButton>(menu, u"Button1"_s)->click();
        TestSession::settle();
        widgets::Form *window = TestSession::window(shell::kExercise1);
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        auto *box = controlOf<widgets::TextBox>(window, u"Text2"_s);
        qint64 slowestNs = 0;
        for (int k = 0; k < 5; ++k) {
            QTest::keyClicks(box, u"a"_s);
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(box, Qt::Key_Return); // the answer is judged and handed over
            slowestNs = std::max(slowestNs, timer.nsecsElapsed());
            QTest::qWait(200);
        }
        QVERIFY2(slowestNs < 16'000'000, qPrintable(u"%1 ms"_s.arg(slowestNs / 1e6)));
        QCOMPARE(holder.state(), QProcess::Running); // all five answered under the lock

        QVERIFY(holder.waitForFinished(15000));
        QTRY_COMPARE_WITH_TIMEOUT(answersInFile(path), 5, 5000);
        TestSession::settle();
        QCOMPARE(session.messages.count(), 0);
    }
};

int main(int argc, char **argv)
{
    // The learner's data folder of this run only; set before Qt reads it.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--hold-lock") == 0) {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s);
        db.setDatabaseName(QString::fromLocal8Bit(argv[2]));
        QSqlQuery q(db);
        if (!db.open() || !q.exec(u"BEGIN IMMEDIATE"_s))
            return 1;
        std::puts("locked");
        std::fflush(stdout);
        QThread::msleep(QByteArray(argv[3]).toULong());
        q.exec(u"COMMIT"_s);
        return 0;
    }
    RecordLockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "record_lock_test.moc"
