// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the program asks Qt for, and what it says it lacks on the one it gets.
#include "platform/display_platform.h"

#include <QTest>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

// Checks the functions that choose a Qt platform plugin from the DISPLAY value, a Wayland value
// and any platform the user named, that decide whether any display can be had, and that word the
// notices about an unreachable X server or features a platform cannot give. Each test slot has a
// _data slot that fills named columns. QFETCH reads a column and QTEST compares a result with the
// column of the same name, so a new case needs only one more addRow.
class DisplayPlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void preferred_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<QString>("preferred");
        // With DISPLAY set and no platform named, the answer is xcb, so XWayland is used when it
        // is there; in every other row the result is empty.
        QTest::addRow("X11 or XWayland") << u":0"_s << QString() << u"xcb"_s;
        // A platform the user named, even xcb itself, gives an empty result, so the user's value
        // is left as it stands.
        QTest::addRow("the user's choice stays") << u":0"_s << u"wayland"_s << QString();
        QTest::addRow("the user's choice of xcb") << u":0"_s << u"xcb"_s << QString();
        // With no DISPLAY and nothing named, the result is empty and Qt picks its own plugin.
        QTest::addRow("pure Wayland: Qt's choice") << QString() << QString() << QString();
        QTest::addRow("offscreen without a display") << QString() << u"offscreen"_s << QString();
    }
    void preferred()
    {
        QFETCH(QString, display);
        QFETCH(QString, qtPlatform);
        QTEST(preferredPlatform(display, qtPlatform), "preferred");
    }

    void display_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<bool>("has");
        QTest::addRow("nothing at all") << QString() << QString() << QString() << false;
        // Either a DISPLAY value or a Wayland value alone is enough when no platform is named.
        QTest::addRow("X11") << u":0"_s << QString() << QString() << true;
        QTest::addRow("Wayland alone") << QString() << u"wayland-0"_s << QString() << true;
        // Naming xcb demands DISPLAY: a Wayland socket does not count for it.
        QTest::addRow("xcb asked for, no DISPLAY") << QString() << u"wayland-0"_s << u"xcb"_s << false;
        // Options after a colon still make the name xcb, so xcb:nomitshm also needs DISPLAY.
        QTest::addRow("xcb with options, no DISPLAY") << QString() << QString() << u"xcb:nomitshm"_s << false;
        // Offscreen and a named wayland count as having a display even with both variables empty.
        QTest::addRow("offscreen needs none") << QString() << QString() << u"offscreen"_s << true;
        QTest::addRow("wayland asked for") << QString() << QString() << u"wayland"_s << true;
    }
    void display()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, qtPlatform);
        QTEST(hasDisplay(display, wayland, qtPlatform), "has");
    }

    void opensX11_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<bool>("opens");
        QTest::addRow("DISPLAY, no platform named") << u":0"_s << QString() << true;
        QTest::addRow("xcb named") << u":0"_s << u"xcb"_s << true;
        // In a semicolon-separated list the first entry decides, so xcb;wayland opens X11.
        QTest::addRow("xcb first of a list") << u":0"_s << u"xcb;wayland"_s << true;
        QTest::addRow("wayland named") << u":0"_s << u"wayland"_s << false;
        QTest::addRow("offscreen named") << u":0"_s << u"offscreen"_s << false;
        // Without DISPLAY and with no platform named, X11 is not opened.
        QTest::addRow("Wayland alone") << QString() << QString() << false;
    }
    void opensX11()
    {
        QFETCH(QString, display);
        QFETCH(QString, qtPlatform);
        QTEST(platform::opensX11(display, qtPlatform), "opens");
    }

    // No server listens on display 99999; the answer comes at once, not after a wait.
    void unreachableDisplay()
    {
        // A display number with no server behind it and a string that is no display name both give
        // false.
        QVERIFY(!xServerAnswers(u":99999"_s));
        QVERIFY(!xServerAnswers(u"no such display"_s));
        const QString notice = unreachableDisplayNotice(u"pitrenka"_s, u":99999"_s);
        // The notice is the program name, a colon, then fixed text ending in the display exactly
        // as given.
        QCOMPARE(notice, u"pitrenka: cannot connect to the X server of display :99999"_s);
    }

    void unavailable_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("lacksSomething");
        // xcb and offscreen report nothing missing, and both Wayland plugins report something.
        QTest::addRow("xcb") << u"xcb"_s << false;
        QTest::addRow("wayland") << u"wayland"_s << true;
        QTest::addRow("wayland-egl") << u"wayland-egl"_s << true;
        QTest::addRow("offscreen") << u"offscreen"_s << false;
    }
    void unavailable()
    {
        QFETCH(QString, platform);
        QTEST(!unavailableFeatures(platform).isEmpty(), "lacksSomething");
    }

    void waylandNoticeNamesWhatIsMissing()
    {
        const QString notice = unavailableFeatures(u"wayland"_s);
        QVERIFY(notice.contains(u"on top"_s));
        QVERIFY(notice.contains(u"centred"_s));
        // The Wayland notice names keeping the window on top and centring it, and stays on a
        // single line.
        QVERIFY(!notice.contains(QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(DisplayPlatformTest)
#include "display_platform_test.moc"
