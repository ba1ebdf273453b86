// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way from one working window to another: the lesson menu's five buttons, the jump buttons
// "&1" to "&5", Close and the close box of the exercise windows, as one table of where each lands.
#include "test_session.h"

#include "widgets/form.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList kJumpCaptions{u"&1"_s, u"&2"_s, u"&3"_s, u"&4"_s, u"&5"_s};
// Not a caption: the window's close box.
const QString kCloseBox = u"close box"_s;

// The menu button that opens each starting window; the gap-fill window once per exercise.
const QHash<QString, QString> kOpenedBy{
    {u"p01d1"_s, u"&1"_s}, {u"p01d2"_s, u"&2"_s}, {u"p01d3 as 3"_s, u"&3"_s},
    {u"p01d3 as 4"_s, u"&4"_s}, {u"lex1"_s, u"&5"_s},
};

QPushButton *buttonCaptioned(QWidget *window, const QString &caption)
{
    if (!window)
        return nullptr;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// The menu and the exercise windows; the background and the About window stand beside them.
QStringList workingWindows()
{
    QStringList open = TestSession::openWindows();
    open.removeAll(u"hatter"_s);
    open.removeAll(u"sobre"_s);
    return open;
}

// Every window open besides the About window: the background stays behind whatever is in front.
QStringList windowsBehindAbout()
{
    QStringList open = TestSession::openWindows();
    open.removeAll(u"sobre"_s);
    return open;
}

// A jump button the window lacks is listed as missing, so that it never passes for an enabled one.
QStringList disabledJumps(QWidget *window)
{
    QStringList disabled;
    for (const QString &caption : kJumpCaptions) {
        QPushButton *button = buttonCaptioned(window, caption);
        if (!button)
            disabled << caption + u" (missing)"_s;
        else if (!button->isEnabled())
            disabled << caption;
    }
    return disabled;
}

} // namespace

class JumpTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jumps_data()
    {
        QTest::addColumn<QString>("from");      // "alap", or an exercise window as the menu opens it
        QTest::addColumn<QString>("button");    // the caption clicked there
        QTest::addColumn<QString>("target");    // the one working window open afterwards
        QTest::addColumn<int>("mode");          // exerciseMode afterwards
        QTest::addColumn<QStringList>("disabled"); // the jump buttons disabled in the target

        const QStringList none;
        // Exercise 5's window has no jump buttons at all.
        QStringList noJumpButtons;
        for (const QString &caption : kJumpCaptions)
            noJumpButtons << caption + u" (missing)"_s;
        const auto row = [](const QString &from, const QString &button) {
            QTestData &data = QTest::addRow("%s %s", qPrintable(from), qPrintable(button));
            data << from << button;
            return &data;
        };

        *row(u"alap"_s, u"&1"_s) << u"p01d1"_s << 0 << QStringList{u"&1"_s};
        *row(u"alap"_s, u"&2"_s) << u"p01d2"_s << 0 << QStringList{u"&2"_s};
        *row(u"alap"_s, u"&3"_s) << u"p01d3"_s << 3 << QStringList{u"&3"_s};
        *row(u"alap"_s, u"&4"_s) << u"p01d3"_s << 4 << QStringList{u"&4"_s};
        *row(u"alap"_s, u"&5"_s) << u"lex1"_s << 0 << noJumpButtons;

        *row(u"p01d1"_s, u"&1"_s) << u"p01d1"_s << 0 << QStringList{u"&1"_s}; // its own: disabled
        *row(u"p01d1"_s, u"&2"_s) << u"p01d2"_s << 0 << QStringList{u"&2"_s};
        *row(u"p01d1"_s, u"&3"_s) << u"p01d3"_s << 3 << QStringList{u"&3"_s};
        *row(u"p01d1"_s, u"&4"_s) << u"p01d3"_s << 4 << QStringList{u"&4"_s};
        *row(u"p01d1"_s, u"&5"_s) << u"lex1"_s << 0 << noJumpButtons;
        *row(u"p01d1"_s, u"&Close"_s) << u"alap"_s << 0 << none;
        *row(u"p01d1"_s, kCloseBox) << u"alap"_s << 0 << none;

        *row(u"p01d2"_s, u"&1"_s) << u"p01d1"_s << 0 << QStringList{u"&1"_s};
        *row(u"p01d2"_s, u"&2"_s) << u"p01d2"_s << 0 << QStringList{u"&2"_s}; // its own: disabled
        *row(u"p01d2"_s, u"&3"_s) << u"p01d3"_s << 3 << QStringList{u"&3"_s};
        *row(u"p01d2"_s, u"&4"_s) << u"p01d3"_s << 4 << QStringList{u"&4"_s};
        *row(u"p01d2"_s, u"&5"_s) << u"lex1"_s << 0 << noJumpButtons;
        *row(u"p01d2"_s, u"Cl&ose"_s) << u"alap"_s << 0 << none;
        *row(u"p01d2"_s, kCloseBox) << u"alap"_s << 0 << none;

        // Leaving the gap-fill window resets exerciseMode; "&3" and "&4" switch inside it and
        // leave the mode to the next Start.
        for (const int shown : {3, 4}) {
            const QString from = u"p01d3 as %1"_s.arg(shown);
            *row(from, u"&1"_s) << u"p01d1"_s << 0 << QStringList{u"&1"_s};
            *row(from, u"&2"_s) << u"p01d2"_s << 0 << QStringList{u"&2"_s};
            *row(from, u"&3"_s) << u"p01d3"_s << shown << QStringList{u"&3"_s};
            *row(from, u"&4"_s) << u"p01d3"_s << shown << QStringList{u"&4"_s};
            *row(from, u"&5"_s) << u"lex1"_s << 0 << noJumpButtons;
            *row(from, u"Cl&ose"_s) << u"alap"_s << 0 << none;
            *row(from, kCloseBox) << u"alap"_s << 0 << none;
        }

        *row(u"lex1"_s, u"C&lose"_s) << u"alap"_s << 0 << none;
        *row(u"lex1"_s, kCloseBox) << u"alap"_s << 0 << none;
    }

    void jumps()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, mode);
        QFETCH(QStringList, disabled);

        TestSession session;
        shell::shared().aboutShown = true; // the menu as it comes after the splash
        widgets::Form *current = shell::openWindow(shell::kMenu);
        if (from != shell::kMenu) {
            QVERIFY(kOpenedBy.contains(from));
            QPushButton *opener = buttonCaptioned(current, kOpenedBy.value(from));
            QVERIFY(opener);
            opener->click();
            TestSession::settle();
            const QString fromWindow = from.section(u' ', 0, 0); // "p01d3 as 4" is p01d3
            QCOMPARE(workingWindows(), QStringList{fromWindow});
            current = TestSession::window(fromWindow);
        }
        if (button == kCloseBox) {
            current->close();
        } else {
            QPushButton *clicked = buttonCaptioned(current, button);
            QVERIFY2(clicked, qPrintable(button));
            clicked->click();
        }
        TestSession::settle();

        QStringList expected{target, shell::kBackground};
        expected.sort();
        QCOMPARE(windowsBehindAbout(), expected);
        QCOMPARE(session.endRequests, 0);
        QVERIFY(!shell::shared().switchingFlag);
        QCOMPARE(shell::shared().exerciseMode, mode);
        QCOMPARE(disabledJumps(TestSession::window(target)), disabled);
        QVERIFY(session.messages.isEmpty());
    }
};

QTEST_MAIN(JumpTableTest)
#include "jump_table_test.moc"
