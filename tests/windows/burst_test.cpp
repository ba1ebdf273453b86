// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Fast keys against real message boxes: a jump's access key and Enter pressed in one burst after a
// wrong answer (the wrong-answer box comes up before the jump's animated click lands), and a held
// Enter. The jump finishes once the box is answered, and exactly one working window is left.
#include "monkey.h"
#include "offscreen_hands.h"
#include "test_session.h"

#include "exercises/noun_pictures/noun_table.h"
#include "platform/guarded.h"
#include "widgets/form.h"
#include "widgets/messages.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include <functional>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QStringList kWorkingWindows{u"alap"_s, u"p01d1"_s, u"p01d2"_s, u"p01d3"_s, u"lex1"_s};

QStringList openWorkingWindows()
{
    QStringList open;
    for (const QString &name : TestSession::openWindows())
        if (kWorkingWindows.contains(name))
            open << name;
    return open;
}

// Acts, then lets the program run until done() holds (or timeoutMs passes), answering every message
// box after it has been up boxDelay ms; returns the texts of the boxes seen. The answers come from
// a timer, as boxes run their own loops.
QStringList runAnsweringBoxes(OffscreenHands &hands, const std::function<void()> &act,
                              const std::function<bool()> &done, int boxDelay, int timeoutMs = 10000)
{
    QStringList seen;
    QElapsedTimer boxUp;
    QPointer<QMessageBox> current;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box != current) {
            current = box;
            boxUp.start();
            seen << box->text();
        }
        if (boxUp.elapsed() >= boxDelay) {
            hands.key(box, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
            boxUp.start();
        }
    });
    answerer.start();
    QElapsedTimer clock;
    clock.start();
    act();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    answerer.stop();
    TestSession::settle();
    return seen;
}

} // namespace

class BurstTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jumpAndEnterInOneBurst_data();
    void jumpAndEnterInOneBurst();
    void heldEnterAnswersOnce();
    void enterAfterTheBoxIsAnsweredWaitsForItsHandler_data();
    void enterAfterTheBoxIsAnsweredWaitsForItsHandler();
    void accessKeyClickLandingAfterTheRunEnded();
};

void BurstTest::jumpAndEnterInOneBurst_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pick");      // a control clicked after Start, if any
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("jumpKey");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("boxes"); // the texts of the message boxes that come up, in order

    const QStringList wrong{shell::kWrongAnswerText};

    QTest::newRow("Exercise 1, Alt+2") << 1 << u"p01d1"_s << QString() << u"x"_s << int(Qt::Key_2) << u"p01d2"_s
                                       << wrong;
    QTest::newRow("Exercise 2, Alt+3") << 2 << u"p01d2"_s << u"Check1(0)"_s << u"x"_s << int(Qt::Key_3)
                                       << u"p01d3"_s
                                       << QStringList{u"Attention to capital letters!"_s, shell::kWrongAnswerText};
    QTest::newRow("Exercise 3, Alt+5") << 3 << u"p01d3"_s << QString() << u"x"_s << int(Qt::Key_5) << u"lex1"_s
                                       << wrong;
    QTest::newRow("Exercise 5, Alt+L (Close)") << 5 << u"lex1"_s << QString() << QString() << int(Qt::Key_L)
                                               << u"alap"_s << wrong;
}

void BurstTest::jumpAndEnterInOneBurst()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QString, pick);
    QFETCH(QString, typed);
    QFETCH(int, jumpKey);
    QFETCH(QString, target);
    QFETCH(QStringList, boxes);

    TestSession session;
    widgets::setMessages(nullptr);
    OffscreenHands hands;
    widgets::Form *form = shell::openExercise(exercise);
    QVERIFY(form);
    hands.click(form->control<QPushButton>(u"Command1"_s));
    if (!pick.isEmpty())
        hands.click(form->control<QWidget>(pick));
    hands.type(form, typed);

    const QStringList seen = runAnsweringBoxes(
        hands, [&] { hands.burst(form, {{jumpKey, Qt::AltModifier}, {Qt::Key_Return, Qt::NoModifier}}); },
        [&] { return openWorkingWindows() == QStringList{target} && !QApplication::activeModalWidget(); }, 250);

    QCOMPARE(seen, boxes);
    QCOMPARE(openWorkingWindows(), QStringList{target});
    QVERIFY(!QApplication::activeModalWidget());
}

void BurstTest::heldEnterAnswersOnce()
{
    // Exercise 3 with a sentence whose verb may be left out: an empty answer is right for it, and
    // only a fresh press of Enter may give it.
    TestSession session({0.2, 0.3, 0.55, 0.6}); // positions 2, 3, 6 and 7 take the empty answer
    OffscreenHands hands;
    widgets::Form *form = shell::openExercise(3);
    QVERIFY(form);
    hands.click(form->control<QPushButton>(u"Command1"_s));
    auto *transcript = form->control<QLabel>(u"Label3"_s);
    hands.key(form, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    const QString afterPress = transcript->text();
    QVERIFY(!afterPress.isEmpty());
    for (int k = 0; k < 10; ++k)
        hands.key(form, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
    QCOMPARE(transcript->text(), afterPress);
}

void BurstTest::enterAfterTheBoxIsAnsweredWaitsForItsHandler_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("Exercise 1") << 1;
    QTest::addRow("Exercise 3") << 3;
    QTest::addRow("Exercise 5") << 5;
}

// Two Enters in one burst after a wrong answer: the first answers the box, the second reaches the
// exercise while the box's loop is still winding down. It must not run the answer's handler again
// inside the one still running (a second miss recorded, a second box, and a focus given to a box
// the inner run may have hidden).
void BurstTest::enterAfterTheBoxIsAnsweredWaitsForItsHandler()
{
    QFETCH(int, exercise);
    TestSession session;
    widgets::setMessages(nullptr);
    OffscreenHands hands;
    widgets::Form *form = shell::openExercise(exercise);
    QVERIFY(form);
    hands.click(form->control<QPushButton>(u"Command1"_s));
    hands.type(form, u"x"_s);
    int boxes = 0;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++boxes;
        hands.key(box, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        hands.key(form, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    });
    answerer.start();
    const int endedBefore = platform::endedHandlers();
    hands.key(form, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QTest::qWait(200);
    answerer.stop();
    QCOMPARE(boxes, 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(platform::endedHandlers(), endedBefore);
}

// O&K's access key and Enter in one burst on the last picture: Enter names it and ends the run
// (O&K and the answer box hidden); the access key's animated click lands a moment later.
void BurstTest::accessKeyClickLandingAfterTheRunEnded()
{
    TestSession session;
    OffscreenHands hands;
    widgets::Form *form = shell::openExercise(5);
    QVERIFY(form);
    hands.click(form->control<QPushButton>(u"Command1"_s));
    auto *box = form->control<widgets::TextBox>(u"Text1"_s);
    const auto &nouns = exercises::noun_pictures::nounPictures();
    for (std::size_t k = 0; k + 1 < nouns.size(); ++k) {
        box->setText(nouns[k].noun);
        form->control<QPushButton>(u"Command2"_s)->click();
    }
    box->setText(nouns.back().noun);
    const int endedBefore = platform::endedHandlers();
    hands.burst(form, {{Qt::Key_K, Qt::AltModifier}, {Qt::Key_Return, Qt::NoModifier}});
    QTest::qWait(300);
    QVERIFY(!box->isVisible());
    QCOMPARE(platform::endedHandlers(), endedBefore);
}

QTEST_MAIN(BurstTest)
#include "burst_test.moc"
