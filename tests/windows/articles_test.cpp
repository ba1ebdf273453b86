// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 1 (p01d1) driven as the learner drives it: seeded draws, typed answers, Enter.
#include "test_session.h"

#include "exercises/articles/word_table.h"
#include "widgets/form.h"
#include "platform/stacking.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using exercises::articles::wordTable;
using widgets::TextBox;

namespace {

// Every message box recorded in these tests carries this title, the same text the exercise window
// shows, leading spaces included.
const QString kTitle = u"  Pitrenka! --- 1. Lecke: 1."_s;

// The r that makes the draw land on a position (1 to 23).
double drawFor(int position)
{
    // Returns the middle of the position's 1/23-wide slice of [0, 1): position 3 gives 2.5 / 23 ≈
    // 0.109, between 2/23 and 3/23, so the value sits inside its slice rather than on an edge.
    return (position - 1 + 0.5) / 23.0;
}

// These are the draw positions of "orvos" and "híd"; answers() and transcriptAndSolution() read
// those nouns back from the noun box after drawFor() of them.
constexpr int kOrvos = 3;
constexpr int kHid = 9;

// Searches the word table by exact noun text; an unknown noun gives an empty string, which
// answer() would send as a bare Enter.
QString articleOf(const QString &noun)
{
    for (const auto &word : wordTable()) {
        if (word.noun == noun)
            return word.article;
    }
    return {};
}

// Exercise 1 as the learner reaches it: from the lesson menu.
class Exercise {
public:
    // Opens the exercise the way the learner reaches it, through the lesson menu's Button1, so
    // each test starts from the state that path leaves.
    Exercise()
    {
        // Set before the menu opens. With it, opensInItsDesignState finds only "hatter" and
        // "p01d1" open, and aboutFromHelpMenu sees "sobre" join them only when asked for.
        shell::shared().aboutShown = true;
        widgets::Form *menu = shell::openWindow(shell::kMenu);
        controlOf<QPushButton>(menu, u"Button1"_s)->click();
        // Lets queued events run so the exercise window is registered before it is looked up by
        // name.
        TestSession::settle();
        window = TestSession::window(shell::kExercise1);
        start = controlOf<QPushButton>(window, u"Command1"_s);
        next = controlOf<QPushButton>(window, u"Command2"_s);
        answerBox = controlOf<TextBox>(window, u"Text2"_s);
        nounBox = controlOf<TextBox>(window, u"Text1"_s);
        transcript = controlOf<QLabel>(window, u"Label3"_s);
    }

    // Types the text key by key, then Enter. The window's default button is Next
    // (opensInItsDesignState checks this), so Enter judges the answer as a click on Next would.
    void answer(const QString &text)
    {
        QTest::keyClicks(answerBox, text);
        QTest::keyClick(answerBox, Qt::Key_Return);
    }

    // Controls are looked up once by their form names; the tests show Command1 as Start, Command2
    // as the default button, Text1 as the read-only noun and Label3 as the transcript.
    widgets::Form *window = nullptr;
    QPushButton *start = nullptr;
    QPushButton *next = nullptr;
    TextBox *answerBox = nullptr;
    TextBox *nounBox = nullptr;
    QLabel *transcript = nullptr;
};

} // namespace

// Each slot builds its own TestSession, seeded with draws wherever the order of nouns matters, and
// opens the exercise afresh.
class ArticlesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensInItsDesignState()
    {
        TestSession session;
        Exercise exercise;
        QVERIFY(exercise.window);
        // Only the menu and the exercise are open: the about window stays closed because
        // aboutShown was set.
        QCOMPARE(TestSession::openWindows(), (QStringList{u"hatter"_s, u"p01d1"_s}));
        QCOMPARE(exercise.window->windowTitle(), kTitle);
        QVERIFY(platform::isTopmost(exercise.window));
        QVERIFY(controlOf<QAction>(exercise.window, u"mnuOntop"_s)->isChecked());
        QVERIFY(!controlOf<QPushButton>(exercise.window, u"Command10"_s)->isEnabled());
        QCOMPARE(exercise.start->text(), u"&Start"_s);
        QCOMPARE(exercise.nounBox->text(), QString());
        QVERIFY(exercise.nounBox->isReadOnly());
        QCOMPARE(exercise.window->defaultButton(), exercise.next);
        QCOMPARE(controlOf<QLabel>(exercise.window, u"Label1"_s)->text(), u"a  /  az"_s);
        QCOMPARE(controlOf<QLabel>(exercise.window, u"Label2"_s)->text(),
                 u"1.  Put in the right form of the definite article:"_s);
        // Geometries are written in twips and turned into pixels by toPixels() before being
        // compared.
        QCOMPARE(controlOf<QLabel>(exercise.window, u"Label3"_s)->geometry(),
                 (widgets::TwipsRect{360, 1440, 8535, 2655}.toPixels()));
        QCOMPARE(exercise.answerBox->geometry(), (widgets::TwipsRect{2880, 4440, 975, 495}.toPixels()));
        QCOMPARE(exercise.next->geometry(), (widgets::TwipsRect{3960, 5040, 1215, 495}.toPixels()));
    }

    // Each row gives what the learner types for "orvos", whose article is "az", and whether it is
    // accepted.
    void answers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("right") << u"az"_s << true;
        QTest::addRow("spaces around are trimmed") << u" az "_s << true;
        QTest::addRow("case matters") << u"Az"_s << false;
        QTest::addRow("wrong form") << u"a"_s << false;
        QTest::addRow("nothing typed") << QString() << false;
        QTest::addRow("article and noun typed") << u"az orvos"_s << false;
    }
    void answers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // The first draw gives "orvos"; the second gives "híd" and is reached only after a right
        // answer.
        TestSession session({drawFor(kOrvos), drawFor(kHid)});
        Exercise exercise;
        // Start shows the first noun, disables itself and puts the focus in the answer box.
        exercise.start->click();
        QCOMPARE(exercise.nounBox->text(), u"orvos"_s);
        QVERIFY(!exercise.start->isEnabled());
        QVERIFY(exercise.answerBox->hasFocus());

        exercise.answer(typed);
        // The answer box is emptied after Enter whether the answer is right or wrong.
        QCOMPARE(exercise.answerBox->text(), QString());
        if (accepted) {
            QVERIFY(session.messages.isEmpty());
            // A right answer adds "article noun; " to the transcript and draws the next noun, with
            // no box.
            QCOMPARE(exercise.transcript->text(), u"az orvos; "_s);
            QCOMPARE(exercise.nounBox->text(), u"híd"_s);
        } else {
            // A wrong answer gives one exclamation box, leaves the transcript empty, keeps the
            // same noun and returns the focus to the answer box.
            QCOMPARE(session.messages.last(),
                     (widgets::RecordedMessage{
                         kTitle, u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s,
                         widgets::MessageIcon::Exclamation, true}));
            QCOMPARE(exercise.transcript->text(), QString());
            QCOMPARE(exercise.nounBox->text(), u"orvos"_s);
            QVERIFY(exercise.answerBox->hasFocus());
        }
    }

    void transcriptAndSolution()
    {
        // The draws give orvos, then híd, then position 1, which comes up as "szoba".
        TestSession session({drawFor(kOrvos), drawFor(kHid), drawFor(1)});
        Exercise exercise;
        exercise.start->click();
        exercise.answer(u"az"_s);
        // Command8 shows the solution for the noun on screen ("a híd") without moving on. The
        // learner still has to type it, and only then does "szoba" come.
        controlOf<QPushButton>(exercise.window, u"Command8"_s)->click();
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{kTitle, u"The correct solution is: a híd"_s,
                                            widgets::MessageIcon::Information, false}));
        QVERIFY(exercise.answerBox->hasFocus());
        exercise.answer(u"a"_s);
        QCOMPARE(exercise.transcript->text(), u"az orvos; a híd; "_s);
        QCOMPARE(exercise.nounBox->text(), u"szoba"_s);
    }

    // The noun box is overwritten with "hi", a combining acute and "d". The article "a" is still
    // accepted, and the transcript keeps the text as shown rather than a recomposed form.
    void decomposedAccentsCompareAsTheLetter()
    {
        TestSession session({drawFor(kHid)});
        Exercise exercise;
        exercise.start->click();
        exercise.nounBox->setText(u"hi\u0301d"_s);
        exercise.answer(u"a"_s);
        QVERIFY(session.messages.isEmpty());
        QCOMPARE(exercise.transcript->text(), u"a hi\u0301d; "_s);
    }

    void fullRunCompletesAndRestarts()
    {
        // Draws that keep landing on solved positions; the lowest r lands on position 1, not 0.
        std::vector<double> draws{0.0, 0.0, 0.99999, drawFor(kHid), 0.0, drawFor(kHid)};
        // Trace: 0.0 gives position 1 ("szoba"), the second 0.0 lands on 1 again, and 0.99999
        // reaches 23. drawFor(kHid) gives 9, then 0.0 and drawFor(kHid) hit the solved 1 and 9.
        // The 20 listed positions fill the rest, 23 nouns in all.
        for (int position : {12, 7, 20, kOrvos, 2, 14, 5, 6, 4, 8, 10, 11, 13, 15, 16, 17, 18, 19, 21, 22})
            draws.push_back(drawFor(position));
        TestSession session(draws);
        Exercise exercise;
        exercise.start->click();
        QStringList asked;
        // Answers every noun right from the word table, 23 times, keeping the noun shown before
        // each answer.
        for (int k = 0; k < 23; ++k) {
            const QString noun = exercise.nounBox->text();
            QVERIFY2(!noun.isEmpty(), qPrintable(QString::number(k)));
            asked << noun;
            exercise.answer(articleOf(noun));
        }
        // 23 distinct nouns means no noun was asked twice in the run.
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), 23);
        QVERIFY(!asked.contains(u"autó"_s));
        QCOMPARE(asked.first(), u"szoba"_s);

        // Every answer was right, so the only box is the completion one.
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{
                     kTitle,
                     u"You have completed the exercise. If you want to restart it, click the \"Restart\" button."_s,
                     widgets::MessageIcon::Stop, false}));
        // At the end Next is disabled, and Start, renamed "Restart" without an access key, takes
        // the focus.
        QVERIFY(!exercise.next->isEnabled());
        QVERIFY(exercise.start->isEnabled());
        QCOMPARE(exercise.start->text(), u"Restart"_s);
        QVERIFY(exercise.start->hasFocus());
        QVERIFY(exercise.transcript->text().endsWith(u"; "_s));
        // There is one semicolon per answered noun, 23 in all.
        QCOMPARE(exercise.transcript->text().count(u';'), 23);

        // Enter in the answer box does nothing while Next is disabled.
        exercise.answer(QString());
        // Enter with Next disabled brings no new box and leaves the answer box empty.
        QCOMPARE(exercise.answerBox->text(), QString());
        QCOMPARE(session.messages.count(), 1);

        // Restart clears the transcript and turns the buttons back. The first noun is read from
        // the box rather than fixed by a draw.
        exercise.start->click();
        QCOMPARE(exercise.transcript->text(), QString());
        QVERIFY(exercise.next->isEnabled());
        QVERIFY(!exercise.start->isEnabled());
        const QString first = exercise.nounBox->text();
        QVERIFY(!first.isEmpty());
        exercise.answer(articleOf(first));
        // The new run's transcript starts from nothing, so it holds just the first answer.
        QCOMPARE(exercise.transcript->text(), articleOf(first) + u' ' + first + u"; "_s);
        QCOMPARE(session.messages.count(), 1);
    }

    // "How to..." shows its text in an information box. "On top" toggles the window's topmost
    // state and the item's check mark together, and a second trigger restores both.
    void howToAndOnTop()
    {
        TestSession session;
        Exercise exercise;
        controlOf<QAction>(exercise.window, u"mnuHowto"_s)->trigger();
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{kTitle,
                                            u"Click the \"Start\" button and type your solution in the blank "
                                            u"textbox. Then press the \"Enter\" key. Go on."_s,
                                            widgets::MessageIcon::Information, false}));
        auto *onTop = controlOf<QAction>(exercise.window, u"mnuOntop"_s);
        onTop->trigger();
        QVERIFY(!platform::isTopmost(exercise.window));
        QVERIFY(!onTop->isChecked());
        onTop->trigger();
        QVERIFY(platform::isTopmost(exercise.window));
        QVERIFY(onTop->isChecked());
    }

    // Help's About opens the about window ("sobre") alongside the exercise.
    void aboutFromHelpMenu()
    {
        TestSession session;
        Exercise exercise;
        controlOf<QAction>(exercise.window, u"MnuAbout"_s)->trigger();
        widgets::Form *about = TestSession::window(shell::kAbout);
        QVERIFY(about);
        QVERIFY(controlOf<QPushButton>(about, u"Command1"_s)->isVisible());
        // Opened from the menu it is no splash: no timer will take it away.
        QVERIFY(!controlOf<QTimer>(about, u"Timer1"_s)->isActive());
        // After queued events have run, the about window is still listed among the open windows.
        TestSession::settle();
        QCOMPARE(TestSession::openWindows(), (QStringList{u"hatter"_s, u"p01d1"_s, u"sobre"_s}));
    }

    // The draws give orvos and híd for the first window, then orvos again for the reopened one.
    void reopeningStartsAfresh()
    {
        TestSession session({drawFor(kOrvos), drawFor(kHid), drawFor(kOrvos)});
        {
            Exercise exercise;
            exercise.start->click();
            exercise.answer(u"az"_s);
            // Command3 is clicked and its queued events run; the next Exercise then opens the
            // window again from the menu.
            controlOf<QPushButton>(exercise.window, u"Command3"_s)->click();
            TestSession::settle();
        }
        Exercise again;
        // The reopened window is back in its design state: empty transcript and Start named
        // "&Start".
        QCOMPARE(again.transcript->text(), QString());
        QCOMPARE(again.start->text(), u"&Start"_s);
        again.start->click();
        QCOMPARE(again.nounBox->text(), u"orvos"_s); // solved before closing, asked again now
    }
};

QTEST_MAIN(ArticlesTest)
#include "articles_test.moc"
