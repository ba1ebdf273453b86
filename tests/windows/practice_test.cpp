// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Practise my mistakes" in each exercise window: the item is offered only when the record holds
// mistakes of the last three runs, and the run it starts asks just those, in the window's own way.
#include "test_session.h"

#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/gap_fill_window.h"
#include "exercises/gap_fill/sentences.h"
#include "widgets/form.h"
#include "widgets/picture_box.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "progress/practice_item.h"
#include "shell/shared_state.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;

namespace {

// A run of the exercise in the record with these positions missed.
void recordMistakes(progress::Record &record, int exercise, std::initializer_list<int> positions)
{
    // One timestamp serves the run's start and each of its answers, so they all fall on the same
    // moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // startRun returns the id that each addAnswer of this run is filed under. The run is left
    // open, with no completeRun.
    const qint64 run = record.startRun(exercise, 0, now);
    // Each position gets a single Wrong answer flagged as first try and never a Right one, so each
    // stays a mistake of this run.
    for (int k : positions)
        record.addAnswer(run, {exercise, 0, k, u"item"_s, u"typed"_s, AnswerVerdict::Wrong, true, now});
}

// Sets the shared aboutShown flag before the exercise window is opened, so each test here starts
// from a window opened with that flag already on.
widgets::Form *openExercise(int exercise)
{
    shell::shared().aboutShown = true;
    return shell::openExercise(exercise);
}

// The item as the learner finds it: the Options menu opened first.
QAction *practiseItem(widgets::Form *window)
{
    // No menu pops up in a test, so aboutToShow is emitted by hand. The tests read the item's
    // enabled state and tooltip only after this, and itemFollowsTheLastThreeRuns relies on them
    // matching the record at that moment.
    auto *options = controlOf<QMenu>(window, u"mnuOptions"_s);
    Q_EMIT options->aboutToShow();
    return controlOf<QAction>(window, u"mnuPractise"_s);
}

// Fails unless the item is enabled, then triggers it and checks that it became checked, the state
// in which the next Start serves a practice run. A failed QVERIFY here only returns from this
// helper, not from the calling test.
void armPractice(widgets::Form *window)
{
    QAction *item = practiseItem(window);
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QVERIFY(item->isChecked());
}

// Builds the name of one control of an indexed set. For example, indexed("Text1", 4) gives
// "Text1(4)".
QString indexed(const char *name, int k)
{
    return u"%1(%2)"_s.arg(QLatin1String(name)).arg(k);
}

} // namespace

// Each slot begins with its own TestSession, and the mistakes it needs are written into that
// session's record before the window is opened.
class PracticeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemFollowsTheLastThreeRuns()
    {
        TestSession session;
        widgets::Form *window = openExercise(1);
        QAction *item = practiseItem(window);
        QVERIFY(item);
        // The & before m marks the menu mnemonic, so M chooses the item in the open menu.
        QCOMPARE(item->text(), u"Practise my &mistakes"_s);
        // After the design's item.
        const QList<QAction *> items = controlOf<QMenu>(window, u"mnuOptions"_s)->actions();
        // The item must be the last in the Options menu and must come after mnuOntop.
        QCOMPARE(items.indexOf(item), items.size() - 1);
        QVERIFY(items.indexOf(controlOf<QAction>(window, u"mnuOntop"_s)) < items.indexOf(item));
        // With an empty record the item is disabled, and its tooltip says why.
        QVERIFY(!item->isEnabled());
        QVERIFY(item->toolTip().startsWith(u"No mistakes to practise"_s));

        // One run with positions 3 and 9 missed enables the item, and the tooltip counts them as 2
        // items.
        recordMistakes(session.record, 1, {3, 9});
        item = practiseItem(window);
        QVERIFY(item->isEnabled());
        QVERIFY(item->toolTip().contains(u"the 2 items you missed"_s));

        // Three runs all right push the mistakes out.
        for (int k = 0; k < 3; ++k) {
            // Each of these runs answers position 4 right at the first try. After the third, the
            // run holding the two mistakes is the fourth most recent and falls out of the window
            // of three, so the item is disabled again.
            const qint64 run = session.record.startRun(1, 0, QDateTime::currentDateTimeUtc());
            session.record.addAnswer(run, {1, 0, 4, u"item"_s, u"a"_s, AnswerVerdict::Right, true,
                                           QDateTime::currentDateTimeUtc()});
        }
        QVERIFY(!practiseItem(window)->isEnabled());
    }

    void exercise1AsksOnlyTheMistakes()
    {
        TestSession session; // every draw 0: the draw walks on to the next noun still to ask
        // Positions 3 and 9 are the nouns orvos and híd, so the practice run asks just those two,
        // in that order.
        recordMistakes(session.record, 1, {3, 9});
        widgets::Form *window = openExercise(1);
        CHECKED(armPractice(window));
        auto *start = controlOf<QPushButton>(window, u"Command1"_s);
        auto *noun = controlOf<widgets::TextBox>(window, u"Text1"_s);
        auto *box = controlOf<widgets::TextBox>(window, u"Text2"_s);
        start->click();
        QVERIFY(!practiseItem(window)->isChecked()); // it serves one run
        // Typing the right article and Return moves on: az for orvos, then a for híd. The second
        // of the two asked items ends the run.
        QCOMPARE(noun->text(), u"orvos"_s);
        QTest::keyClicks(box, u"az"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(noun->text(), u"híd"_s);
        QTest::keyClicks(box, u"a"_s);
        QTest::keyClick(box, Qt::Key_Return);

        // Label3 gathers each answered item as "article noun; " and here holds the two asked items
        // only.
        QCOMPARE(controlOf<QLabel>(window, u"Label3"_s)->text(), u"az orvos; a híd; "_s);
        // The completion box is the only message, as neither answer was wrong.
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.startsWith(u"You have completed the exercise."_s));
        QCOMPARE(start->text(), u"Restart"_s);
        // The practice run counts as a completed run of exercise 1.
        QCOMPARE(session.record.summary(1).runsCompleted, 1);

        // Restart without the item is a whole run again.
        start->click();
        // With all draws 0, the whole run starts on wordTable()[1]'s noun rather than on a missed
        // one, and the answered list starts empty.
        QCOMPARE(controlOf<QLabel>(window, u"Label3"_s)->text(), QString());
        QCOMPARE(noun->text(), exercises::articles::wordTable()[1].noun);
    }

    void exercise2ShowsTheOthersSolved()
    {
        TestSession session;
        // Only picture 4 was missed, so the practice run leaves it as the one open item.
        recordMistakes(session.record, 2, {4});
        widgets::Form *window = openExercise(2);
        CHECKED(armPractice(window));
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        for (int k = 0; k < 8; ++k) {
            auto *box = controlOf<widgets::TextBox>(window, indexed("Text1", k));
            // Every picture but 4 comes up locked, as if already solved.
            QCOMPARE(box->isLocked(), k != 4);
        }
        controlOf<QCheckBox>(window, indexed("Check1", 4))->click();
        auto *box = controlOf<widgets::TextBox>(window, indexed("Text1", 4));
        QTest::keyClicks(box, u"Nem, nem az."_s);
        QTest::keyClick(box, Qt::Key_Return);
        // Answering picture 4 right finishes the run at once. The first and only message is the
        // accomplished one, and the button turns to &Restart.
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.startsWith(u"This exercise has been accomplished."_s));
        QCOMPARE(controlOf<QPushButton>(window, u"Command1"_s)->text(), u"&Restart"_s);
    }

    void exercise3AsksOnlyTheMistakesOfBothRanges()
    {
        TestSession session;
        recordMistakes(session.record, 3, {2, 20}); // 20 was asked in a Plus run
        // A mistake filed under exercise 4 must not be asked here: the run below asks only 2 and
        // 20.
        recordMistakes(session.record, 4, {30});
        auto *window = qobject_cast<exercises::gap_fill::GapFillWindow *>(openExercise(3));
        QVERIFY(window);
        CHECKED(armPractice(window));
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        auto *box = controlOf<widgets::TextBox>(window, u"Text1"_s);
        QList<int> asked;
        // Each turn notes the item shown and types that sentence's answer. The cap of five turns
        // ends the loop if the completion message never comes, so a wrong set of items fails the
        // comparison instead of hanging.
        while (session.messages.isEmpty() && asked.size() < 5) {
            asked << window->values().currentItem;
            // currentItem indexes sentences() directly, so answer is the text expected for the
            // item shown.
            QTest::keyClicks(box, exercises::gap_fill::sentences().at(std::size_t(asked.last())).answer);
            QTest::keyClick(box, Qt::Key_Return);
        }
        // Sorted because only which items were asked is checked, not their order.
        std::sort(asked.begin(), asked.end());
        QCOMPARE(asked, (QList<int>{2, 20}));
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(controlOf<QPushButton>(window, u"Command1"_s)->text(), u"&Restart"_s);
        // The run is counted as completed under exercise 3, the window it ran in.
        QCOMPARE(session.record.summary(3).runsCompleted, 1);
    }

    void exercise5MarksThePicturesToPractise()
    {
        TestSession session;
        // Pictures 0 and 7 were missed.
        recordMistakes(session.record, 5, {0, 7});
        widgets::Form *window = openExercise(5);
        CHECKED(armPractice(window));
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        // All 20 pictures stay visible. Only the name boxes of 0 and 7 carry the "to practise"
        // description and a base colour other than white, so the marking can be both heard through
        // a screen reader and seen.
        for (int k = 0; k < 20; ++k) {
            auto *name = controlOf<widgets::TextBox>(window, indexed("Text2", k));
            const bool marked = k == 0 || k == 7;
            QCOMPARE(name->accessibleDescription(), marked ? u"to practise"_s : QString());
            QCOMPARE(name->palette().color(QPalette::Base) != QColor(Qt::white), marked);
            QVERIFY(controlOf<widgets::PictureBox>(window, indexed("Image1", k))->isVisible());
        }
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test.
QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
