// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 5 (lex1) driven as the learner drives it: typed nouns, Enter, the corner hint boxes.
#include "test_session.h"

#include "platform/guarded.h"

#include "exercises/noun_pictures/noun_table.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/picture_box.h"
#include "widgets/pointer.h"
#include "platform/stacking.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using exercises::noun_pictures::nounPictures;
using widgets::PictureBox;
using widgets::PictureVariant;
using widgets::TextBox;

namespace {

// Title expected on the window and on its wrong-answer and how-to messages; verifyDesignState
// compares it exactly, so the leading spaces are part of the expectation.
const QString kTitle = u"    Pitrenka! --- 1. Lecke: 5."_s;
// Text of the message a rejected answer brings up; answers and
// aNounAlreadyNamedIsWrongAndChangesNothing both compare against it.
const QString kWrong = u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s;
// Cell indices in the noun table, as the tests bear out: "h'z" names cell 4, and ticking cell 17
// shows "tanárnő".
constexpr int kHaz = 4;
constexpr int kTanarno = 17;

// The window lex1 with its controls, opened as the menu's fifth button opens it.
class Exercise {
public:
    // Each test builds one of these after its TestSession and drives the window only through the
    // pointers found here.
    Exercise()
    {
        // Opens exercise 5 the way the menu's fifth button does, so the window arrives in its
        // design state.
        window = shell::openExercise(5);
        answerBox = controlOf<TextBox>(window, u"Text1"_s);
        start = controlOf<QPushButton>(window, u"Command1"_s);
        ok = controlOf<QPushButton>(window, u"Command2"_s);
        solutions = controlOf<QPushButton>(window, u"Command3"_s);
        hint = controlOf<QLabel>(window, u"Label1"_s);
    }

    // Cell k's controls are looked up by indexed name on every call. A picture, hint box and name
    // box with the same k therefore belong to one cell.
    PictureBox *picture(int k) const { return controlOf<PictureBox>(window, widgets::indexedName(u"Image1"_s, k)); }
    QCheckBox *hintBox(int k) const { return controlOf<QCheckBox>(window, widgets::indexedName(u"Check1"_s, k)); }
    TextBox *name(int k) const { return controlOf<TextBox>(window, widgets::indexedName(u"Text2"_s, k)); }

    // Types key by key into the answer box, so mapped keys such as ' reach the box as the
    // learner's keys would. Return then runs the check.
    void answer(const QString &typed)
    {
        typeKeys(answerBox, typed);
        QTest::keyClick(answerBox, Qt::Key_Return);
    }

    // Counts the filled name boxes among the noun cells only; spare cells never count. After "h'z"
    // and "kulcs" it gives 2.
    int named() const
    {
        int count = 0;
        for (int k = 0; k < exercises::noun_pictures::kNounCount; ++k)
            count += name(k)->text().isEmpty() ? 0 : 1;
        return count;
    }

    // Null until the constructor fills them. The lookups are used unchecked, so a renamed control
    // fails the test at its first use.
    widgets::Form *window = nullptr;
    TextBox *answerBox = nullptr;
    QPushButton *start = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *solutions = nullptr;
    QLabel *hint = nullptr;
};

// Checks the window as it opens, before Start: only Start is shown, OnTop is checked, and no OK,
// Solutions, answer box, hint, character help or Char button is visible.
void verifyDesignState(const Exercise &e)
{
    QCOMPARE(e.window->windowTitle(), kTitle);
    QVERIFY(e.start->isVisible());
    QCOMPARE(e.start->text(), u"S&tart"_s);
    QVERIFY(!e.ok->isVisible());
    QVERIFY(!e.solutions->isVisible());
    QVERIFY(!e.answerBox->isVisible());
    QVERIFY(!e.hint->isVisible());
    QVERIFY(!controlOf<QLabel>(e.window, u"Label5"_s)->isVisible());
    QVERIFY(!controlOf<QPushButton>(e.window, u"Command11"_s)->isVisible());
    QVERIFY(controlOf<QAction>(e.window, u"mnuOnTop"_s)->isChecked());
    // All 24 cells, spare ones included, start visible, empty, unticked and unnamed; Start later
    // hides the spare cells.
    for (int k = 0; k < 24; ++k) {
        QVERIFY(e.picture(k)->isVisible());
        QVERIFY(e.picture(k)->isEmpty());
        QVERIFY(e.hintBox(k)->isVisible());
        QVERIFY(!e.hintBox(k)->isChecked());
        QVERIFY(e.name(k)->isVisible());
        QVERIFY(e.name(k)->text().isEmpty());
    }
}

} // namespace

class NounPicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensInItsDesignState()
    {
        TestSession session;
        Exercise e;
        CHECKED(verifyDesignState(e));
    }

    // Start gives every noun cell its table scene in grey and hides the spare cells. It swaps
    // Start for OK and Solutions, makes OK the default button and puts the focus in the answer
    // box.
    void startShowsTwentyGreyPictures()
    {
        TestSession session;
        Exercise e;
        e.start->click();
        for (int k = 0; k < exercises::noun_pictures::kNounCount; ++k) {
            // Compares addresses: the picture must show the table's own scene object for that
            // cell.
            QCOMPARE(e.picture(k)->scene(), &nounPictures()[k].scene);
            QCOMPARE(e.picture(k)->variant(), PictureVariant::Grey);
            QCOMPARE(e.picture(k)->accessibleName(), nounPictures()[k].scene.description);
        }
        // The cells from kNounCount up to 24 are spare and are hidden once a run starts.
        for (int k = exercises::noun_pictures::kNounCount; k < 24; ++k) {
            QVERIFY(!e.picture(k)->isVisible());
            QVERIFY(!e.hintBox(k)->isVisible());
            QVERIFY(!e.name(k)->isVisible());
        }
        QVERIFY(!e.start->isVisible());
        QVERIFY(e.ok->isVisible());
        QCOMPARE(e.window->defaultButton(), e.ok);
        QVERIFY(e.solutions->isVisible());
        QVERIFY(e.answerBox->isVisible());
        QVERIFY(controlOf<QPushButton>(e.window, u"Command11"_s)->isVisible());
        QCOMPARE(widgets::pointerOf(e.window), widgets::Pointer::Default);
        QCOMPARE(e.window->focusWidget(), e.answerBox);
    }

    // Whatever picture was ticked for a hint, the search looks only at the typed noun.
    void answers_data()
    {
        // -1 means no hint box is ticked. The second row ticks cell 17, types "h'z" and still
        // expects cell 4, so a tick never steers the search.
        QTest::addColumn<int>("hintCell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("namedCell"); // -1: the wrong-answer message

        QTest::addRow("ház, no hint") << -1 << u"h'z"_s << kHaz;
        QTest::addRow("ház, hint of tanárnő") << kTanarno << u"h'z"_s << kHaz;
        QTest::addRow("ház, hint of autó") << 0 << u"h\u00e1z"_s << kHaz;
        // The match is case-sensitive: a capital first letter is a wrong answer even with the
        // right cell's hint showing.
        QTest::addRow("capital Ház rejected") << kHaz << u"H'z"_s << -1;
        // Spaces around the answer are ignored. The article row shows that anything inside the
        // answer still counts.
        QTest::addRow("spaces around") << -1 << u"  h'z "_s << kHaz;
        // Cell 19 is the last noun; the typed text uses several mapped keys at once.
        QTest::addRow("last noun") << -1 << u"]js'g`r="_s << 19;
        QTest::addRow("ő and ű keys") << -1 << u"tan'rn["_s << kTanarno;
        QTest::addRow("not a noun of the table") << -1 << u"macska"_s << -1;
        QTest::addRow("empty answer") << -1 << QString() << -1;
        QTest::addRow("article in front") << -1 << u"a h'z"_s << -1;
    }

    // After one answer, exactly the expected cell shows its noun in colour and every other cell
    // stays empty and grey. Success empties the answer box without a message. Failure shows
    // exactly one message and keeps the text.
    void answers()
    {
        QFETCH(int, hintCell);
        QFETCH(QString, typed);
        QFETCH(int, namedCell);
        TestSession session;
        Exercise e;
        e.start->click();
        if (hintCell >= 0)
            e.hintBox(hintCell)->click();
        e.answer(typed);
        for (int k = 0; k < exercises::noun_pictures::kNounCount; ++k) {
            const bool isNamed = k == namedCell;
            QCOMPARE(e.name(k)->text(), isNamed ? nounPictures()[k].noun : QString());
            QCOMPARE(e.picture(k)->variant(), isNamed ? PictureVariant::Colour : PictureVariant::Grey);
        }
        if (namedCell >= 0) {
            QVERIFY(session.messages.isEmpty());
            QCOMPARE(e.answerBox->text(), QString());
        } else {
            QCOMPARE(session.messages.count(), 1);
            QCOMPARE(session.messages.last(),
                     (widgets::RecordedMessage{kTitle, kWrong, widgets::MessageIcon::Exclamation, false}));
            // An empty answer leaves the box empty, so only a non-empty answer has to be kept.
            QVERIFY(!e.answerBox->text().isEmpty() || typed.isEmpty());
        }
        // Either way the focus goes back to the answer box for the next try.
        QCOMPARE(e.window->focusWidget(), e.answerBox);
    }

    // Text pasted from elsewhere may carry decomposed accents; it names the picture all the same.
    void decomposedAnswerNamesThePicture()
    {
        TestSession session;
        Exercise e;
        e.start->click();
        // setText bypasses the key mapping; "a" plus a combining acute must match the stored
        // composed "ház".
        e.answerBox->setText(u"ha\u0301z"_s);
        QTest::keyClick(e.answerBox, Qt::Key_Return);
        QVERIFY(session.messages.isEmpty());
        QCOMPARE(e.name(kHaz)->text(), u"h\u00e1z"_s);
    }

    // Naming a noun a second time is a wrong answer: one message, and the name, colour and count
    // stay as the first answer left them.
    void aNounAlreadyNamedIsWrongAndChangesNothing()
    {
        TestSession session;
        Exercise e;
        e.start->click();
        e.answer(u"h'z"_s);
        e.answer(u"h'z"_s);
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last().text, kWrong);
        // The box holds "ház", not the keys "h'z": the mapping is applied as the keys arrive.
        QCOMPARE(e.answerBox->text(), u"h\u00e1z"_s);
        QCOMPARE(e.name(kHaz)->text(), u"h\u00e1z"_s);
        QCOMPARE(e.picture(kHaz)->variant(), PictureVariant::Colour);
        QCOMPARE(e.named(), 1);
        // The run goes on: the next noun is counted as the second.
        e.answerBox->setText(QString());
        // Typed with plain letters only, so no key mapping is involved.
        e.answer(u"kulcs"_s);
        QCOMPARE(e.named(), 2);
    }

    // The name boxes are filled only by the program; keys typed into them are dropped.
    void theNameBoxesTakeNoTyping()
    {
        TestSession session;
        Exercise e;
        e.start->click();
        QTest::keyClicks(e.name(3), u"abc"_s);
        QCOMPARE(e.name(3)->text(), QString());
    }

    // Any change of the answer box hides the hint, the program's own emptying included.
    void hints_data()
    {
        // Each row is a single keystroke of a different kind; any of them must hide the hint.
        QTest::addColumn<QString>("typed");
        QTest::addRow("a letter") << u"x"_s;
        QTest::addRow("a mapped key") << u"'"_s;
        QTest::addRow("a space") << u" "_s;
    }

    // Ticking cell 17 shows its noun in Label1 and returns the focus to the answer box. A
    // keystroke there hides the hint. A second click unticks the box yet shows the hint again, and
    // even a programmatic setText hides it.
    void hints()
    {
        QFETCH(QString, typed);
        TestSession session;
        Exercise e;
        e.start->click();
        e.hintBox(kTanarno)->click();
        QVERIFY(e.hint->isVisible());
        QCOMPARE(e.hint->text(), u"tan\u00e1rn\u0151"_s);
        QCOMPARE(e.window->focusWidget(), e.answerBox);
        QTest::keyClicks(e.answerBox, typed);
        QVERIFY(!e.hint->isVisible());

        // Unticking is a click too: the hint comes back.
        e.hintBox(kTanarno)->click();
        QVERIFY(!e.hintBox(kTanarno)->isChecked());
        QVERIFY(e.hint->isVisible());
        QCOMPARE(e.hint->text(), u"tan\u00e1rn\u0151"_s);
        e.answerBox->setText(e.answerBox->text() + u"x"_s);
        QVERIFY(!e.hint->isVisible());
    }

    // Before Start the answer box is hidden: the hint shows, the focus cannot follow. The spare
    // cells show the hint label with whatever it held.
    void hintBoxesBeforeStart_data()
    {
        // Rows for the four spare cells, 20 to 23.
        QTest::addColumn<int>("spareCell");
        for (int k = 20; k < 24; ++k)
            QTest::addRow("cell %d", k) << k;
    }

    // Before Start, a spare cell's box shows Label1 with whatever it held: empty at first, later
    // the last noun's hint. The hidden answer box cannot take the focus, and that must not count
    // as an ended handler or bring up a message.
    void hintBoxesBeforeStart()
    {
        QFETCH(int, spareCell);
        TestSession session;
        Exercise e;
        // Snapshot taken so that only handlers ended by these clicks are counted.
        const int endedBefore = platform::endedHandlers();
        e.hintBox(spareCell)->click();
        QVERIFY(e.hint->isVisible());
        QCOMPARE(e.hint->text(), QString());
        e.hintBox(kTanarno)->click();
        QCOMPARE(e.hint->text(), u"tan\u00e1rn\u0151"_s);
        QVERIFY(!e.answerBox->isVisible());
        // The focus that cannot follow is skipped as a step that does not apply, not as a fault.
        QCOMPARE(platform::endedHandlers(), endedBefore);
        e.hintBox(spareCell)->click();
        QVERIFY(e.hint->isVisible());
        QCOMPARE(e.hint->text(), u"tan\u00e1rn\u0151"_s);
        QVERIFY(session.messages.isEmpty());

        // Start unticks every box without asking for a hint, and leaves the hint as it is.
        e.start->click();
        // Start clears the ticks without asking for a hint, so the label keeps its text and stays
        // visible.
        QVERIFY(!e.hintBox(kTanarno)->isChecked());
        QVERIFY(e.hint->isVisible());
        // The spare cell was visible before Start and is hidden by it.
        QVERIFY(!e.hintBox(spareCell)->isVisible());
        QCOMPARE(e.window->focusWidget(), e.answerBox);
    }

    // Solutions writes every noun but colours only the cells already answered. It empties the
    // answer box, turns Start into "&Restart", shows one message and moves the focus to Start.
    void solutionsAll()
    {
        TestSession session;
        Exercise e;
        e.start->click();
        e.answer(u"aut="_s);
        e.answer(u"templom"_s);
        e.answerBox->setText(u"sz"_s);
        e.solutions->click();

        for (int k = 0; k < exercises::noun_pictures::kNounCount; ++k) {
            QCOMPARE(e.name(k)->text(), nounPictures()[k].noun);
            // Cells 0 and 18 are the two named by "aut=" and "templom" above.
            const bool named = k == 0 || k == 18;
            QCOMPARE(e.picture(k)->variant(), named ? PictureVariant::Colour : PictureVariant::Grey);
        }
        QCOMPARE(e.answerBox->text(), QString());
        QCOMPARE(e.start->text(), u"&Restart"_s);
        QVERIFY(e.start->isVisible());
        QVERIFY(!e.ok->isVisible());
        QVERIFY(!e.solutions->isVisible());
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{u"Solutions (All)"_s,
                                            u"If you want to restart the exercise, click the \"Restart\" button."_s,
                                            widgets::MessageIcon::Exclamation, false}));
        QCOMPARE(e.window->focusWidget(), e.start);

        // The answer box stays open, but Enter neither checks nor breaks the line.
        QVERIFY(e.answerBox->isVisible());
        // Once the run has ended, Return neither checks the text nor adds a line: the message
        // count stays 1 and cell 14 stays grey.
        QTest::keyClicks(e.answerBox, u"sziget"_s);
        QTest::keyClick(e.answerBox, Qt::Key_Return);
        QCOMPARE(e.answerBox->text(), u"sziget"_s);
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(e.picture(14)->variant(), PictureVariant::Grey);

        // Restart: a new run from grey pictures and empty names; the answer box keeps its text.
        e.start->click();
        // Restart clears every name and greys the pictures again, but leaves the answer box's text
        // as it was.
        QCOMPARE(e.named(), 0);
        QCOMPARE(e.picture(0)->variant(), PictureVariant::Grey);
        QVERIFY(e.ok->isVisible());
        QCOMPARE(e.answerBox->text(), u"sziget"_s);
        e.answerBox->setText(QString());
        e.answer(u"aut="_s);
        QCOMPARE(e.name(0)->text(), u"aut\u00f3"_s);
    }

    // Answers all nouns in reverse table order with the stored Hungarian spellings. Only the last
    // one brings a message, with no icon. The run then ends with Start reading "Res&tart", a
    // different accelerator from Solutions' "&Restart".
    void theTwentiethNounCompletesTheRun()
    {
        TestSession session;
        Exercise e;
        e.start->click();
        // In an order of the learner's choosing, typed straight in Hungarian letters.
        for (int k = exercises::noun_pictures::kNounCount - 1; k >= 0; --k) {
            // Checked before each answer, so no earlier answer was rejected and no completion
            // message came early.
            QVERIFY(session.messages.isEmpty());
            e.answer(nounPictures()[k].noun);
        }
        QCOMPARE(e.named(), exercises::noun_pictures::kNounCount);
        for (int k = 0; k < exercises::noun_pictures::kNounCount; ++k)
            QCOMPARE(e.picture(k)->variant(), PictureVariant::Colour);
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last(),
                 (widgets::RecordedMessage{u"Words --- Exercise"_s,
                                            u"Congratulations! You have accomplished the exercise. If you want to "
                                            "restart it, click the \"Restart\" button."_s,
                                            widgets::MessageIcon::None, false}));
        QVERIFY(e.start->isVisible());
        QCOMPARE(e.start->text(), u"Res&tart"_s);
        QVERIFY(!e.ok->isVisible());
        // OK is hidden and no longer the default button; Restart makes it the default again.
        QVERIFY(e.window->defaultButton() != e.ok);
        QVERIFY(!e.solutions->isVisible());
        QVERIFY(!e.answerBox->isVisible());

        e.start->click();
        QCOMPARE(e.named(), 0);
        QVERIFY(e.answerBox->isVisible());
        QCOMPARE(e.window->defaultButton(), e.ok);
    }

    void howToAndChar()
    {
        TestSession session;
        Exercise e;
        // Triggers the how-to menu action, as the menu would.
        const auto howTo = [&e] { controlOf<QAction>(e.window, u"mnuHow"_s)->trigger(); };
        howTo();
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last().title, kTitle);
        QCOMPARE(session.messages.last().icon, widgets::MessageIcon::Information);
        QCOMPARE(session.messages.last().text,
                 u"Click the \"Start\" button. Then choose a picture and put the noun it refers to in the blank "
                 "square at the bottom. Press \"Enter\". Go on.\r\n\r\nIf you want to get the right word, click "
                 "the box in the upper left hand corner of the picture in question.\r\n\r\nIf you want to see how "
                 "to type the special Hungarian characters (\u00e1, \u00e9 etc.) on an English keyboard, click the "
                 "\"Char\" button. If you want that information to desappear, click again."_s);

        e.start->click();
        auto *charButton = controlOf<QPushButton>(e.window, u"Command11"_s);
        auto *helpLine = controlOf<QLabel>(e.window, u"Label5"_s);
        charButton->click();
        QVERIFY(helpLine->isVisible());
        e.solutions->setFocus();
        howTo();
        // The how-to message returns the focus to the answer box even when Solutions held it.
        QCOMPARE(e.window->focusWidget(), e.answerBox);
        charButton->click();
        QVERIFY(!helpLine->isVisible());
    }

    // The window opens topmost with OnTop checked; each trigger flips the check and the platform's
    // topmost state together.
    void onTopSwitchesBothWays()
    {
        TestSession session;
        Exercise e;
        auto *onTop = controlOf<QAction>(e.window, u"mnuOnTop"_s);
        QVERIFY(onTop->isChecked());
        QVERIFY(platform::isTopmost(e.window));
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!platform::isTopmost(e.window));
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(platform::isTopmost(e.window));
    }

    // Closed with its close box and opened again, the window is as it was designed, whatever the
    // last run left.
    void reopensInItsDesignState()
    {
        // One session spans both windows, so the second opening sees whatever the first one left
        // behind.
        TestSession session;
        {
            Exercise e;
            e.start->click();
            e.answer(u"h'z"_s);
            e.hintBox(3)->click();
            controlOf<QPushButton>(e.window, u"Command11"_s)->click();
            controlOf<QAction>(e.window, u"mnuOnTop"_s)->trigger();
            e.window->close();
            TestSession::settle();
            // Closing with the close box takes the window out of the registry once events have
            // settled.
            QVERIFY(!TestSession::window(shell::kExercise5));
        }
        Exercise again;
        // The leftovers of the first window (a named noun, a ticked box, the character help, OnTop
        // off) must all be gone.
        CHECKED(verifyDesignState(again));
        again.start->click();
        QCOMPARE(again.named(), 0);
        again.answer(u"h'z"_s);
        QCOMPARE(again.named(), 1);
    }

    // Needs no window or session: it checks the noun table itself, naming the noun of any scene
    // that fails.
    void everyPictureLoadsAndIsDescribed()
    {
        for (const auto &entry : nounPictures()) {
            QVERIFY2(widgets::sceneIsComplete(entry.scene), qPrintable(entry.noun));
            QVERIFY(!entry.scene.description.isEmpty());
        }
    }
};

QTEST_MAIN(NounPicturesTest)
#include "noun_pictures_test.moc"
