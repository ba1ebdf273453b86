// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of Exercises 3 and 4 driven as a learner drives it: runs to their end, wrong
// answers, switching between the two exercises, Plus, the key map and the values kept on close.
#include "exercises/gap_fill/gap_fill_window.h"
#include "exercises/gap_fill/sentences.h"
#include "input/hungarian_keys.h"
#include "widgets/messages.h"
#include "platform/stacking.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"
#include "support/test_session.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <array>

using exercises::gap_fill::GapFillWindow;
using exercises::gap_fill::sentences;
using widgets::MessageIcon;
using widgets::TextBox;

namespace {

// Drives the gap-fill window of Exercises 3 and 4 through its buttons, key presses and menu items.
// The draws given to TestSession decide which sentence positions come up. GapFill wraps the window
// and finds each control by its object name, and openGapFill opens an exercise through
// shell::openExercise and finds the window, which is registered as p01d3 for both exercises.
// answerUntilComplete answers rightly until a message appears and builds the expected transcript
// from kAnsweredLines; verifyCompleted checks the state a finished run leaves. exerciseMode in the
// shared shell state and the window's values() are read directly to check what is kept across
// runs, switches and closes.
const QString kTitle3 = QStringLiteral("Pitrenka! --- 1. Lecke: 3.");
const QString kTitle4 = QStringLiteral("Pitrenka! --- 1. Lecke: 4.");
const QString kWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
// Compared word for word with the completion message, which is recorded with a stop icon.
const QString kAccomplished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");

// Spread over [0, 1) so that runs visit their positions in a mixed order.
const std::vector<double> kMixedDraws{0.53, 0.11, 0.87, 0.36, 0.72, 0.04, 0.95, 0.28, 0.61, 0.19, 0.44, 0.79,
                                      0.08, 0.66, 0.31, 0.91, 0.49, 0.14, 0.83, 0.25, 0.58, 0.02, 0.97, 0.39};

// Each sentence as the transcript shows it once answered rightly, written out by hand so that a
// wrong word in the sentence table shows; an empty gap before a word leaves two spaces.
const std::array<QString, exercises::gap_fill::kSentenceCount> kAnsweredLines{
    QStringLiteral("Én újságíró vagyok. "), // 0
    QStringLiteral("Te nem mérnök vagy? "), // 1
    QStringLiteral("Ő bolgár. "), // 2
    QStringLiteral("Nagy János magyar. "), // 3
    QStringLiteral("Te magas vagy. "), // 4
    QStringLiteral("Én alacsony vagyok. "), // 5
    QStringLiteral("Ön orvos? "), // 6
    QStringLiteral("John nem amerikai. "), // 7
    QStringLiteral("Te német vagy, ugye? "), // 8
    QStringLiteral("Karin nem lengyel. "), // 9
    QStringLiteral("Én nem vagyok szép. "), // 10
    QStringLiteral("Ő nem sofőr. "), // 11
    QStringLiteral("Te nem újságíró vagy. "), // 12
    QStringLiteral("Te Viktor vagy? "), // 13
    QStringLiteral("Ő bolgár. "), // 14
    QStringLiteral("Anna francia? "), // 15
    QStringLiteral("A sofőr nem német. "), // 16
    QStringLiteral("Én Kati vagyok. "), // 17
    QStringLiteral("Te nem vagy angol? "), // 18
    QStringLiteral("Ön  az orvos? "), // 19
    QStringLiteral("Ön nem Kis József? "), // 20
    QStringLiteral("Ki  ön? "), // 21
    QStringLiteral("Te mi vagy? "), // 22
    QStringLiteral("Nem én vagyok a tanár. "), // 23
    QStringLiteral("Ez a lány szép, az csúnya. "), // 24
    QStringLiteral("Ez a fiú magas, az alacsony. "), // 25
    QStringLiteral("Ez a szálloda olcsó, az drága. "), // 26
    QStringLiteral("Ez a szoba világos, az sötét. "), // 27
    QStringLiteral("Ez az autó új, az régi. "), // 28
    QStringLiteral("Ez a ház kényelmes, az kényelmetlen. "), // 29
    QStringLiteral("Ez a fürdőszoba tiszta, az piszkos. "), // 30
    QStringLiteral("Ez a szekrény kicsi, az nagy. "), // 31
    QStringLiteral("Ez a híd szép, az csúnya. "), // 32
    QStringLiteral("Ez az orvos rossz, az jó. "), // 33
    QStringLiteral("Ez a sziget kicsi, az nagy. "), // 34
    QStringLiteral("Ez az étterem drága, az olcsó. "), // 35
    QStringLiteral("Ez a kulcs régi, az új. "), // 36
    QStringLiteral("Ez a templom magas, az alacsony. "), // 37
    QStringLiteral("Ez a szoba kényelmes, az kényelmetlen. "), // 38
    QStringLiteral("Ez az autó tiszta, az piszkos. "), // 39
};

// Holds only the window pointer, so copies look at the same window. Assigning a new value, as
// valuesSurviveClosing does, points the handle at a window opened again.
struct GapFill {
    GapFillWindow *window;

    // Controls are looked up by object name on each call, not stored.
    TextBox *box(const char *name) const { return controlOf<TextBox>(window, QString::fromLatin1(name)); }
    QPushButton *button(const char *name) const
    {
        return controlOf<QPushButton>(window, QString::fromLatin1(name));
    }
    QLabel *label(const char *name) const { return controlOf<QLabel>(window, QString::fromLatin1(name)); }
    QAction *action(const char *name) const { return controlOf<QAction>(window, QString::fromLatin1(name)); }

    // currentItem is the position asked now, an index into both sentences() and kAnsweredLines.
    int current() const { return window->values().currentItem; }
    // Label3 holds the transcript of the sentences answered in the current run.
    QString transcript() const { return label("Label3")->text(); }

    // Types into the answer box through the key map and presses Enter.
    void answer(const QString &word) const
    {
        TextBox *answerBox = box("Text1");
        // keysForWord gives the keys that the answer box's key map turns back into the word, so
        // accented answers go the same way a learner's typing goes.
        QTest::keyClicks(answerBox, input::keysForWord(word));
        QTest::keyClick(answerBox, Qt::Key_Return);
    }
    // Uses the answer from the sentence table for the position on screen.
    void answerRightly() const { answer(sentences().at(std::size_t(current())).answer); }

    // The sentence on screen, which must never lack the text before its gap.
    bool showsCurrentSentence() const
    {
        const auto &sentence = sentences().at(std::size_t(current()));
        // Text2 must be the start of the sentence plus one space, and Text3 one space plus its
        // end. For position 2, whose gap is empty, Text2 reads "Ő bolgár ".
        return box("Text2")->text() == sentence.begin + u' ' && box("Text3")->text() == u' ' + sentence.end;
    }
};

GapFill openGapFill(int exercise)
{
    shell::openExercise(exercise);
    // qobject_cast gives null when the window is missing or of another class, and
    // loadShowsTheExerciseOpened checks for that.
    auto *window = qobject_cast<GapFillWindow *>(TestSession::window(QStringLiteral("p01d3")));
    return {window};
}

// Answers rightly until the completion message; returns the positions asked, in order.
QList<int> answerUntilComplete(const GapFill &gapFill, TestSession &session, QString *expectedTranscript)
{
    QList<int> asked;
    const qsizetype before = session.messages.count();
    // The loop ends at the first new message, normally the completion but also a wrong answer. The
    // cap of 60 ends a run that never completes, and the caller then sees too many positions.
    while (session.messages.count() == before && asked.size() < 60) {
        if (!gapFill.showsCurrentSentence())
            return asked << -1;
        *expectedTranscript += kAnsweredLines.at(std::size_t(gapFill.current()));
        asked << gapFill.current();
        gapFill.answerRightly();
    }
    return asked;
}

void verifyCompleted(const GapFill &gapFill, TestSession &session, const QString &title)
{
    QCOMPARE(session.messages.last(), (widgets::RecordedMessage{title, kAccomplished, MessageIcon::Stop, true}));
    QCOMPARE(gapFill.button("Command1")->text(), QStringLiteral("&Restart"));
    QVERIFY(gapFill.button("Command1")->isEnabled());
    QVERIFY(!gapFill.button("Command2")->isEnabled());
    // After completion there is no default button, so Enter presses nothing.
    QVERIFY(gapFill.window->defaultButton() == nullptr);
    QVERIFY(gapFill.button("Plus")->isVisible());
    QVERIFY(gapFill.label("Label1")->isVisible());
    QVERIFY(gapFill.box("Text2")->text().isEmpty());
    QVERIFY(gapFill.box("Text3")->text().isEmpty());
    // askedCount drops back to 0 when a run ends. Start or Restart makes it 1 again.
    QCOMPARE(gapFill.window->values().askedCount, 0);
    // Enter in the answer box while Next is disabled leaves no line break for the next answer.
    QTest::keyClick(gapFill.box("Text1"), Qt::Key_Return);
    QVERIFY(gapFill.box("Text1")->text().isEmpty());
}

} // namespace

class GapFillWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadShowsTheExerciseOpened_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instruction");
        // The instruction texts are compared exactly, including their leading space.
        QTest::addRow("Exercise 3") << 3 << kTitle3 << QStringLiteral(" 3. Put in the right form of verb if needed.");
        QTest::addRow("Exercise 4") << 4 << kTitle4
                                    << QStringLiteral(" 4. Put in the missing adjective.  (!!  Antonyms)");
    }
    void loadShowsTheExerciseOpened()
    {
        QFETCH(int, exercise);
        TestSession session;
        const GapFill gapFill = openGapFill(exercise);
        QVERIFY(gapFill.window);
        QTEST(gapFill.window->windowTitle(), "title");
        QTEST(gapFill.label("Label2")->text(), "instruction");
        // Command6 opens Exercise 3 and Command7 opens Exercise 4, so the button for the exercise
        // already open is disabled.
        QCOMPARE(gapFill.button("Command6")->isEnabled(), exercise != 3);
        QCOMPARE(gapFill.button("Command7")->isEnabled(), exercise != 4);
        // Next, Command2, is the default button at load, so Enter answers.
        QCOMPARE(gapFill.window->defaultButton(), gapFill.button("Command2"));
        // The window opens on top: the checked menu item and the topmost state agree.
        QVERIFY(gapFill.action("mnuOntop")->isChecked());
        QVERIFY(platform::isTopmost(gapFill.window));
        QVERIFY(gapFill.label("Label1")->isVisible());
        QVERIFY(gapFill.label("Label5")->isHidden());
    }

    // A whole run of each mode: every position of its range once, none outside it, the
    // transcript in order, then the beep, the completion message and "&Restart".
    void completeRuns_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("count");
        // lo and count give the range a run covers: Exercise 3 covers positions 0 to 11, or 0 to
        // 23 with Plus; Exercise 4 covers 24 to 31, or 24 to 39 with Plus.
        QTest::addRow("Exercise 3") << 3 << false << 0 << 12;
        QTest::addRow("Exercise 3 Plus") << 3 << true << 0 << 24;
        QTest::addRow("Exercise 4") << 4 << false << 24 << 8;
        QTest::addRow("Exercise 4, Plus before Start") << 4 << true << 24 << 16;
    }
    void completeRuns()
    {
        QFETCH(int, exercise);
        QFETCH(bool, plus);
        QFETCH(int, lo);
        QFETCH(int, count);
        TestSession session(kMixedDraws);
        const GapFill gapFill = openGapFill(exercise);
        if (plus) {
            // Plus before Start widens the range and hides Label1.
            gapFill.button("Plus")->click();
            QVERIFY(gapFill.label("Label1")->isHidden());
        }
        // Start disables itself and hides Plus, so the range cannot change during a run.
        gapFill.button("Command1")->click();
        QVERIFY(!gapFill.button("Command1")->isEnabled());
        QVERIFY(gapFill.button("Plus")->isHidden());
        // exerciseMode is 3 or 4 without Plus, 1 for Exercise 3 with Plus and 2 for Exercise 4
        // with Plus.
        QCOMPARE(shell::shared().exerciseMode, exercise == 3 ? (plus ? 1 : 3) : (plus ? 2 : 4));

        QString expectedTranscript;
        const QList<int> asked = answerUntilComplete(gapFill, session, &expectedTranscript);
        QCOMPARE(session.messages.count(), 1);
        // As many positions as the range holds, all distinct, from lo to lo + count - 1. With
        // Exercise 4 and Plus, that is 16 positions from 24 to 39, each asked once.
        QCOMPARE(asked.size(), count);
        const QSet<int> distinct(asked.begin(), asked.end());
        QCOMPARE(distinct.size(), count);
        QCOMPARE(*std::min_element(asked.begin(), asked.end()), lo);
        QCOMPARE(*std::max_element(asked.begin(), asked.end()), lo + count - 1);
        QCOMPARE(gapFill.transcript(), expectedTranscript);
        CHECKED(verifyCompleted(gapFill, session, exercise == 3 ? kTitle3 : kTitle4));
        // plusFlag stays set after the run ends.
        QCOMPARE(gapFill.window->values().plusFlag, plus ? 1 : 0);

        // Restart clears the transcript and runs the same range again, Plus included.
        gapFill.button("Command1")->click();
        QVERIFY(gapFill.transcript().isEmpty());
        // Restart counts its first sentence as asked, so askedCount is 1.
        QCOMPARE(gapFill.window->values().askedCount, 1);
        QVERIFY(gapFill.showsCurrentSentence());
        QString again;
        // The second run again covers count positions, so the positions solved in the first run
        // were cleared.
        QCOMPARE(answerUntilComplete(gapFill, session, &again).size(), count);
    }

    void emptyGapWantsAnEmptyAnswer()
    {
        TestSession session({0.2}); // 12 x 0.2 gives position 2, "Ő bolgár"
        const GapFill gapFill = openGapFill(3);
        gapFill.button("Command1")->click();
        QCOMPARE(gapFill.current(), 2);
        QCOMPARE(gapFill.box("Text2")->text(), QStringLiteral("Ő bolgár "));

        // "vagy" is wrong for a gap that should stay empty.
        gapFill.answer(QStringLiteral("vagy"));
        QCOMPARE(session.messages.last(), (widgets::RecordedMessage{kTitle3, kWrong, MessageIcon::Exclamation, true}));
        QCOMPARE(gapFill.box("Text1")->text(), QStringLiteral("vagy")); // kept, in red
        QCOMPARE(gapFill.box("Text1")->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
        QVERIFY(gapFill.transcript().isEmpty());

        gapFill.box("Text1")->setText(QString());
        // An empty box and Enter is the right answer here. No new message is recorded, the
        // sentence goes into the transcript with the empty gap closed up, and another position
        // comes up.
        QTest::keyClick(gapFill.box("Text1"), Qt::Key_Return);
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(gapFill.transcript(), QStringLiteral("Ő bolgár. "));
        QVERIFY(gapFill.current() != 2);
        QVERIFY(gapFill.showsCurrentSentence());
    }

    void answerBoxUsesTheKeyMap()
    {
        TestSession session({0.3}); // 8 x 0.3 + 24 gives position 26, "drága"
        const GapFill gapFill = openGapFill(4);
        gapFill.button("Command1")->click();
        QCOMPARE(gapFill.current(), 26);
        // Three mapped keys are typed without Enter, so nothing is checked yet.
        QTest::keyClicks(gapFill.box("Text1"), QStringLiteral("=0+"));
        QCOMPARE(gapFill.box("Text1")->text(), QStringLiteral("óöÓ"));
        gapFill.box("Text1")->setText(QString());
        QTest::keyClicks(gapFill.box("Text1"), QStringLiteral("dr'ga"));
        QCOMPARE(gapFill.box("Text1")->text(), QStringLiteral("drága"));
        // The right answer records no message and adds the answered sentence to the transcript.
        QTest::keyClick(gapFill.box("Text1"), Qt::Key_Return);
        QVERIFY(session.messages.isEmpty());
        QCOMPARE(gapFill.transcript(), QStringLiteral("Ez a szálloda olcsó, az drága. "));
    }

    // Switching mid-run: the view is reset but the mode, the sentence last asked and the solved
    // positions stay, so the run that follows asks only what is left and then ends.
    void switchingMidRun()
    {
        TestSession session(kMixedDraws);
        const GapFill gapFill = openGapFill(3);
        gapFill.button("Command1")->click();
        QSet<int> solved;
        // Three right answers in Exercise 3. The position on screen after them is lastAsked, which
        // is not yet answered.
        for (int k = 0; k < 3; ++k) {
            solved << gapFill.current();
            gapFill.answerRightly();
        }
        const int lastAsked = gapFill.current();
        QVERIFY(!gapFill.transcript().isEmpty());

        // Command7 switches to Exercise 4. The view is cleared and Start is enabled again, while
        // exerciseMode and currentItem stay.
        gapFill.button("Command7")->click();
        QCOMPARE(gapFill.window->windowTitle(), kTitle4);
        QCOMPARE(gapFill.label("Label2")->text(), QStringLiteral("4. Put in the missing word. (Antonyms)"));
        QVERIFY(gapFill.transcript().isEmpty());
        for (const char *name : {"Text1", "Text2", "Text3"})
            QVERIFY(gapFill.box(name)->text().isEmpty());
        QCOMPARE(gapFill.button("Command1")->text(), QStringLiteral("&Start&"));
        QVERIFY(gapFill.button("Command1")->isEnabled());
        QVERIFY(!gapFill.button("Command7")->isEnabled());
        QVERIFY(gapFill.button("Command6")->isEnabled());
        QCOMPARE(shell::shared().exerciseMode, 3);
        QCOMPARE(gapFill.current(), lastAsked);

        // Next before Start checks the sentence last asked and draws from the mode still set.
        gapFill.answerRightly();
        solved << lastAsked;
        QVERIFY(session.messages.isEmpty());
        // The new position comes from 0 to 11, the range of mode 3, and is not one already solved.
        QVERIFY(gapFill.current() >= 0 && gapFill.current() <= 11);
        QVERIFY(!solved.contains(gapFill.current()));
        QVERIFY(gapFill.showsCurrentSentence());

        // Switching back to Exercise 3 clears the view again.
        gapFill.button("Command6")->click();
        QCOMPARE(gapFill.window->windowTitle(), kTitle3);
        QCOMPARE(gapFill.label("Label2")->text(), QStringLiteral("3. Put in the right form of the verb if needed."));
        QVERIFY(gapFill.transcript().isEmpty());
        QVERIFY(!gapFill.button("Command6")->isEnabled());
        QVERIFY(gapFill.button("Command7")->isEnabled());

        gapFill.button("Command1")->click();
        QString transcript;
        const QList<int> asked = answerUntilComplete(gapFill, session, &transcript);
        // Four positions were solved before and during the switch, so the run asks the other
        // eight.
        QVERIFY(!asked.contains(-1));
        QCOMPARE(asked.size(), 12 - solved.size()); // the run ends when nothing unsolved is left
        for (int position : asked)
            QVERIFY(!solved.contains(position) && position <= 11);
        CHECKED(verifyCompleted(gapFill, session, kTitle3));
    }

    // Positions solved in a Plus run stay solved after a switch: a Start that finds nothing left
    // ends the run at once, and Restart brings every sentence back.
    void startWithNothingLeftEndsTheRun()
    {
        std::vector<double> inOrder;
        for (int k = 0; k < 12; ++k)
            inOrder.push_back((k + 0.5) / 24.0); // positions 0 to 11 of the Plus range, in turn
        TestSession session(inOrder);
        const GapFill gapFill = openGapFill(3);
        gapFill.button("Plus")->click();
        gapFill.button("Command1")->click();
        for (int k = 0; k < 12; ++k) {
            QCOMPARE(gapFill.current(), k);
            gapFill.answerRightly();
        }
        // After twelve answers in the Plus range of 24, the next position comes from 12 to 23.
        QVERIFY(gapFill.current() >= 12);
        gapFill.button("Command7")->click();
        gapFill.button("Command6")->click();
        // Switching away and back clears Plus.
        QCOMPARE(gapFill.window->values().plusFlag, 0);

        // Start in mode 3 finds positions 0 to 11 all solved, so it ends the run at once with the
        // completion message.
        gapFill.button("Command1")->click();
        QCOMPARE(shell::shared().exerciseMode, 3);
        CHECKED(verifyCompleted(gapFill, session, kTitle3));

        // Restart clears the solved positions, so a sentence from 0 to 11 comes up.
        gapFill.button("Command1")->click();
        QVERIFY(gapFill.showsCurrentSentence());
        QVERIFY(gapFill.current() <= 11);
    }

    void helpAndSolutionMessages()
    {
        TestSession session({0.2});
        const GapFill gapFill = openGapFill(3);
        gapFill.button("Command1")->click();
        // Command8 shows the solution. With draw 0.2 the position is 2, whose gap is empty, so the
        // message ends right after "is: ".
        gapFill.button("Command8")->click();
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{kTitle3, QStringLiteral("The correct solution is: "),
                                            MessageIcon::Information, false}));
        // The how-to text is followed by two CRLF pairs and then the shared character help
        // sentence.
        gapFill.action("menuHow")->trigger();
        QCOMPARE(session.messages.last().text,
                 QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then press the "
                                "\"Enter\" key. Go on.\r\n\r\n")
                     + input::kCharHelpSentence);
        QCOMPARE(session.messages.last().icon, MessageIcon::Information);

        // Command9 shows Label5, and pressed again hides it.
        gapFill.button("Command9")->click();
        QVERIFY(gapFill.label("Label5")->isVisible());
        gapFill.button("Command9")->click();
        QVERIFY(gapFill.label("Label5")->isHidden());

        // Each trigger of mnuOntop flips both the check mark and the window's topmost state.
        QAction *onTop = gapFill.action("mnuOntop");
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!platform::isTopmost(gapFill.window));
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(platform::isTopmost(gapFill.window));
    }

    void solutionShowsTheMissingWord_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("word");
        // Draw 0.0 gives position 0; 0.1 times 12 is 1.2, which gives position 1; 0.3 times 8 plus
        // 24 is 26.4, which gives position 26.
        QTest::addRow("Exercise 3, \"Én újságíró\"") << 3 << 0.0 << kTitle3 << QStringLiteral("vagyok");
        QTest::addRow("Exercise 3, \"Te nem mérnök\"") << 3 << 0.1 << kTitle3 << QStringLiteral("vagy");
        QTest::addRow("Exercise 4, \"Ez a szálloda olcsó, az\"") << 4 << 0.3 << kTitle4 << QStringLiteral("drága");
    }
    void solutionShowsTheMissingWord()
    {
        QFETCH(int, exercise);
        QFETCH(double, draw);
        QFETCH(QString, title);
        QFETCH(QString, word);
        TestSession session({draw});
        const GapFill gapFill = openGapFill(exercise);
        gapFill.button("Command1")->click();
        // The solution message ends with the missing word of the position on screen.
        gapFill.button("Command8")->click();
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{title, QStringLiteral("The correct solution is: ") + word,
                                            MessageIcon::Information, false}));
    }

    void valuesSurviveClosing()
    {
        TestSession session(kMixedDraws);
        GapFill gapFill = openGapFill(4);
        gapFill.button("Plus")->click();
        gapFill.button("Command1")->click();
        // Start asks one sentence and the right answer asks another, so askedCount is 2.
        gapFill.answerRightly();
        const exercises::gap_fill::GapFillValues kept = gapFill.window->values();
        QCOMPARE(kept.askedCount, 2);

        // Closing sets exerciseMode to 0, clears switchingFlag and removes the window from the
        // registry.
        gapFill.window->close();
        TestSession::settle();
        QCOMPARE(shell::shared().exerciseMode, 0);
        QVERIFY(!shell::shared().switchingFlag);
        QVERIFY(!TestSession::window(QStringLiteral("p01d3")));

        // Reopening brings back plusFlag, currentItem and askedCount from before the close, but
        // not the transcript.
        gapFill = openGapFill(4);
        QCOMPARE(gapFill.window->values().plusFlag, kept.plusFlag);
        QCOMPARE(gapFill.current(), kept.currentItem);
        QCOMPARE(gapFill.window->values().askedCount, kept.askedCount);
        QVERIFY(gapFill.transcript().isEmpty());
        QCOMPARE(gapFill.button("Command1")->text(), QStringLiteral("&Start"));
        // The sentence last asked can still be answered: the lists are filled again at load.
        gapFill.answerRightly();
        // The answer counts one more sentence asked.
        QCOMPARE(gapFill.window->values().askedCount, kept.askedCount + 1);
        QVERIFY(gapFill.showsCurrentSentence());
    }
};

QTEST_MAIN(GapFillWindowTest)
#include "gap_fill_window_test.moc"
