// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 2 (p01d2) driven as a learner drives it: ticking a picture's check box, typing into
// its answer box through the key map, Enter, and the buttons and menus.
#include "exercises/picture_questions/picture_table.h"
#include "exercises/register_windows.h"
#include "widgets/form.h"
#include "widgets/picture_box.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"
#include "support/test_session.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using widgets::MessageIcon;
using widgets::PictureVariant;
using widgets::RecordedMessage;
using widgets::TextBox;

namespace {

// Every recorded message in this exercise carries this window title as its caption, so the
// RecordedMessage comparisons below match it exactly, leading spaces included.
const QString kTitle = u"  Pitrenka! --- 1. Lecke: 2."_s;
// The one message given for any answer that is not accepted; the wrong-answer tests and the
// capital-letter test all compare against this exact text.
const QString kWrong = u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s;

// Opens Exercise 2 through the shell's navigation by its registered name; most tests use the
// returned form without checking it for null.
widgets::Form *openExercise2()
{
    return shell::openWindow(shell::kExercise2);
}

// Builds a control-array style name, for example indexed("Text1", 3) gives "Text1(3)"; k runs over
// the picture indexes 0 to 7.
QString indexed(const char *name, int k)
{
    return u"%1(%2)"_s.arg(QString::fromLatin1(name)).arg(k);
}

TextBox *answerBox(QWidget *w, int k)
{
    return controlOf<TextBox>(w, indexed("Text1", k));
}

widgets::PictureBox *image(QWidget *w, int k)
{
    return controlOf<widgets::PictureBox>(w, indexed("Image1", k));
}

QPushButton *button(QWidget *w, const char *name)
{
    return controlOf<QPushButton>(w, QString::fromLatin1(name));
}

// Clicking a picture's check box makes that picture the current one:
// startShowsLineDrawingsAndTheCharButton shows that it fills the question label and moves focus
// into the answer box.
void pick(QWidget *w, int k)
{
    controlOf<QCheckBox>(w, indexed("Check1", k))->click();
}

// Picks the picture, types the answer key by key and presses Enter in its box.
void answer(QWidget *w, int k, const QString &typed)
{
    // The pick comes first so that the typed keys and the Enter go to the picture's own box;
    // typeKeys sends them one by one, so they pass through the key map as a learner's keys would.
    pick(w, k);
    TextBox *box = answerBox(w, k);
    typeKeys(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

// All three must hold: the picture switched to its coloured variant, a picture actually loaded in
// the frame, and the answer box locked against further typing.
bool solved(QWidget *w, int k)
{
    return image(w, k)->variant() == PictureVariant::Colour && !image(w, k)->isEmpty() && answerBox(w, k)->isLocked();
}

// The short answer of each picture: the quickest way to solve it.
QString shortAnswer(int k)
{
    // Picks the short form from the table's expected reply: Yes gives "Igen, az.", any other reply
    // gives "Nem, nem az."; picture 4, for example, is a "no" picture, as the "yes to a no
    // picture" row of wrongAnswers relies on.
    return exercises::picture_questions::pictureTable().at(std::size_t(k)).reply
                   == exercises::picture_questions::Reply::Yes
               ? u"Igen, az."_s
               : u"Nem, nem az."_s;
}

} // namespace

class PictureQuestionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the keys typed with the text the box must show; from these rows and the later
    // tests, "=" gives ó, "0" gives ö, "+" gives Ó, "[" gives ő and ";" gives é, while letters
    // typed already accented pass unchanged.
    void keyMapThroughAnAnswerBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addRow("= then 0") << u"=0"_s << u"óö"_s;
        QTest::addRow("+") << u"+"_s << u"Ó"_s;
        QTest::addRow("accented letters typed directly") << u"áőŰ"_s << u"áőŰ"_s;
        QTest::addRow("a sentence with mapped keys") << u"Igen, sof[r."_s << u"Igen, sofőr."_s;
    }
    // Runs the same keys through every answer box after Start, so a box that missed the key map
    // would fail its own row.
    void keyMapThroughAnAnswerBox()
    {
        QFETCH(QString, typed);
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        for (int k = 0; k < exercises::picture_questions::kPictureCount; ++k) {
            pick(w, k);
            typeKeys(answerBox(w, k), typed);
            QTEST(answerBox(w, k)->text(), "shown");
        }
    }

    // Checks the design state before Start (title, On-top already ticked, the Char button hidden,
    // Command5 disabled, empty frames) and then what Start changes.
    void startShowsLineDrawingsAndTheCharButton()
    {
        TestSession session;
        auto *w = openExercise2();
        QCOMPARE(w->windowTitle(), kTitle);
        QVERIFY(controlOf<QAction>(w, u"mnuOntop"_s)->isChecked());
        QVERIFY(button(w, "Command11")->isHidden());
        QVERIFY(!button(w, "Command5")->isEnabled());
        for (int k = 0; k < 8; ++k)
            QVERIFY(image(w, k)->isEmpty());

        button(w, "Command1")->click();
        QVERIFY(!button(w, "Command1")->isEnabled());
        QCOMPARE(w->defaultButton(), button(w, "Command2"));
        QVERIFY(!button(w, "Command11")->isHidden());
        const auto &table = exercises::picture_questions::pictureTable();
        for (int k = 0; k < 8; ++k) {
            // Compares addresses: each frame must hold the very scene object stored in the picture
            // table.
            QCOMPARE(image(w, k)->scene(), &table.at(std::size_t(k)).scene);
            QCOMPARE(image(w, k)->variant(), PictureVariant::Line);
            QCOMPARE(image(w, k)->accessibleName(), table.at(std::size_t(k)).scene.description);
            QCOMPARE(answerBox(w, k)->accessibleName(), u"Answer to: "_s + table.at(std::size_t(k)).question);
            // Question labels stay empty after Start; a question appears only when its picture is
            // picked, as the check on picture 5 below shows.
            QVERIFY(controlOf<QLabel>(w, indexed("Label1", k))->text().isEmpty());
        }
        pick(w, 5);
        QCOMPARE(controlOf<QLabel>(w, indexed("Label1", 5))->text(), u"Ő mérnök?"_s);
        QCOMPARE(w->focusWidget(), answerBox(w, 5));
    }

    // Builds one row per accepted form, named like "4: Nem, nem az."; picture 0 has three forms,
    // pictures 4 and 6 have four, and the last row checks that spaces around an answer are
    // dropped.
    void fourFormsAccepted_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("typed");
        const QList<std::pair<int, QStringList>> forms{
            {0, {u"Igen, ez autó."_s, u"Igen, az."_s, u"Igen, autó."_s}},
            {4, {u"Nem, Anna nem magyar."_s, u"Nem, nem az."_s, u"Nem, nem magyar."_s, u"Nem, ő nem magyar."_s}},
            {6, {u"Igen, Szabó Sándor sofőr."_s, u"Igen, az."_s, u"Igen, sofőr."_s, u"Igen, ő sofőr."_s}},
        };
        for (const auto &[picture, answers] : forms) {
            for (const QString &typed : answers)
                QTest::addRow("%d: %s", picture, qPrintable(typed)) << picture << typed;
        }
        QTest::addRow("1: short with spaces around") << 1 << u"   Nem, nem az.  "_s;
    }
    void fourFormsAccepted()
    {
        QFETCH(int, picture);
        QFETCH(QString, typed);
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        answer(w, picture, typed);
        QVERIFY(session.messages.isEmpty());
        QVERIFY(solved(w, picture));
        // The box keeps the answer trimmed of its surrounding spaces, not as typed.
        QCOMPARE(answerBox(w, picture)->text(), typed.trimmed());
    }

    // Rows for a missing full stop, a yes to a "no" picture, an empty answer and one made only of
    // spaces; each must be refused.
    void wrongAnswers_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("typed");
        QTest::addRow("bare answer without its full stop") << 6 << u"Igen, sofőr"_s;
        QTest::addRow("yes to a no picture") << 4 << u"Igen, az."_s;
        QTest::addRow("empty") << 0 << QString();
        QTest::addRow("only spaces") << 2 << u"    "_s;
    }
    void wrongAnswers()
    {
        QFETCH(int, picture);
        QFETCH(QString, typed);
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        answer(w, picture, typed);
        // Only the wrong-answer message: no capital-letter warning, no beep.
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last(), (RecordedMessage{kTitle, kWrong, MessageIcon::Exclamation, false}));
        QVERIFY(!solved(w, picture));
        QCOMPARE(image(w, picture)->variant(), PictureVariant::Line);
        QCOMPARE(answerBox(w, picture)->text(), typed.trimmed());
        QCOMPARE(w->focusWidget(), answerBox(w, picture));
    }

    // A small initial and a double space are both corrected in the box to "Igen, az.", one
    // capital-letter warning is given, and the corrected answer is then accepted.
    void smallInitialAndDoubleSpaceCorrectedThenAccepted()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        answer(w, 0, u"igen,  az."_s);
        QCOMPARE(answerBox(w, 0)->text(), u"Igen, az."_s);
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last(),
                 (RecordedMessage{kTitle, u"Attention to capital letters!"_s, MessageIcon::Exclamation, true}));
        QVERIFY(solved(w, 0));
    }

    void capitalWarningForAHungarianLetterThenWrong()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        // "[" is ő: upper-casing must know the Hungarian letters.
        answer(w, 5, u"[ nem m;rn0k"_s);
        // The corrected text still lacks its full stop, so the warning is followed by the
        // wrong-answer message: two messages, in that order.
        QCOMPARE(answerBox(w, 5)->text(), u"Ő nem mérnök"_s);
        QCOMPARE(session.messages.count(), 2);
        QCOMPARE(session.messages.all().at(0).text, u"Attention to capital letters!"_s);
        QCOMPARE(session.messages.all().at(1).text, kWrong);
    }

    // A solved picture must count once only: Enter and typing on its locked box change nothing,
    // and the completion message may come only with the eighth distinct picture.
    void enterOnASolvedPictureChangesNothingAndCompletionNeedsAllEight()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        answer(w, 0, shortAnswer(0));
        QVERIFY(solved(w, 0));
        // Three rounds of Enter on the solved box: had any of them counted picture 0 again, the
        // completion message would appear before picture 7 and the empty-messages check after
        // pictures 1 to 6 would fail.
        for (int again = 0; again < 3; ++again) {
            QTest::keyClick(answerBox(w, 0), Qt::Key_Return);
            answer(w, 0, u"x"_s); // typing into a locked box changes nothing either
        }
        QCOMPARE(answerBox(w, 0)->text(), u"Igen, az."_s);
        for (int k = 1; k < 7; ++k)
            answer(w, k, shortAnswer(k));
        QVERIFY(session.messages.isEmpty());
        QVERIFY(button(w, "Command2")->isEnabled());

        answer(w, 7, shortAnswer(7));
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last(),
                 (RecordedMessage{kTitle,
                                  u"This exercise has been accomplished. If you want to restart it, click the "
                                  "\"Restart\" button."_s,
                                  MessageIcon::Stop, false}));
        // After completion every picture stays solved, Start has become Restart with focus on it,
        // Command2 is disabled and the form has no default button.
        for (int k = 0; k < 8; ++k)
            QVERIFY(solved(w, k));
        QPushButton *start = button(w, "Command1");
        QCOMPARE(start->text(), u"&Restart"_s);
        QVERIFY(start->isEnabled());
        QCOMPARE(w->focusWidget(), start);
        QVERIFY(!button(w, "Command2")->isEnabled());
        QCOMPARE(w->defaultButton(), nullptr);

        // Restart: a fresh run, and again eight pictures are needed.
        start->click();
        QVERIFY(button(w, "Command2")->isEnabled());
        QCOMPARE(w->defaultButton(), button(w, "Command2"));
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(image(w, k)->variant(), PictureVariant::Line);
            QVERIFY(!answerBox(w, k)->isLocked());
            QVERIFY(answerBox(w, k)->text().isEmpty());
        }
        for (int k = 0; k < 7; ++k)
            answer(w, k, shortAnswer(k));
        QCOMPARE(session.messages.count(), 1);
        answer(w, 7, shortAnswer(7));
        QCOMPARE(session.messages.count(), 2);
    }

    // The solution message gives the full form, then " / " and the short form, for the picked
    // picture; focus goes back to that picture's box.
    void solutionForPicture1()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        pick(w, 1);
        button(w, "Command4")->click();
        QCOMPARE(session.messages.last(),
                 (RecordedMessage{kTitle, u"The correct solution is: Nem, ez nem szálloda. / Nem, nem az."_s,
                                  MessageIcon::Information, false}));
        QCOMPARE(w->focusWidget(), answerBox(w, 1));
    }

    // With no picture picked and no Start, both parts are empty, leaving only the separator after
    // the prefix.
    void solutionBeforeAnyPickIsEmpty()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command4")->click();
        QCOMPARE(session.messages.last().text, u"The correct solution is:  / "_s);
    }

    // The Char button toggles the help line Label5: the first click shows it and returns focus to
    // the picked picture's box, the second hides it.
    void charTwiceHidesTheHelpLine()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        pick(w, 3);
        auto *help = controlOf<QLabel>(w, u"Label5"_s);
        QVERIFY(help->isHidden());
        button(w, "Command11")->click();
        QVERIFY(help->isVisible());
        QCOMPARE(w->focusWidget(), answerBox(w, 3));
        button(w, "Command11")->click();
        QVERIFY(help->isHidden());
    }

    // Once the picked picture's box is locked, the Char button keeps focus instead of handing it
    // to the box.
    void charLeavesFocusOnButtonWhenTheBoxIsLocked()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        answer(w, 3, shortAnswer(3));
        QPushButton *charButton = button(w, "Command11");
        charButton->setFocus();
        charButton->click();
        QCOMPARE(w->focusWidget(), charButton);
    }

    // Focus is put on Command4 first to show that the how-to message hands focus back to the
    // picked picture's box, not to the control that last had it.
    void howToText()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        pick(w, 2);
        button(w, "Command4")->setFocus();
        controlOf<QAction>(w, u"mnuHow"_s)->trigger();
        QCOMPARE(session.messages.last(),
                 (RecordedMessage{kTitle,
                                  u"Click the \"Start\" button. Then choose a picture and click the check box in its "
                                  "upper left hand corner. Answer the question and press \"Enter\". Go on.\r\n\r\n"
                                  "If you want to see how to type the special Hungarian characters (á, é etc.) on an "
                                  "English keyboard, click the \"Char\" button. If you want that information to "
                                  "desappear, click again."_s,
                                  MessageIcon::Information, false}));
        QCOMPARE(w->focusWidget(), answerBox(w, 2));
    }

    // Before Start the boxes already work, with the lists as the last window left them: empty in
    // the first opening, so only the short answer can match.
    void beforeStartAPictureCanBeSolvedAndStartBeginsAfresh()
    {
        TestSession session;
        auto *w = openExercise2();
        answer(w, 0, u"Igen, az."_s);
        QVERIFY(solved(w, 0));
        QVERIFY(session.messages.isEmpty());
        button(w, "Command1")->click();
        QCOMPARE(image(w, 0)->variant(), PictureVariant::Line);
        QVERIFY(!answerBox(w, 0)->isLocked());
        QVERIFY(answerBox(w, 0)->text().isEmpty());
    }

    void reopenedWindowKeepsTheListsButNotTheCount()
    {
        TestSession session;
        auto *w = openExercise2();
        button(w, "Command1")->click();
        for (int k = 0; k < 7; ++k)
            answer(w, k, shortAnswer(k));
        // Picture 4 is picked last before closing, and after reopening Command4 shows picture 4's
        // solution without a new pick.
        pick(w, 4);
        w->close();
        // settle lets the closing finish before the window is opened again, so the reopened form
        // is a newly built one.
        TestSession::settle();

        w = openExercise2();
        QVERIFY(w);
        // Design state again: empty frames, Start shown as at first.
        QVERIFY(image(w, 0)->isEmpty());
        QCOMPARE(button(w, "Command1")->text(), u"&Start"_s);
        // The answers built last survive closing.
        button(w, "Command4")->click();
        QCOMPARE(session.messages.last().text, u"The correct solution is: Nem, Anna nem magyar. / Nem, nem az."_s);
        // The count does not: had the seven solved before closing been kept, this one would complete
        // the run. The full answer is accepted again, its words kept from the last Start.
        session.messages.clear();
        answer(w, 4, u"Nem, Anna nem magyar."_s);
        QVERIFY(solved(w, 4));
        QVERIFY(session.messages.isEmpty());
    }

    // The exercise's own scenes: exactly eight, named "p01d2 picture 0" to "p01d2 picture 7", each
    // complete and described.
    void everyPictureLoadsInBothVariants()
    {
        const auto scenes = exercises::pictureQuestionScenes();
        QCOMPARE(scenes.size(), std::size_t(8));
        for (std::size_t k = 0; k < scenes.size(); ++k) {
            QCOMPARE(scenes[k].name, u"p01d2 picture %1"_s.arg(k));
            QVERIFY2(widgets::sceneIsComplete(*scenes[k].scene), qPrintable(scenes[k].name));
            QVERIFY(!scenes[k].scene->description.isEmpty());
        }
    }

    // The About menu item opens the About window while Exercise 2 stays; Command3, labelled
    // "Cl&ose", then closes the exercise and the learner is back at the lesson menu.
    void aboutAndClose()
    {
        TestSession session;
        auto *w = openExercise2();
        controlOf<QAction>(w, u"mnuAbout"_s)->trigger();
        QVERIFY(TestSession::window(shell::kAbout));
        QCOMPARE(button(w, "Command3")->text(), u"Cl&ose"_s);
        button(w, "Command3")->click();
        // Closing and the return to the menu finish only after settle; the switching flag must be
        // cleared by then.
        TestSession::settle();
        QVERIFY(!TestSession::window(shell::kExercise2));
        QVERIFY(TestSession::window(shell::kMenu));
        QVERIFY(!shell::shared().switchingFlag);
    }
};

QTEST_MAIN(PictureQuestionsTest)
#include "picture_questions_test.moc"
