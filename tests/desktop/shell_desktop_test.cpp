// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's windows and Exercise 1 as the window manager sees them: the splash, the lesson menu
// and Exercise 1 come up centred and topmost, the background maximised, the splash cannot be
// closed by the learner, and Exercise 1's OnTop item changes nothing but the stacking state.
#include "test_session.h"
#include "desktop_required.h"
#include "x11_view.h"

#include "widgets/form.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kAbove = u"_NET_WM_STATE_ABOVE"_s;

bool framed(const QWidget *w)
{
    return w && x11::frameGeometry(w).size() != w->size();
}

bool centredOnScreen(const QWidget *w)
{
    const QRect screen = x11::screenGeometry();
    const QRect frame = x11::frameGeometry(w);
    return qAbs(frame.left() - (screen.width() - frame.width()) / 2) <= 1
           && qAbs(frame.top() - (screen.height() - frame.height()) / 2) <= 1;
}

bool above(const QWidget *w)
{
    return x11::netWmState(w).contains(kAbove);
}

QString describe(const QWidget *w)
{
    const QRect frame = x11::frameGeometry(w);
    const QRect screen = x11::screenGeometry();
    return u"%1: frame %2,%3 %4x%5 on %6x%7, state [%8]"_s.arg(w->objectName())
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.width())
        .arg(frame.height())
        .arg(screen.width())
        .arg(screen.height())
        .arg(x11::netWmState(w).join(u", "_s));
}

// Centred and topmost, once the window manager has framed and placed the window.
bool centredAndTopmost(const QWidget *w)
{
    return x11::waitFor([w] { return framed(w); }) && x11::waitFor([w] { return centredOnScreen(w) && above(w); });
}

// The lesson menu as the learner finds it once the splash has gone.
widgets::Form *openMenuAfterSplash()
{
    shell::shared().aboutShown = true;
    return shell::openWindow(shell::kMenu);
}

// Exercise 1 as the learner opens it: the menu's "&1" button.
widgets::Form *openExercise1FromMenu()
{
    widgets::Form *menu = openMenuAfterSplash();
    if (!menu || !x11::waitFor([menu] { return framed(menu); }))
        return nullptr;
    auto *button = controlOf<QPushButton>(menu, u"Button1"_s);
    if (!button)
        return nullptr;
    button->click();
    TestSession::settle();
    return TestSession::window(shell::kExercise1);
}

} // namespace

class ShellDesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        REQUIRE_DESKTOP(desktop::missingX11());
    }

    void splashThenMenuAndBackground()
    {
        TestSession session;
        QPointer<widgets::Form> splash = shell::openWindow(shell::kAbout);
        QVERIFY(splash);
        // The splash timer is held while the window manager is questioned and the close request is
        // sent, so that only the close request can take the splash away; it runs again below.
        auto *splashTimer = controlOf<QTimer>(splash, u"Timer1"_s);
        QVERIFY(splashTimer && splashTimer->isActive());
        splashTimer->stop();

        QVERIFY2(centredAndTopmost(splash), qPrintable(describe(splash)));
        const QList<qulonglong> hints = x11::motifHints(splash);
        QVERIFY(hints.size() >= 2);
        QVERIFY(hints[0] & 1);           // functions given
        QVERIFY(!(hints[1] & (1 | 32))); // neither "all" nor "close"

        // openbox keeps its close action whatever the hints say: the request that alt+F4 sends
        // reaches the splash, which turns it down.
        const x11::CloseRequests closeRequests(splash);
        splash->activateWindow();
        QVERIFY(x11::waitFor([&] { return QApplication::activeWindow() == splash; }));
        x11::pressKey(u"alt+F4"_s);
        QVERIFY2(x11::waitFor([&] { return closeRequests.count() > 0; }), "no close request came from alt+F4");
        TestSession::settle();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(TestSession::window(shell::kAbout), splash.data());
        QVERIFY(!shell::shared().aboutShown);
        QCOMPARE(TestSession::openWindows(), QStringList{u"sobre"_s});

        splashTimer->start();
        QTRY_VERIFY_WITH_TIMEOUT(!TestSession::window(shell::kAbout), 3000);
        QCOMPARE(TestSession::openWindows(), (QStringList{u"alap"_s, u"hatter"_s}));

        widgets::Form *menu = TestSession::window(shell::kMenu);
        QVERIFY2(centredAndTopmost(menu), qPrintable(describe(menu)));

        widgets::Form *background = TestSession::window(shell::kBackground);
        const QRect area = x11::workArea();
        QVERIFY(area.isValid());
        QVERIFY2(x11::waitFor([&] { return x11::frameGeometry(background) == area; }), qPrintable(describe(background)));
        const QStringList state = x11::netWmState(background);
        QVERIFY2(state.contains(u"_NET_WM_STATE_MAXIMIZED_VERT"_s) && state.contains(u"_NET_WM_STATE_MAXIMIZED_HORZ"_s),
                 qPrintable(state.join(u", "_s)));
        QVERIFY(!state.contains(kAbove));
    }

    void exercise1OnTopFlipsOnlyTheStackingState()
    {
        TestSession session;
        QPointer<widgets::Form> exercise = openExercise1FromMenu();
        QVERIFY(exercise);
        QVERIFY(!TestSession::window(shell::kMenu));
        QVERIFY2(centredAndTopmost(exercise), qPrintable(describe(exercise)));
        auto *onTop = controlOf<QAction>(exercise, u"mnuOntop"_s);
        QVERIFY(onTop && onTop->isChecked());
        QTest::qWait(300); // let any late move by the window manager land before the frame is taken
        const QRect frame = x11::frameGeometry(exercise);
        const WId native = exercise->winId();

        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY2(x11::waitFor([&] { return !above(exercise); }), qPrintable(describe(exercise)));
        QTest::qWait(200);
        QCOMPARE(x11::frameGeometry(exercise), frame);

        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY2(x11::waitFor([&] { return above(exercise); }), qPrintable(describe(exercise)));
        QTest::qWait(200);
        QCOMPARE(x11::frameGeometry(exercise), frame);
        QCOMPARE(exercise->winId(), native);
        QVERIFY(exercise->isVisible());
    }

    void menuReopenedByCloseIsCentredAndTopmost()
    {
        TestSession session;
        QPointer<widgets::Form> exercise = openExercise1FromMenu();
        QVERIFY(exercise);
        QVERIFY(x11::waitFor([&] { return framed(exercise); }));
        // The learner turns the exercise's topmost state off first: the menu must not inherit it.
        auto *onTop = controlOf<QAction>(exercise, u"mnuOntop"_s);
        QVERIFY(onTop);
        onTop->trigger();
        QVERIFY(x11::waitFor([&] { return !above(exercise); }));

        auto *close = controlOf<QPushButton>(exercise, u"Command3"_s);
        QVERIFY(close);
        close->click();
        TestSession::settle();
        QTRY_VERIFY(!exercise);
        QCOMPARE(TestSession::openWindows(), (QStringList{u"alap"_s, u"hatter"_s}));
        QVERIFY(!shell::shared().switchingFlag);
        widgets::Form *menu = TestSession::window(shell::kMenu);
        QVERIFY2(centredAndTopmost(menu), qPrintable(describe(menu)));
    }

    // Where a window moves away from, the background shows its own grey at once: the window system
    // paints it, and a window closed or hidden above it never stays behind as a picture.
    void backgroundRepaintsWhatAWindowUncovers()
    {
        TestSession session;
        shell::shared().aboutShown = 1;
        QPointer<widgets::Form> menu = shell::openWindow(shell::kMenu);
        QVERIFY(menu);
        widgets::Form *background = TestSession::window(shell::kBackground);
        QVERIFY(background);
        QVERIFY(x11::waitFor([&] { return framed(menu) && x11::frameGeometry(background) == x11::workArea(); }));
        QTest::qWait(300);
        const QRect was = x11::frameGeometry(menu);
        menu->move(menu->pos() + QPoint(was.width() + 20, 0));
        QTest::qWait(500);
        const QRect uncovered(was.center() - QPoint(40, 40), QSize(80, 80));
        const QImage seen = QGuiApplication::primaryScreen()
                                ->grabWindow(0, uncovered.x(), uncovered.y(), uncovered.width(), uncovered.height())
                                .toImage();
        QVERIFY(!seen.isNull());
        int grey = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                grey += seen.pixelColor(x, y) == QColor(0xE0, 0xE0, 0xE0) ? 1 : 0;
        QCOMPARE(grey, seen.width() * seen.height());
    }
};

DESKTOP_TEST_MAIN(ShellDesktopTest)
#include "shell_desktop_test.moc"
