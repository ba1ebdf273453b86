// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One running copy: a second start of the real program hands its file to the copy that runs (this
// test, standing in for it) and ends, on the session bus and on the local socket alike; the running
// copy opens a handed file wherever the learner is.
#include "test_session.h"
#include "wav_bytes.h"

#include "platform/single_copy.h"
#include "program/one_copy.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "wordlists/drill_window.h"
#include "wordlists/list_opening.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kAppId = u"org.pitrenka.Pitrenka"_s;

// A second start as a file manager makes it: the real program, with the file. It runs while this
// process, the running copy, goes on answering from its event loop.
std::unique_ptr<QProcess> secondStart(const QStringList &arguments)
{
    auto second = std::make_unique<QProcess>();
    second->setProcessChannelMode(QProcess::ForwardedChannels);
    second->start(QStringLiteral(PITRENKA_PROGRAM), QStringList{u"-platform"_s, u"offscreen"_s} + arguments);
    return second;
}

bool endedWith(QProcess &process, int code)
{
    return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == code;
}

// A session bus of the test's own, so that no learner's running copy is ever reached.
class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (m_daemon.waitForReadyRead(10000))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QString address;

private:
    QProcess m_daemon;
};

} // namespace

class OneCopyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The local socket first: the bus case leaves this process connected to its bus.
    void secondStartHandsOver_data()
    {
        QTest::addColumn<bool>("onBus");
        QTest::addRow("local socket") << false;
        QTest::addRow("session bus") << true;
    }
    void secondStartHandsOver()
    {
        QFETCH(bool, onBus);
        std::unique_ptr<PrivateBus> bus;
        if (onBus) {
            bus = std::make_unique<PrivateBus>();
            if (bus->address.isEmpty())
                QSKIP("dbus-daemon could not be started here");
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address.toUtf8());
        } else {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        QStringList opened;
        int activated = 0;
        // Opening may take the running copy a while (a message box over a file it cannot read):
        // then the copy that handed the file over must not be kept waiting.
        std::unique_ptr<QProcess> second;
        bool slow = false;
        bool endedWhileOpening = false;
        const auto open = [&](const QString &path) {
            opened << path;
            if (slow) {
                QTest::qWaitFor([&] { return endedWith(*second, 0); }, 8000);
                endedWhileOpening = endedWith(*second, 0);
            }
        };
        const auto role = platform::claimSingleCopy(kAppId, {}, {[&activated] { ++activated; }, open});
        QCOMPARE(role, platform::CopyRole::Running);
        QCOMPARE(platform::singleCopyChannel(), onBus ? u"session bus"_s : u"local socket"_s);

        // A file name with a line break and spaces arrives whole.
        const QTemporaryDir dir;
        const QString list = wav_bytes::writeFile(dir.path(), u"two\nlines word list.csv"_s, "alma,apple\n");
        second = secondStart({list});
        QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{list}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(endedWith(*second, 0), 10000);
        QCOMPARE(activated, 0);

        second = secondStart({});
        QTRY_COMPARE_WITH_TIMEOUT(activated, 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(endedWith(*second, 0), 10000);
        QCOMPARE(opened.size(), 1);

        slow = true;
        const QString missing = dir.filePath(u"never there.csv"_s);
        second = secondStart({missing});
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 20000);
        QVERIFY(endedWhileOpening);
        QCOMPARE(opened.constLast(), missing);
    }

    // The running copy opens a handed file from wherever the learner is; from an exercise the
    // learner is taken to the list as from the menu, and the exercise does not reopen the menu.
    // A file that cannot be read is told over the window the learner is in, which stays.
    void handedFileOpensWhereverTheLearnerIs_data()
    {
        QTest::addColumn<int>("exercise"); // 0: the lesson menu, -1: a list's drill
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("stays"); // the window left open when the file cannot be read
        QTest::addRow("from the lesson menu") << 0 << true << QString();
        QTest::addRow("from Exercise 1") << 1 << true << QString();
        QTest::addRow("from Exercise 5") << 5 << true << QString();
        QTest::addRow("from a drill") << -1 << true << QString();
        QTest::addRow("unreadable, from Exercise 1") << 1 << false << u"p01d1"_s;
        QTest::addRow("unreadable, from a drill") << -1 << false << wordlists::kDrillWindow;
    }
    void handedFileOpensWhereverTheLearnerIs()
    {
        QFETCH(int, exercise);
        QFETCH(bool, readable);
        QFETCH(QString, stays);
        TestSession session;
        shell::shared().aboutShown = 1;
        QVERIFY(shell::openWindow(shell::kMenu));
        const QTemporaryDir dir;
        if (exercise > 0) {
            controlOf<QPushButton>(TestSession::window(shell::kMenu), u"Button%1"_s.arg(exercise))->click();
            TestSession::settle();
        } else if (exercise < 0) {
            program::openHandedFile(wav_bytes::writeFile(dir.path(), u"first.csv"_s, "ház,house\n"));
            TestSession::settle();
            QVERIFY(TestSession::window(wordlists::kDrillWindow));
        }
        const QString list = readable ? wav_bytes::writeFile(dir.path(), u"words.csv"_s, "alma,apple\nkörte,pear\n")
                                      : dir.filePath(u"gone.csv"_s);
        program::openHandedFile(list);
        TestSession::settle();
        QTRY_VERIFY(!wordlists::isReadingList());
        QVERIFY(!shell::shared().switchingFlag);
        if (!readable) {
            QCOMPARE(session.messages.count(), 1);
            QVERIFY(TestSession::window(stays) && TestSession::window(stays)->isVisible());
            return;
        }
        QCOMPARE(TestSession::openWindows(), QStringList{u"hatter"_s}); // the lesson's windows
        widgets::Form *drill = TestSession::window(wordlists::kDrillWindow);
        QVERIFY(drill && drill->isVisible());
        QVERIFY(session.messages.isEmpty());
        QCOMPARE(drill->windowTitle().contains(u"words"_s), true);
    }
};

QTEST_MAIN(OneCopyTest)
#include "one_copy_test.moc"
