// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What each exercise window says aloud, and when, through the recording voice; the Options
// menu's speech switches and how they are remembered.
#include "test_session.h"

#include "input/hungarian_keys.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/picture_box.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "speech/spoken_word.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using speech::SpeechRate;
using speech::Utterance;

namespace {

// Opens exercise number exercise through shell::openExercise and returns its form.
widgets::Form *open(int exercise)
{
    return shell::openExercise(exercise);
}

// Looks up a menu action by its object name, given as a Latin-1 C string.
QAction *item(QWidget *window, const char *name)
{
    return controlOf<QAction>(window, QString::fromLatin1(name));
}

// The type defaults to QPushButton, so button lookups need no template argument.
template <typename T = QPushButton>
T *control(QWidget *window, const QString &name)
{
    return controlOf<T>(window, name);
}

// Types through the Hungarian key map, as on an English keyboard, and presses Enter.
void answer(QWidget *box, const QString &word)
{
    // keysForWord turns the word into the keys an English layout needs, so accented letters go
    // through the program's own key map.
    QTest::keyClicks(box, input::keysForWord(word));
    // Return ends the answer, as the learner would.
    QTest::keyClick(box, Qt::Key_Return);
}

// The r that makes Exercise 1's draw land on a position (1 to 23).
double drawFor(int position)
{
    // Takes the middle of the position's slot when [0, 1) is cut into 23 equal slots. Position 3
    // gives 2.5/23 ≈ 0.109, which lies between 2/23 and 3/23 and away from either edge.
    return (position - 1 + 0.5) / 23.0;
}

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingIsSaidWhileTheSwitchIsOff()
    {
        // One draw is queued, for position 3.
        TestSession session({drawFor(3)});
        widgets::Form *w = open(1);
        QVERIFY(!item(w, "mnuSayAloud")->isChecked());
        // With the switch off, Say it again is disabled and its tooltip names the switch that
        // turns it on.
        QVERIFY(!item(w, "mnuSayAgain")->isEnabled());
        QVERIFY(item(w, "mnuSayAgain")->toolTip().contains(u"Say it aloud"_s));
        control(w, u"Command1"_s)->click();
        control(w, u"Command8"_s)->click();
        answer(control<widgets::TextBox>(w, u"Text2"_s), u"az"_s);
        item(w, "mnuSayAgain")->trigger();
        QVERIFY(session.speech.said().empty());
        QCOMPARE(session.speech.prepares(), 0); // the engine is not even loaded
    }

    void exercise1SaysTheArticleAndNoun()
    {
        TestSession session({drawFor(3), drawFor(9)}); // orvos, then híd
        widgets::Form *w = open(1);
        item(w, "mnuSayAloud")->trigger();
        // Triggering the item stores the switch in settings at once.
        QVERIFY(session.settings.flag(speech::kSayAloudKey, false));
        // Turning the switch on prepares the engine exactly once.
        QCOMPARE(session.speech.prepares(), 1);
        auto *box = control<widgets::TextBox>(w, u"Text2"_s);
        control(w, u"Command1"_s)->click();
        control(w, u"Command8"_s)->click(); // Solution: the answer, never the English around it
        answer(box, u"az"_s);
        answer(box, u"az"_s); // wrong for híd: nothing said
        // Solution and the right answer each say the same phrase, and the wrong answer adds
        // nothing.
        QCOMPARE(session.speech.texts(), (QStringList{u"az orvos"_s, u"az orvos"_s}));
        QTest::keyClick(w, Qt::Key_F5); // Say it again
        // F5 repeats the last phrase at the rate set at that moment, Normal here.
        QCOMPARE(session.speech.said().back(), (Utterance{u"az orvos"_s, SpeechRate::Normal}));
        // The slow switch applies to the next phrase, so the right answer for position 9 is said
        // at Slow.
        item(w, "mnuSpeakSlowly")->trigger();
        answer(box, u"a"_s);
        QCOMPARE(session.speech.said().back(), (Utterance{u"a híd"_s, SpeechRate::Slow}));
    }

    void exercise2SaysTheQuestionAndTheFullAnswer()
    {
        TestSession session;
        // Setting the flag before opening makes the window start with speech on.
        session.settings.setFlag(speech::kSayAloudKey, true);
        widgets::Form *w = open(2);
        control(w, u"Command1"_s)->click();
        control<QCheckBox>(w, u"Check1(6)"_s)->click();
        answer(control<widgets::TextBox>(w, u"Text1(6)"_s), u"Igen, ő sofőr."_s);
        control<QCheckBox>(w, u"Check1(1)"_s)->click();
        answer(control<widgets::TextBox>(w, u"Text1(1)"_s), u"Igen, az."_s); // wrong
        control(w, u"Command4"_s)->click();
        // For question 1 the list holds the model answer, not the learner's wrong one.
        QCOMPARE(session.speech.texts(), (QStringList{u"Szabó Sándor sofőr?"_s, u"Igen, Szabó Sándor sofőr."_s,
                                                      u"Ez szálloda?"_s, u"Nem, ez nem szálloda."_s}));
    }

    void exercise2SaysNothingForAQuestionNotYetShown()
    {
        TestSession session;
        session.settings.setFlag(speech::kSayAloudKey, true);
        widgets::Form *w = open(2);
        control<QCheckBox>(w, u"Check1(0)"_s)->click(); // before Start the questions are blank
        control(w, u"Command4"_s)->click();
        QVERIFY(session.speech.said().empty());
    }

    void gapFillSaysTheWholeSentence_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("spoken");
        // draw picks the sentence. An empty answer row is a gap left blank, so only the stray x
        // makes the first try wrong.
        QTest::addRow("Exercise 3, no verb") << 3 << 0.2 << QString() << u"Ő bolgár."_s;
        QTest::addRow("Exercise 3, verb") << 3 << 0.0 << u"vagyok"_s << u"Én újságíró vagyok."_s;
        QTest::addRow("Exercise 4") << 4 << 0.3 << u"drága"_s << u"Ez a szálloda olcsó, az drága."_s;
    }
    void gapFillSaysTheWholeSentence()
    {
        QFETCH(double, draw);
        QFETCH(QString, spoken);
        TestSession session({draw});
        session.settings.setFlag(speech::kSayAloudKey, true);
        QFETCH(int, exercise);
        widgets::Form *w = open(exercise);
        control(w, u"Command1"_s)->click();
        control(w, u"Command8"_s)->click();
        QFETCH(QString, answer);
        auto *box = control<widgets::TextBox>(w, u"Text1"_s);
        ::answer(box, answer + u"x"_s); // wrong: nothing said
        // Clears the wrong text so that the right answer is typed into an empty box.
        box->setText(QString());
        ::answer(box, answer);
        // Solution and the right answer each say the whole sentence once.
        QCOMPARE(session.speech.texts(), (QStringList{spoken, spoken}));
    }

    void exercise5SaysTheNounNamedAndClicked()
    {
        TestSession session;
        session.settings.setFlag(speech::kSayAloudKey, true);
        widgets::Form *w = open(5);
        control(w, u"Command1"_s)->click();
        answer(control<widgets::TextBox>(w, u"Text1"_s), u"ház"_s);
        // indexedName builds the name of picture k in the Image1 control array.
        const auto picture = [w](int k) { return control<widgets::PictureBox>(w, widgets::indexedName(u"Image1"_s, k)); };
        // Clicking a picture that has already been named repeats its noun.
        QTest::mouseClick(picture(4), Qt::LeftButton);
        QTest::mouseClick(picture(0), Qt::LeftButton); // not named yet
        QCOMPARE(session.speech.texts(), (QStringList{u"ház"_s, u"ház"_s}));
        control(w, u"Command3"_s)->click(); // Solutions (All): twenty words at once help no one
        // Still only the two phrases said before Command3.
        QCOMPARE(session.speech.said().size(), 2u);
    }

    void switchesAreRememberedAcrossWindows()
    {
        TestSession session;
        widgets::Form *first = open(1);
        item(first, "mnuSayAloud")->trigger();
        item(first, "mnuSpeakSlowly")->trigger();
        // The slow switch is saved in settings just like the aloud switch.
        QVERIFY(session.settings.flag(speech::kSpeakSlowlyKey, false));
        first->close();
        TestSession::settle();
        widgets::Form *next = open(5);
        // The next window reads both switches back from settings.
        QVERIFY(item(next, "mnuSayAloud")->isChecked());
        QVERIFY(item(next, "mnuSpeakSlowly")->isChecked());
        QVERIFY(item(next, "mnuSayAgain")->isEnabled());
        item(next, "mnuSayAloud")->trigger();
        // Passing true as the default means a false result proves that false was stored.
        QVERIFY(!session.settings.flag(speech::kSayAloudKey, true));
        QVERIFY(!item(next, "mnuSayAgain")->isEnabled());
    }

    void theItemsFollowTheDesignItems()
    {
        TestSession session;
        // Each listed exercise is opened, checked and closed before the next one.
        for (int exercise : {1, 2, 3, 5}) {
            widgets::Form *w = open(exercise);
            auto *options = w->findChild<QMenu *>(u"mnuOptions"_s);
            QVERIFY(options);
            const QList<QAction *> items = options->actions();
            // OnTop, the keyboard switch, the three speech items, "Practise my mistakes".
            QCOMPARE(items.size(), 6);
            QCOMPARE(items.at(1)->objectName(), u"mnuHungarianKeys"_s);
            QCOMPARE(items.at(2)->text(), u"&Say it aloud"_s);
            QCOMPARE(items.at(3)->text(), u"S&peak slowly"_s);
            QCOMPARE(items.at(4)->text(), u"Say it &again"_s);
            QCOMPARE(items.at(4)->shortcut(), QKeySequence(Qt::Key_F5));
            QCOMPARE(items.at(5)->objectName(), u"mnuPractise"_s);
            w->close();
            // settle lets the closed window go before the next one opens.
            TestSession::settle();
        }
    }

    // No sound server: the switch stays the learner's, the first word not heard brings one
    // message with the reason, and a server that comes later is used at once.
    void withoutSoundTheSwitchWorksAndTheLearnerIsToldOnce()
    {
        TestSession session({drawFor(3), drawFor(9), drawFor(1)}); // orvos, híd, ...
        session.settings.setFlag(speech::kSayAloudKey, true);
        widgets::Form *w = open(1);
        const QString reason = u"No sound output: no sound server answers."_s;
        // Sound becomes unavailable only after the window has opened.
        session.speech.makeUnavailable(reason);
        for (const char *name : {"mnuSayAloud", "mnuSpeakSlowly", "mnuSayAgain"}) {
            // The items stay enabled and show the reason as their tooltip.
            QVERIFY(item(w, name)->isEnabled());
            QCOMPARE(item(w, name)->toolTip(), reason);
        }
        QVERIFY(item(w, "mnuSayAloud")->isChecked());
        item(w, "mnuSayAloud")->trigger();
        // Switching off still works and is saved while there is no sound.
        QVERIFY(!session.settings.flag(speech::kSayAloudKey, true));
        QVERIFY(!item(w, "mnuSayAgain")->isEnabled());
        item(w, "mnuSayAloud")->trigger();
        QVERIFY(session.settings.flag(speech::kSayAloudKey, false));
        QVERIFY(session.messages.isEmpty()); // nothing was to be said yet

        auto *box = control<widgets::TextBox>(w, u"Text2"_s);
        control(w, u"Command1"_s)->click();
        answer(box, u"az"_s);
        // The first word that cannot be heard brings exactly one message.
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.startsWith(u"Pitrenka cannot say the words aloud. "_s + reason));
        QVERIFY(session.messages.last().text.contains(u"once while Pitrenka runs"_s));
        // Say it again and then closing and reopening the window bring no second message.
        item(w, "mnuSayAgain")->trigger();
        w->close();
        TestSession::settle();
        widgets::Form *next = open(1);
        QVERIFY(item(next, "mnuSayAloud")->isChecked());
        item(next, "mnuSayAgain")->trigger();
        QCOMPARE(session.messages.count(), 1);

        // Once sound is back, the tooltip drops the reason and Say it again is heard at once.
        session.speech.makeAvailable();
        QVERIFY(!item(next, "mnuSayAloud")->toolTip().contains(reason));
        item(next, "mnuSayAgain")->trigger();
        // The only phrase heard is the one answered in the first window.
        QCOMPARE(session.speech.texts(), QStringList{u"az orvos"_s});
    }
};

// Builds the application object and runs every private slot of SpeechTest.
QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
