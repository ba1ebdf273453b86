// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key map follows the layout group that the learner types with, on a real X server: a second
// layout that types ő leaves the map on while the first one is in use, and a switch of group
// while the program runs turns it off and on again.
#include "desktop_required.h"
#include "test_session.h"
#include "x11_view.h"

#include "input/hungarian_keys.h"
#include "widgets/form.h"
#include "platform/keyboard_layout.h"
#include "shell/navigation.h"

#include <QAction>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <xcb/xcb.h>
// xcb-xkb names a field "explicit", a keyword of C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

bool setKeymap(const QStringList &arguments)
{
    return QProcess::execute(u"setxkbmap"_s, arguments) == 0;
}

// Locks the layout group of the core keyboard, as a desktop's layout switcher does: the XKB
// request LatchLockState on the program's own connection, where Qt has set XKB up already.
// (xdotool puts the group back after every key it sends, so it cannot switch for good.)
bool lockGroup(int group)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    const xcb_void_cookie_t cookie = xcb_xkb_latch_lock_state_checked(
        x11->connection(), XCB_XKB_ID_USE_CORE_KBD, 0, 0, /* lockGroup */ 1, std::uint8_t(group), 0, 0, 0);
    xcb_generic_error_t *error = xcb_request_check(x11->connection(), cookie);
    std::free(error);
    return error == nullptr;
}

bool typesHungarianSoon(bool expected)
{
    return x11::waitFor([expected] { return platform::keyboardTypesHungarian() == expected; });
}

} // namespace

class KeyboardLayoutDesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DESKTOP(desktop::missingX11());
        REQUIRE_DESKTOP(QStandardPaths::findExecutable(u"setxkbmap"_s).isEmpty() ? u"setxkbmap"_s : QString());
        QVERIFY(platform::KeyboardLayoutWatch::instance());
    }

    void cleanup()
    {
        // The session's other tests type on the plain US layout.
        setKeymap({u"-layout"_s, u"us"_s, u"-option"_s, QString()});
    }

    void groupInUseDecides()
    {
        QVERIFY(setKeymap({u"-layout"_s, u"us,hu"_s, u"-option"_s, QString()}));
        QVERIFY(typesHungarianSoon(false));

        TestSession session;
        widgets::Form *window = shell::openExercise(3);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->findChild<QPushButton *>(u"Command1"_s)->click();
        auto *item = window->findChild<QAction *>(u"mnuHungarianKeys"_s);
        QVERIFY(item->isChecked());
        auto *answer = window->findChild<QTextEdit *>(u"Text1"_s);
        QTest::keyClicks(answer, u"["_s);
        QCOMPARE(answer->toPlainText(), u"\u0151"_s);

        QVERIFY(lockGroup(1));
        QVERIFY2(typesHungarianSoon(true), "the switch to the Hungarian group was not seen");
        QVERIFY(!input::hungarianKeysOn());
        QVERIFY(!item->isChecked());
        answer->clear();
        QTest::keyClicks(answer, u"["_s);
        QCOMPARE(answer->toPlainText(), u"["_s);

        QVERIFY(lockGroup(0));
        QVERIFY2(typesHungarianSoon(false), "the switch back to the US group was not seen");
        QVERIFY(item->isChecked());
    }

    void newKeymapIsFollowed()
    {
        QVERIFY(setKeymap({u"-layout"_s, u"hu"_s, u"-option"_s, QString()}));
        QVERIFY(typesHungarianSoon(true));
        QVERIFY(setKeymap({u"-layout"_s, u"us"_s}));
        QVERIFY(typesHungarianSoon(false));
    }
};

DESKTOP_TEST_MAIN(KeyboardLayoutDesktopTest)
#include "keyboard_layout_desktop_test.moc"
