// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The random learner on the offscreen platform, with real message boxes: a few fixed seeds and
// one from the clock each run. MONKEY_SEED and MONKEY_ACTIONS replay a single run.
#include "monkey.h"
#include "offscreen_hands.h"
#include "test_session.h"

#include "widgets/messages.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define PITRENKA_HAS_SANITIZER_CALLBACK 1
#endif

using namespace Qt::StringLiterals;

namespace {

monkey::Options g_current;
const monkey::Monkey *g_running = nullptr;

#ifdef PITRENKA_HAS_SANITIZER_CALLBACK
// A sanitizer report ends the process: say first which run it was and how to replay it.
void onSanitizerDeath()
{
    if (g_running)
        monkey::Monkey::printReplay(g_current, g_running->actionsDone());
}
#endif

// The word lists the learner opens: a bilingual KVTML with lessons and a gap, a CSV, and one
// of Debian's monolingual lists where it is installed.
QStringList writeWordLists(const QTemporaryDir &dir)
{
    const QString kvtml = uR"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><information><title>Monkey words</title></information>
<identifiers><identifier id="0"><name>English</name><locale>en</locale></identifier>
<identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier></identifiers>
<entries>
<entry id="0"><translation id="0"><text>dog</text></translation><translation id="1"><text>kutya</text></translation></entry>
<entry id="1"><translation id="0"><text>bathroom</text></translation><translation id="1"><text>fürdőszoba</text></translation></entry>
<entry id="2"><translation id="0"><text>The house is big.</text></translation><translation id="1"><text>[A ház] nagy.</text></translation></entry>
<entry id="3"><translation id="0"><text>this; that</text></translation><translation id="1"><text>ez, az</text></translation></entry>
</entries>
<lessons><container><name>One</name><entry id="0"/><entry id="2"/></container></lessons></kvtml>
)"_s;
    QStringList paths;
    const auto write = [&](const QString &name, const QString &text) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0)
            paths << file.fileName();
    };
    write(u"monkey.kvtml"_s, kvtml);
    write(u"monkey.csv"_s, u"szó,word,note\n\"hős, bátor\",hero\nöt,five\n"_s);
    // One of Debian's lists, as its packagers wrote it; a copy, since the learner may edit and save
    // whatever list is open, and the tests run as root.
    const QString copied = dir.filePath(u"fruits.kvtml"_s);
    if (QFile::copy(u"/usr/share/apps/kvtml/hu/fruits.kvtml"_s, copied)) {
        QFile::setPermissions(copied, QFile::ReadOwner | QFile::WriteOwner);
        paths << copied;
    }
    return paths;
}

constexpr int kActionsPerFixedSeed = 10000;
constexpr int kActionsForClockSeed = 12000;

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomLearner_data();
    void randomLearner();
};

void MonkeyTest::randomLearner_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    if (qEnvironmentVariableIsSet("MONKEY_SEED")) {
        const int actions = qEnvironmentVariableIsSet("MONKEY_ACTIONS") ? qEnvironmentVariableIntValue("MONKEY_ACTIONS")
                                                                        : kActionsPerFixedSeed;
        QTest::newRow("replay") << qEnvironmentVariable("MONKEY_SEED").toULongLong() << actions;
        return;
    }
    for (quint64 seed : {1, 2, 3, 4})
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed << kActionsPerFixedSeed;
    const auto clock = quint64(std::chrono::system_clock::now().time_since_epoch().count());
    QTest::newRow("seed from the clock") << clock % 1000000007ULL << kActionsForClockSeed;
}

void MonkeyTest::randomLearner()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);

    TestSession session;
    widgets::setMessages(nullptr); // the real boxes, with their own event loops
    monkey::SeededDraw draw(seed);
    platform::setDraw(&draw);

    monkey::Options options;
    options.seed = seed;
    options.actions = actions;
    const QTemporaryDir lists;
    options.wordLists = writeWordLists(lists);
    options.replayCommand = u"QT_QPA_PLATFORM=offscreen MONKEY_SEED=%1 MONKEY_ACTIONS=%2 "_s
                            + QCoreApplication::applicationFilePath();
    OffscreenHands hands;
    monkey::Monkey learner(options, hands);
    g_current = options;
    g_running = &learner;
    monkey::Monkey::printReplay(options, actions);

    QVERIFY(shell::openWindow(shell::kMenu));
    QElapsedTimer clock;
    clock.start();
    const QString failure = learner.run();
    // Printed directly: the test log stops repeating the platform's warnings, and with them messages.
    std::fprintf(stderr, "monkey: %d actions in %lld ms\n", learner.actionsDone(), static_cast<long long>(clock.elapsed()));
    g_running = nullptr;
    platform::setDraw(&session.draw);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

int main(int argc, char **argv)
{
#ifdef PITRENKA_HAS_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(onSanitizerDeath);
#endif
    monkey::allowLongRuns();
    monkey::CountingApplication app(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
