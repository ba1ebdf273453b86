// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The random learner on the real X session: every click and key goes through the X server (xdotool)
// and the window manager, with the real message boxes. It runs for two minutes from a seed taken
// from the clock (printed); MONKEY_SEED, MONKEY_ACTIONS and MONKEY_SECONDS replay a run.
#include "desktop_required.h"
#include "monkey.h"
#include "test_session.h"
#include "x11_view.h"

#include "widgets/messages.h"
#include "shell/navigation.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void xdotool(const QStringList &arguments)
{
    QProcess::execute(u"xdotool"_s, arguments);
}

QString keysym(int key, Qt::KeyboardModifiers modifiers)
{
    static const QHash<int, QString> names{
        {Qt::Key_Return, u"Return"_s}, {Qt::Key_Enter, u"KP_Enter"_s}, {Qt::Key_Tab, u"Tab"_s},
        {Qt::Key_Backtab, u"Tab"_s},   {Qt::Key_Escape, u"Escape"_s},  {Qt::Key_Space, u"space"_s},
    };
    QString name = names.value(key);
    if (name.isEmpty())
        name = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(u'a' + (key - Qt::Key_A))) : QString(QChar(key));
    if (modifiers & Qt::ShiftModifier)
        name = u"shift+"_s + name;
    if (modifiers & Qt::AltModifier)
        name = u"alt+"_s + name;
    if (modifiers & Qt::ControlModifier)
        name = u"ctrl+"_s + name;
    return name;
}

class XHands final : public monkey::Hands {
public:
    void click(QWidget *widget) override
    {
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
    }
    void key(QWidget *, int key, Qt::KeyboardModifiers modifiers, const QString &, bool autoRepeat) override
    {
        if (autoRepeat) {
            // A held key: the X server repeats it for as long as it stays down.
            xdotool({u"keydown"_s, keysym(key, modifiers), u"sleep"_s, u"0.7"_s, u"keyup"_s, keysym(key, modifiers)});
            return;
        }
        xdotool({u"key"_s, u"--delay"_s, u"0"_s, keysym(key, modifiers)});
    }
    void burst(QWidget *, const std::vector<std::pair<int, Qt::KeyboardModifiers>> &keys) override
    {
        QStringList arguments{u"key"_s, u"--delay"_s, u"0"_s};
        for (const auto &[key, modifiers] : keys)
            arguments << keysym(key, modifiers);
        xdotool(arguments);
    }
    void type(QWidget *, const QString &text) override
    {
        QString typed;
        for (const QChar c : text)
            typed += c.unicode() < 0x80 ? c : QChar(u' ');
        xdotool({u"type"_s, u"--delay"_s, u"2"_s, u"--"_s, typed});
    }
    void paste(QWidget *, const QString &text) override
    {
        QGuiApplication::clipboard()->setText(text);
        xdotool({u"key"_s, u"ctrl+v"_s});
    }
    void closeBox(QWidget *) override
    {
        // The window manager's close: it closes the active window, as the close box does.
        xdotool({u"key"_s, u"alt+F4"_s});
    }
    void minimise(QWidget *window) override
    {
        xdotool({u"windowminimize"_s, QString::number(x11::nativeId(window->window()))});
    }
    void commit(QWidget *, const QString &) override {} // no input method on the test display
};

// A box that the window manager hides (or never maps) blocks the learner for good. One it has
// just minimised comes back at once, so only a hidden box that stays hidden counts.
QString modalBoxShown()
{
    static QElapsedTimer every;
    static QElapsedTimer hiddenSince;
    if (every.isValid() && every.elapsed() < 500)
        return {};
    every.start();
    QWidget *modal = QApplication::activeModalWidget();
    const bool hidden = modal && modal->isVisible() && modal->windowHandle()
                        && x11::netWmState(modal).contains(u"_NET_WM_STATE_HIDDEN"_s);
    if (!hidden) {
        hiddenSince.invalidate();
        return {};
    }
    if (!hiddenSince.isValid())
        hiddenSince.start();
    else if (hiddenSince.elapsed() > 1500)
        return u"the window manager hides the modal box (for 1.5 seconds)"_s;
    return {};
}

// The working window as the window manager has it: mapped, not iconified, and stacked above the
// background. Asked of the X server at most twice a second (each asks starts xprop); between two
// asks the last answer stands.
QString workingWindowOnScreen(QWidget *working)
{
    static QElapsedTimer every;
    static QString last;
    if (every.isValid() && every.elapsed() < 500)
        return last;
    every.start();
    const QString name = working->objectName();
    // A question the X server did not answer in time (a loaded machine) gives no verdict.
    const QString mapped = x11::mapState(working);
    if (mapped.isEmpty())
        return last;
    last.clear();
    const QString details = u" (X: %1, window %2; Qt: %3, %4)"_s.arg(
        mapped, QString::number(x11::nativeId(working), 16), working->isVisible() ? u"shown"_s : u"hidden"_s,
        working->windowHandle() && working->windowHandle()->isExposed() ? u"exposed"_s : u"not exposed"_s);
    if (mapped != u"IsViewable"_s) {
        last = name + u" is not mapped"_s + details;
    } else if (x11::netWmState(working).contains(u"_NET_WM_STATE_HIDDEN"_s)) {
        last = name + u" is iconified by the window manager"_s + details;
    } else if (widgets::Form *background = shell::WindowRegistry::instance().find(shell::kBackground)) {
        const QList<qulonglong> stacking = x11::stackingOrder();
        const qsizetype above = stacking.indexOf(x11::nativeId(working));
        const qsizetype below = stacking.indexOf(x11::nativeId(background));
        if (above >= 0 && below >= 0 && above < below)
            last = name + u" is under the background"_s + details;
    }
    return last;
}

} // namespace

class MonkeyDesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomLearnerWithRealInput();
};

void MonkeyDesktopTest::randomLearnerWithRealInput()
{
    REQUIRE_DESKTOP(desktop::missingX11());
    TestSession session;
    widgets::setMessages(nullptr);

    monkey::Options options;
    options.seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                       ? qEnvironmentVariable("MONKEY_SEED").toULongLong()
                       : quint64(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007ULL;
    options.actions = qEnvironmentVariableIsSet("MONKEY_ACTIONS") ? qEnvironmentVariableIntValue("MONKEY_ACTIONS") : 100000;
    options.maxMilliseconds =
        1000 * (qEnvironmentVariableIsSet("MONKEY_SECONDS") ? qEnvironmentVariableIntValue("MONKEY_SECONDS") : 120);
    options.maxPaste = 100000;
    options.replayCommand = u"MONKEY_SEED=%1 MONKEY_ACTIONS=%2 "_s + QCoreApplication::applicationFilePath()
                            + u" (in an Xvfb + openbox session: see scripts/setup.sh start_x_session)"_s;
    options.extraCheck = &modalBoxShown;
    options.onScreenCheck = &workingWindowOnScreen;
    monkey::SeededDraw draw(options.seed);
    platform::setDraw(&draw);

    XHands hands;
    monkey::Monkey learner(options, hands);
    monkey::Monkey::printReplay(options, options.actions);
    QVERIFY(shell::openWindow(shell::kMenu));
    const QString failure = learner.run();
    std::fprintf(stderr, "monkey: %d actions on the desktop\n", learner.actionsDone());
    platform::setDraw(&session.draw);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

int main(int argc, char **argv)
{
    monkey::allowLongRuns();
    monkey::CountingApplication app(argc, argv);
    MonkeyDesktopTest test;
    return desktop::exitCode(QTest::qExec(&test, argc, argv));
}

#include "monkey_desktop_test.moc"
