// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the About window in both modes, the background and the lesson menu, driven as real
// windows on the offscreen platform.
#include "test_session.h"

#include "widgets/form.h"
#include "widgets/messages.h"
#include "widgets/picture_box.h"
#include "widgets/pointer.h"
#include "platform/stacking.h"
#include "shell/exercise_frame.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using widgets::Pointer;

namespace {

// Window names TestSession::openWindows should report once the splash has handed over. QCOMPARE on
// a QStringList checks order, so the names must match the order in which openWindows lists them.
const QStringList kMenuAndBackground{u"alap"_s, u"hatter"_s};

// The menu as the learner finds it after the splash has gone.
widgets::Form *openMenuAfterSplash()
{
    // Marks the splash as already shown before the menu is opened directly. Each test then starts
    // from the menu without waiting for the 800 ms splash timer.
    shell::shared().aboutShown = true;
    return shell::openWindow(shell::kMenu);
}

// Menu items are QActions found by object name through controlOf, the same lookup used for widgets
// and timers.
QAction *menuItem(QWidget *window, const QString &name)
{
    return controlOf<QAction>(window, name);
}

// A message box that stays up for a while, as a learner reading it does.
class SlowMessages final : public widgets::Messages {
public:
    // ms is how long each show call blocks before it records the open windows.
    explicit SlowMessages(int ms) : m_ms(ms) {}
    void show(const QString &, const QString &, widgets::MessageIcon, bool) override
    {
        // qWait keeps processing events, so the splash's timers still run while this box is up;
        // any window they open during the wait appears in the snapshot below.
        QTest::qWait(m_ms);
        // The snapshot is taken at the end of the wait, when a menu opened too early would already
        // be listed.
        openWhileShown = TestSession::openWindows();
    }
    // Open window names at the end of the latest show call; empty until show has run.
    QStringList openWhileShown;

private:
    int m_ms;
};

} // namespace

// Each private slot is one test case, and each builds its own TestSession first. A slot ending in
// _data supplies rows for the slot of the same name without that suffix.
class ShellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startupShowsSplashThenMenu()
    {
        TestSession session;
        QElapsedTimer clock;
        clock.start();
        widgets::Form *splash = shell::openWindow(shell::kAbout);
        QVERIFY(splash);
        // Only the splash is open at first; the menu and background wait for its timer.
        QCOMPARE(TestSession::openWindows(), QStringList{u"sobre"_s});
        QCOMPARE(splash->windowTitle(), u"  About Pitrenka!"_s);
        // With neither a close button nor a system menu, the learner cannot dismiss the splash
        // before it hands over.
        QVERIFY(!splash->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!splash->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(platform::isTopmost(splash));
        QCOMPARE(widgets::pointerOf(splash), Pointer::Hourglass);
        // In splash mode the OK button is hidden and Timer1 drives the hand-over, unlike the about
        // mode in aboutModeStaysUntilOk.
        QVERIFY(controlOf<QPushButton>(splash, u"Command1"_s)->isHidden());
        auto *splashTimer = controlOf<QTimer>(splash, u"Timer1"_s);
        QCOMPARE(splashTimer->interval(), 800);
        QVERIFY(splashTimer->isActive());

        // The 5000 ms limit only bounds the wait; it is far above the 800 ms interval, so a slow
        // run still passes.
        QTRY_COMPARE_WITH_TIMEOUT(TestSession::openWindows(), kMenuAndBackground, 5000);
        // Proves the menu did not appear before the first Timer1 tick; the 5 ms margin below 800
        // allows a little timing slack.
        QVERIFY2(clock.elapsed() >= 795, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(shell::shared().aboutShown);

        widgets::Form *menu = TestSession::window(shell::kMenu);
        QVERIFY(platform::isTopmost(menu));
        widgets::Form *background = TestSession::window(shell::kBackground);
        QVERIFY(background->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(background->windowTitle(), u"   P I T R E N K A  !"_s);
        // The background colour is read from the central widget's palette, not from the window
        // itself.
        QCOMPARE(background->centralWidget()->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        // No message was shown at any point during start-up.
        QVERIFY(session.messages.isEmpty());
    }

    void splashWaitsForItsOpenInformationMessage()
    {
        // The notepad works during the splash too; the menu comes once its message is closed.
        TestSession session;
        // 1200 ms is longer than Timer1's 800 ms interval, so a splash that did not wait for its
        // message would open the menu during the wait.
        SlowMessages slow(1200);
        widgets::setMessages(&slow);
        widgets::Form *splash = shell::openWindow(shell::kAbout);
        // The click reaches SlowMessages::show, and mouseClick returns only after that call has
        // finished waiting.
        QTest::mouseClick(controlOf<widgets::PictureBox>(splash, u"Image2"_s), Qt::LeftButton);
        // Only the splash was open at the end of the wait, so the menu was held back while the
        // message was up.
        QCOMPARE(slow.openWhileShown, QStringList{u"sobre"_s});
        // Once the box has closed, settle lets the held-back hand-over run to its end.
        TestSession::settle();
        QCOMPARE(TestSession::openWindows(), kMenuAndBackground);
        // Gives the hook back to the session's recorder before slow, declared after session, goes
        // out of scope.
        widgets::setMessages(&session.messages);
    }

    void aboutModeStaysUntilOk()
    {
        TestSession session;
        widgets::Form *menu = openMenuAfterSplash();
        // A QPointer turns null if the menu is destroyed, so the comparisons below also prove the
        // first menu stayed alive.
        const QPointer<widgets::Form> firstMenu(menu);
        menuItem(menu, u"mnuAbout"_s)->trigger();
        widgets::Form *about = TestSession::window(shell::kAbout);
        QVERIFY(about);
        QVERIFY(controlOf<QPushButton>(about, u"Command1"_s)->isVisible());
        // In about mode Timer1 is stopped and OK is shown, so nothing closes the window on its
        // own.
        QVERIFY(!controlOf<QTimer>(about, u"Timer1"_s)->isActive());
        QCOMPARE(widgets::pointerOf(about), Pointer::Default);

        // 1800 ms covers two full 800 ms splash intervals; the about window must still be open and
        // no menu reopened.
        QTest::qWait(1800);
        QCOMPARE(TestSession::openWindows(), (QStringList{u"alap"_s, u"hatter"_s, u"sobre"_s}));
        QCOMPARE(TestSession::window(shell::kMenu), firstMenu.data()); // never a second menu

        // Only OK closes about mode, and it leaves the menu and background as they were.
        controlOf<QPushButton>(about, u"Command1"_s)->click();
        TestSession::settle();
        QCOMPARE(TestSession::openWindows(), kMenuAndBackground);
        QCOMPARE(TestSession::window(shell::kMenu), firstMenu.data());
        QVERIFY(shell::shared().aboutShown);
    }

    void logoCyclesThroughItsThreeFrames()
    {
        TestSession session;
        openMenuAfterSplash();
        shell::openAboutWindow(nullptr);
        widgets::Form *about = TestSession::window(shell::kAbout);
        auto *logo = controlOf<widgets::PictureBox>(about, u"Image1"_s);
        // Image3 to Image5 are hidden holders of the three frames; Image1 shows whichever frame is
        // current.
        const std::array<widgets::PictureBox *, 3> frames{controlOf<widgets::PictureBox>(about, u"Image3"_s),
                                                           controlOf<widgets::PictureBox>(about, u"Image4"_s),
                                                           controlOf<widgets::PictureBox>(about, u"Image5"_s)};
        for (auto *frame : frames) {
            QVERIFY(frame->isHidden());
            QVERIFY(!frame->isEmpty());
        }
        // The first two frames differ, so the sameness checks below cannot all pass against one
        // repeated picture.
        QVERIFY(!frames[0]->showsSamePictureAs(*frames[1]));
        QCOMPARE(controlOf<QTimer>(about, u"Timer2"_s)->interval(), 700);
        QVERIFY(logo->showsSamePictureAs(*frames[0]));
        // Each 3000 ms limit covers several 700 ms Timer2 ticks. Seeing frame 0 again after frames
        // 1 and 2 shows the cycle wraps.
        QTRY_VERIFY_WITH_TIMEOUT(logo->showsSamePictureAs(*frames[1]), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(logo->showsSamePictureAs(*frames[2]), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(logo->showsSamePictureAs(*frames[0]), 3000);
    }

    // Runs informationMessage once in about mode and once while the splash is still up.
    void informationMessage_data()
    {
        QTest::addColumn<bool>("splash");
        QTest::addRow("about mode") << false;
        QTest::addRow("splash, before the menu has loaded") << true;
    }
    void informationMessage()
    {
        QFETCH(bool, splash);
        TestSession session;
        // Without the menu open first, the About window opens as the splash.
        if (!splash)
            openMenuAfterSplash();
        widgets::Form *about = shell::openWindow(shell::kAbout);
        QTest::mouseClick(controlOf<widgets::PictureBox>(about, u"Image2"_s), Qt::LeftButton);
        // The click records exactly one message.
        QCOMPARE(session.messages.count(), 1);
        const widgets::RecordedMessage &shown = session.messages.last();
        QCOMPARE(shown.title, u"About Pitrenka!"_s);
        QCOMPARE(shown.icon, widgets::MessageIcon::Information);
        const QString expected =
            u"     This program is the first (trial) version of one component of a multimedia package for "
            u"learning Hungarian. It is based on the textbook of Hungarian for foreigners \"Ziltovár!\"."
            u"\r\n\r\n"
            u"     Pitrenka is free: you may use it and share it with others at no charge. The pictures are "
            u"from OpenMoji, the open-source emoji and icon project, under the CC BY-SA 4.0 licence. "
            u"Pitrenka is a normal desktop application. It keeps a record of your answers and your settings "
            u"on your own computer, and nothing leaves it; it opens the word lists you choose."
            u"\r\n\r\n"
            u"     If you have remarks or suggestions, or would simply like to let us know that you are "
            u"using the program, please contact me:  "
            u"\r\n"
            u"                                                 pitrenka@example.org"_s;
        QCOMPARE(shown.text, expected);
        // Splitting on CRLF gives six lines. The paragraphs are at 0, 2 and 4, the doubled breaks
        // leave blanks at 1 and 3, and the contact line is at 5.
        const QStringList lines = shown.text.split(u"\r\n"_s);
        // The contact line is indented by exactly 49 spaces.
        QCOMPARE(lines.last(), QString(49, u' ') + u"pitrenka@example.org"_s);
        // Each paragraph starts with exactly five spaces, because character 5 must not be a space.
        for (int k : {0, 2, 4})
            QVERIFY(lines[k].startsWith(QString(5, u' ')) && lines[k][5] != u' ');
    }

    void aboutWindowTexts()
    {
        TestSession session;
        widgets::Form *about = shell::openWindow(shell::kAbout);
        // Comparing SSPanel2's parent with SSPanel1 checks that the title sits inside that panel.
        auto *title = controlOf<QLabel>(about, u"SSPanel2"_s);
        QCOMPARE(title->text(), u"P I T R E N K A !"_s);
        QCOMPARE(title->parentWidget(), controlOf<QLabel>(about, u"SSPanel1"_s));
        QCOMPARE(controlOf<QLabel>(about, u"Label1"_s)->text(), u"On the basis of the book: Ziltovár!  "_s);
        // Only part of Label4 is checked, so the rest of its text may change.
        QVERIFY(controlOf<QLabel>(about, u"Label4"_s)->text().contains(u"the Pitrenka team"_s));
        QCOMPARE(controlOf<QLabel>(about, u"Label6"_s)->text(), u"For more information click here:"_s);
    }

    void menuControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        // Places are written in twips and converted by TwipsRect::toPixels before they are
        // compared with widget geometry in pixels.
        auto px = [](int l, int t, int w, int h) { return widgets::TwipsRect{l, t, w, h}.toPixels(); };
        QTest::addRow("Panel3D1") << u"Panel3D1"_s << px(240, 120, 5415, 750)
                                  << u"Choose an exercise and click on the icon"_s;
        // Button texts carry an ampersand mnemonic; menuControls strips it to get the exercise
        // number.
        QTest::addRow("Button1") << u"Button1"_s << px(360, 1200, 1095, 630) << u"&1"_s;
        QTest::addRow("Button5") << u"Button5"_s << px(360, 4560, 1095, 630) << u"&5"_s;
        QTest::addRow("Label1") << u"Label1"_s << px(1560, 1200, 4095, 375) << u"Put in the right definite articles."_s;
        QTest::addRow("Label2") << u"Label2"_s << px(1680, 2040, 3615, 375) << u"Answer the questions. "_s;
        QTest::addRow("Label7") << u"Label7"_s << px(1680, 2400, 4215, 495)
                                << u"(Affirmative and negative sentences: short or long answers in complete sentences.)"_s;
        QTest::addRow("Label8") << u"Label8"_s << px(1680, 3240, 4215, 375) << u"(singular 1-3 persons: vagyok / vagy / - )"_s;
        QTest::addRow("Label10") << u"Label10"_s << px(1680, 4920, 4215, 375)
                                 << u"(Type in the nouns corresponding to the pictures.)"_s;
        QTest::addRow("Command1") << u"Command1"_s << px(2520, 5640, 1215, 495) << u"&End"_s;
    }
    void menuControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        TestSession session;
        widgets::Form *menu = openMenuAfterSplash();
        // Every row also checks the menu's title.
        QCOMPARE(menu->windowTitle(), u"  P I T R E N K A ! -  1. Lecke"_s);
        auto *control = controlOf<QWidget>(menu, name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
        // Text is compared only when the control is a QLabel or a QPushButton; other kinds of
        // control skip this check.
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), text);
        // Rows named ButtonN are exercise buttons, which need an icon, the pointing-hand pointer
        // and accessible texts.
        if (name.startsWith(u"Button"_s)) {
            auto *button = static_cast<QPushButton *>(control);
            QVERIFY(!button->icon().isNull());
            QCOMPARE(widgets::pointerOf(button), Pointer::PointingHand);
            // text.mid(1) drops the mnemonic: "&5" gives "5", so the expected name is built for
            // exercise 5.
            QCOMPARE(button->accessibleName(), shell::exerciseAccessibleName(text.mid(1).toInt()));
            // The description must begin with the matching label's text, e.g. Label1 for Button1;
            // trimming drops any trailing space that label text ends with.
            QVERIFY(button->accessibleDescription().startsWith(
                controlOf<QLabel>(menu, u"Label"_s + text.mid(1))->text().trimmed()));
        }
        // Panel3D1's text colour is read from the WindowText role of its palette.
        if (name == u"Panel3D1"_s)
            QCOMPARE(control->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
    }

    void menuHowTo()
    {
        TestSession session;
        widgets::Form *menu = openMenuAfterSplash();
        menuItem(menu, u"mnuHow"_s)->trigger();
        // The whole RecordedMessage is compared, including the final false flag.
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{
                     u"How to ..."_s,
                     u"Select the exercise you want to work with by clicking on its number. (Exercises 1 to 4 "
                     u"correspond to those in the part D of  \"Ziltovár!\", meanwhile the last exercise is a bonus "
                     u"on vocabulary. "_s,
                     widgets::MessageIcon::Information, false}));
    }

    void endingTheProgram_data()
    {
        // Ends the program once with the End button and once with the window's close box.
        QTest::addColumn<bool>("closeBox");
        QTest::addRow("&End") << false;
        QTest::addRow("close box") << true;
    }
    void endingTheProgram()
    {
        QFETCH(bool, closeBox);
        TestSession session;
        widgets::Form *menu = openMenuAfterSplash();
        // An About window is also open, so ending must close it as well as the menu and
        // background.
        shell::openAboutWindow(nullptr);
        if (closeBox)
            menu->close();
        else
            controlOf<QPushButton>(menu, u"Command1"_s)->click();
        TestSession::settle();
        QCOMPARE(session.endRequests, 1); // ending runs no close handler that would end again
        // No window at all is left after ending.
        QCOMPARE(TestSession::openWindows(), QStringList{});
    }

    // The learner is never left with the background alone: a working window minimised by the
    // window manager comes back as it was, one hidden without closing hands over to the menu.
    void workingWindowNeverLeavesTheScreen_data()
    {
        QTest::addColumn<int>("exercise"); // 0: the lesson menu itself
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<QStringList>("openAfter");
        // Exercise 1 opens p01d1, which remains the working window after a minimise; hiding
        // exercise 5 brings the menu back.
        QTest::addRow("exercise minimised") << 1 << true << QStringList{u"hatter"_s, u"p01d1"_s};
        QTest::addRow("exercise hidden") << 5 << false << kMenuAndBackground;
        QTest::addRow("menu minimised") << 0 << true << kMenuAndBackground;
        QTest::addRow("menu hidden") << 0 << false << kMenuAndBackground;
    }
    void workingWindowNeverLeavesTheScreen()
    {
        QFETCH(int, exercise);
        QFETCH(bool, minimise);
        QFETCH(QStringList, openAfter);
        TestSession session;
        QPointer<widgets::Form> window = openMenuAfterSplash();
        if (exercise > 0) {
            controlOf<QPushButton>(window, u"Button%1"_s.arg(exercise))->click();
            TestSession::settle();
            // The rows use only exercises 1 and 5; any number other than 1 takes the lex1 branch.
            window = TestSession::window(exercise == 1 ? u"p01d1"_s : u"lex1"_s);
            QVERIFY(window);
        }
        if (minimise) {
            // OR-ing in the minimised flag keeps the window's other state bits set.
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
            // Until it is back a screen reader still names it (a minimised window reads its icon text).
            QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), window->windowTitle());
        } else
            window->hide();
        // settle lets the shell react before the open windows are compared.
        TestSession::settle();
        QCOMPARE(TestSession::openWindows(), openAfter);
        // The menu is the window to check whenever it is open; otherwise it is the last listed
        // name, e.g. p01d1 in the first row.
        const QString working = openAfter.contains(u"alap"_s) ? u"alap"_s : openAfter.constLast();
        widgets::Form *shown = TestSession::window(working);
        QVERIFY(shown && shown->isVisible() && !shown->isMinimized());
        // After restoring or replacing the window, switchingFlag is left cleared.
        QVERIFY(!shell::shared().switchingFlag);
    }

    // A message box or dialog is modal: minimised by the window manager, it would block every
    // window and show none. It comes straight back.
    void modalBoxNeverLeavesTheScreen()
    {
        TestSession session;
        // nullptr routes showMessage to the real modal boxes instead of a recorder.
        widgets::setMessages(nullptr); // the real boxes
        QPointer<widgets::Form> menu = openMenuAfterSplash();
        bool cameBack = false;
        // showMessage blocks in the box's own event loop, so the checks run from this 50 ms timer.
        // Passing menu as context drops the call if the menu is gone.
        QTimer::singleShot(50, menu, [&cameBack] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            box->setWindowState(box->windowState() | Qt::WindowMinimized);
            // Waits up to 2000 ms for the box to be visible and no longer minimised.
            cameBack = QTest::qWaitFor([box] { return !box->isMinimized() && box->isVisible(); }, 2000);
            // Closes the box so that showMessage returns and the test can go on.
            static_cast<QDialog *>(box)->done(0);
        });
        widgets::showMessage(u"Pitrenka"_s, u"A message"_s, widgets::MessageIcon::Information);
        // cameBack can only be set inside the timer, which ran before showMessage returned.
        QVERIFY(cameBack);
    }
};

// Builds the application object and runs every private slot of ShellTest.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
