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
