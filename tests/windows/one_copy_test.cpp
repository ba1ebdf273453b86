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
        const auto role = platform::claimSingleCopy(kAppId, {}, {[&activated] { ++activated; },
                                                                 [&opened](const QString &path) { opened << path; }});
        QCOMPARE(role, platform::CopyRole::Running);
        QCOMPARE(platform::singleCopyChannel(), onBus ? u"session bus"_s : u"local socket"_s);

        // A file name with a line break and spaces arrives whole.
        const QTemporaryDir dir;
        const QString list = wav_bytes::writeFile(dir.path(), u"two\nlines word list.csv"_s, "alma,apple\n");
        auto second = secondStart({list});
        QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{list}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(endedWith(*second, 0), 10000);
        QCOMPARE(activated, 0);

        second = secondStart({});
        QTRY_COMPARE_WITH_TIMEOUT(activated, 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(endedWith(*second, 0), 10000);
        QCOMPARE(opened.size(), 1);
    }

    // The running copy opens a handed file from wherever the learner is; from an exercise the
    // learner is taken to the list as from the menu, and the exercise does not reopen the menu.
    void handedFileOpensWhereverTheLearnerIs_data()
    {
        QTest::addColumn<int>("exercise"); // 0: the lesson menu
        QTest::addRow("from the lesson menu") << 0;
        QTest::addRow("from Exercise 1") << 1;
        QTest::addRow("from Exercise 5") << 5;
    }
    void handedFileOpensWhereverTheLearnerIs()
    {
        QFETCH(int, exercise);
        TestSession session;
        shell::shared().aboutShown = 1;
        QVERIFY(shell::openWindow(shell::kMenu));
        if (exercise > 0) {
            controlOf<QPushButton>(TestSession::window(shell::kMenu), u"Button%1"_s.arg(exercise))->click();
            TestSession::settle();
        }
        const QTemporaryDir dir;
        const QString list = wav_bytes::writeFile(dir.path(), u"words.csv"_s, "alma,apple\nkörte,pear\n");
        program::openHandedFile(list);
        TestSession::settle();
        QTRY_VERIFY(!wordlists::isReadingList());
        QCOMPARE(TestSession::openWindows(), QStringList{u"hatter"_s}); // the lesson's windows
        widgets::Form *drill = TestSession::window(wordlists::kDrillWindow);
        QVERIFY(drill && drill->isVisible());
        QVERIFY(!shell::shared().switchingFlag);
        QVERIFY(session.messages.isEmpty());
    }
};

QTEST_MAIN(OneCopyTest)
#include "one_copy_test.moc"
