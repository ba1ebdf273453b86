// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random learner: clicks, keys, pastes, jumps and closes on the real windows and real
// message boxes, checking after every step that the program is still sound and reachable.
// The hands that deliver the input differ: synthetic window-system events offscreen, real X input
// on the desktop.
#pragma once

#include "platform/draw.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace monkey {

// How input reaches the program. window is always a visible top-level window.
class Hands {
public:
    virtual ~Hands() = default;
    virtual void click(QWidget *widget) = 0;
    // One press and release; autoRepeat sends the press as a held key's repeat.
    virtual void key(QWidget *window, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                     bool autoRepeat = false) = 0;
    // Several presses in one burst, without the event loop running between them.
    virtual void burst(QWidget *window, const std::vector<std::pair<int, Qt::KeyboardModifiers>> &keys) = 0;
    virtual void type(QWidget *window, const QString &text) = 0;
    virtual void paste(QWidget *window, const QString &text) = 0;
    virtual void closeBox(QWidget *window) = 0;
    // The window manager minimises the window (a key or title-bar action of its own).
    virtual void minimise(QWidget *window) = 0;
    // A character committed by an input method (a dead key, a compose sequence).
    virtual void commit(QWidget *window, const QString &text) = 0;
};

// Longer runs than CI's (MONKEY_SECONDS, MONKEY_ACTIONS) outlast QtTest's five-minute watchdog,
// which would end them as a crash; called before the tests start, it gives them an hour unless
// QTEST_FUNCTION_TIMEOUT says otherwise.
void allowLongRuns();

// The application object of the monkey's test programs: counts the exceptions that reach the event
// loop instead of printing them, so that each one fails the run.
class CountingApplication : public QApplication {
public:
    CountingApplication(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *receiver, QEvent *event) override;
    int escaped = 0;
    QString lastEscape;
};

// A draw from the monkey's seed; now and then the very ends of [0, 1).
class SeededDraw final : public platform::Draw {
public:
    explicit SeededDraw(quint64 seed) : m_random(seed) {}
    double next() override;

private:
    std::mt19937_64 m_random;
};

struct Options {
    quint64 seed = 1;
    int actions = 1000;
    int maxPaste = 1 << 20;     // characters
    int largePastePercent = 2;  // of the pastes
    int closeBoxPercent = 2;
    int maxMilliseconds = 0;    // ends the run early when set
    QString replayCommand;      // printed on failure, with %1 for the seed and %2 for the actions
    std::function<QString()> extraCheck; // what only these hands can see; empty when sound
    // Whether the working window is where the learner can see and reach it, as only these hands can
    // tell (the window manager's stacking on the desktop); empty when it is.
    std::function<QString(QWidget *working)> onScreenCheck;
    QStringList wordLists; // files the learner opens now and then from the lesson menu
};

class Monkey {
public:
    Monkey(Options options, Hands &hands);
    ~Monkey();

    // Runs the actions from the event loop (so that they go on inside message boxes' own loops)
    // and returns once all have run or a check failed. Empty on success, else what failed.
    QString run();

    int actionsDone() const { return m_done; }
    static void printReplay(const Options &options, int actions);

private:
    void tick();
    void act();
    QString check();
    QString checkOnScreen(QWidget *working);
    QString checkNamed();
    void fail(const QString &why);
    void unwind();

    QWidget *targetWindow();
    QWidget *randomControl(QWidget *window);
    QString randomText(int length);
    QString expectedAnswer(QWidget *window);
    QChar randomAccessKey(QWidget *window);
    int pick(int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(m_random)); }
    bool chance(int percent) { return pick(100) < percent; }

    Options m_options;
    Hands &m_hands;
    std::mt19937_64 m_random;
    int m_done = 0;
    int m_baseLoopLevel = 0;
    bool m_stopping = false;
    QString m_failure;
    QString m_lastAction;
    QPointer<QWidget> m_lastTarget;
    int m_restarts = 0;
    QElapsedTimer m_unseenSince;
    QElapsedTimer m_overHiddenSince;
    QElapsedTimer m_clock;
    QElapsedTimer m_endingSince;
    QElapsedTimer m_noWorkingSince; // no working window shown, and the program not ending
    QElapsedTimer m_offScreenSince;
    QElapsedTimer m_unnamedSince;
    int m_endedSeen = 0;

    struct Run {
        QString lastShown;
        qsizetype transcriptLength = 0;
        std::set<QString> asked;
    };
    std::map<QWidget *, std::pair<QPointer<QWidget>, Run>> m_runs;
};

} // namespace monkey
