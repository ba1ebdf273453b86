// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record as the program keeps and shows it: answers played in each window are
// recorded, the Progress window reads them (its chart as a table too), forgetting asks first,
// and a record that cannot be written is said once.
#include "test_session.h"

#include "events/exercise_events.h"
#include "events/exercise_run.h"
#include "input/hungarian_keys.h"
#include "widgets/form.h"
#include "widgets/text_box.h"
#include "progress/accuracy_chart.h"
#include "progress/forecast_chart.h"
#include "shell/navigation.h"
#include "progress/progress_window.h"
#include "progress/record_keeper.h"
#include "progress/record.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;
using progress::Accuracy;
using progress::AnswerVerdict;

namespace {

// Positions of two nouns of exercise 1. They steer the draws through drawFor and name the items
// expected in the record.
constexpr int kOrvos = 3; // "az orvos"
constexpr int kHid = 9;   // "a híd"

// A fixed moment in the learner's day for answers put into the record by hand, so that no check
// depends on the clock (or on the test running across midnight).
const QDateTime kAnsweredAt{QDate(2026, 3, 14), QTime(12, 0)};

// Turns a position into a draw in the middle of slice position - 1 of 23 equal slices. For
// example, position 3 gives 2.5 / 23, about 0.109, well away from either edge of its slice.
double drawFor(int position)
{
    return (position - 1 + 0.5) / 23.0;
}

// Opens the lesson menu with the shared aboutShown flag set first.
widgets::Form *openMenu()
{
    shell::shared().aboutShown = true;
    return shell::openWindow(shell::kMenu);
}

// Triggers the menu's Progress item and looks the window up as the menu's child named kProgress.
// findChild gives nullptr if there is none, which is why the first caller checks the result.
progress::ProgressWindow *openProgress()
{
    widgets::Form *menu = openMenu();
    controlOf<QAction>(menu, u"mnuProgress"_s)->trigger();
    return menu->findChild<progress::ProgressWindow *>(progress::kProgress);
}

// A figure as the learner reads it: on the exercise's page, shown.
QString figure(QWidget *progress, int exercise, const QString &name)
{
    // The exercise's tab is made current before the label is read, so the figure comes from a
    // shown page. Exercises count from 1, tabs from 0.
    controlOf<QTabWidget>(progress, u"exercises"_s)->setCurrentIndex(exercise - 1);
    return controlOf<QLabel>(controlOf<QWidget>(progress, u"exercise%1"_s.arg(exercise)), name)->text();
}

// Exercise 1 opened from the lesson menu and started; its answer box.
widgets::TextBox *startExercise1()
{
    // Button1 on the menu opens exercise 1. settle runs before the lookup so that the window the
    // click opened is there to be found.
    controlOf<QPushButton>(openMenu(), u"Button1"_s)->click();
    TestSession::settle();
    widgets::Form *window = TestSession::window(shell::kExercise1);
    controlOf<QPushButton>(window, u"Command1"_s)->click();
    // Command1 starts the run, and Text2 is the box the article is typed into.
    return controlOf<widgets::TextBox>(window, u"Text2"_s);
}

void answer(widgets::TextBox *box, const QString &text)
{
    // Return after the text is what submits it.
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Types a word with its Hungarian letters through the key map, in place of what the box holds.
void answerWord(widgets::TextBox *box, const QString &word)
{
    // The box is cleared first, so the word replaces whatever is left from an earlier answer
    // instead of being added to it.
    box->clear();
    // keysForWord gives the keystrokes that produce the word through the key map, so accented
    // letters are typed as a learner would type them.
    answer(box, input::keysForWord(word));
}

// The record after a run in which one item was missed before it was answered, and another was
// answered right at the first try.
void verifyOneMissedOneRight(const progress::Record &record, int exercise, const progress::MissedItem &missed)
{
    // Accuracy pairs the items asked with the items right at the first try, so {2, 1} reads as 50%
    // (1 of 2).
    QCOMPARE(record.summary(exercise).allRuns, (Accuracy{2, 1}));
    // Only the missed item appears in mostMissed; the one right at the first try does not.
    QCOMPARE(record.mostMissed(exercise, 5), std::vector<progress::MissedItem>{missed});
    // toPractise holds just the missed item's key.
    QCOMPARE(record.toPractise(exercise), std::set<qint64>{missed.key});
}

} // namespace

// Slots that put answers in by hand date them kAnsweredAt, and the windows built for that date
// read them as that day's.
class ProgressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersPlayedAreRecorded()
    {
        // The three draws pick orvos, then híd, then position 1.
        TestSession session({drawFor(kOrvos), drawFor(kHid), drawFor(1)});
        widgets::TextBox *box = startExercise1();
        widgets::Form *window = TestSession::window(shell::kExercise1);
        answer(box, u"a"_s);  // orvos: wrong at the first try
        answer(box, u"az"_s);
        controlOf<QPushButton>(window, u"Command8"_s)->click(); // híd: the solution before a try
        // An answer typed after the solution still leaves híd a miss.
        answer(box, u"a"_s);

        // Two items were asked and neither was right at the first try. The run is not completed
        // because the third drawn item is still unanswered.
        QCOMPARE(session.record.summary(1).allRuns, (Accuracy{2, 0}));
        QCOMPARE(session.record.summary(1).runsCompleted, 0);
        // Each missed item is listed once, with a miss count of 1 and no direction.
        const std::vector<progress::MissedItem> missed{{kOrvos, u"az orvos"_s, 1, {}, progress::kNoDirection}, {kHid, u"a híd"_s, 1, {}, progress::kNoDirection}};
        QCOMPARE(session.record.mostMissed(1, 5), missed);
        const std::set<qint64> toPractise{kOrvos, kHid};
        QCOMPARE(session.record.toPractise(1), toPractise);
    }

    void exercise2AnswersAreRecorded()
    {
        TestSession session;
        widgets::Form *window = shell::openWindow(shell::kExercise2);
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        // A picture is answered by ticking its check box and then typing into its box.
        const auto answerPicture = [window](int k, const QString &typed) {
            controlOf<QCheckBox>(window, u"Check1(%1)"_s.arg(k))->click();
            answerWord(controlOf<widgets::TextBox>(window, u"Text1(%1)"_s.arg(k)), typed);
        };
        answerPicture(0, u"Nem, nem az."_s); // a car: wrong at the first try
        // The wrong answer raises one message, and the two right answers that follow add none.
        QCOMPARE(session.messages.count(), 1);
        answerPicture(0, u"Igen, az."_s);
        answerPicture(1, u"Nem, nem az."_s); // a museum, not a hotel: right at the first try
        QCOMPARE(session.messages.count(), 1);
        CHECKED(verifyOneMissedOneRight(session.record, 2, {0, u"Ez autó?"_s, 1, {}, progress::kNoDirection}));
    }

    void exercise4AnswersAreRecorded()
    {
        TestSession session({0.3, 0.0}); // "Ez a szálloda olcsó, az drága.", then "Ez a lány szép, az csúnya."
        widgets::Form *window = shell::openExercise(4);
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        auto *box = controlOf<widgets::TextBox>(window, u"Text1"_s);
        // olcsó is wrong for this sentence, so it raises the only message. drága then completes
        // the sentence, and csúnya is right at once.
        answerWord(box, u"olcsó"_s);
        QCOMPARE(session.messages.count(), 1);
        answerWord(box, u"drága"_s);
        answerWord(box, u"csúnya"_s);
        QCOMPARE(session.messages.count(), 1);
        // Label3 collects each finished sentence followed by a space.
        QCOMPARE(controlOf<QLabel>(window, u"Label3"_s)->text(),
                 u"Ez a szálloda olcsó, az drága. Ez a lány szép, az csúnya. "_s);
        // The missed sentence is filed under position 26.
        CHECKED(verifyOneMissedOneRight(session.record, 4, {26, u"Ez a szálloda olcsó, az drága."_s, 1, {}, progress::kNoDirection}));
    }

    void exercise5AnswersAreRecorded()
    {
        TestSession session;
        widgets::Form *window = shell::openExercise(5);
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        auto *box = controlOf<widgets::TextBox>(window, u"Text1"_s);
        answerWord(box, u"macska"_s); // names no picture: a mistake about no item
        // A word for no picture raises a message but adds no item: the totals below count only two
        // items, the house and the key.
        QCOMPARE(session.messages.count(), 1);
        controlOf<QCheckBox>(window, u"Check1(4)"_s)->click(); // the house: its word shown first
        answerWord(box, u"ház"_s);
        answerWord(box, u"kulcs"_s); // the key: right at the first try
        QCOMPARE(session.messages.count(), 1);
        CHECKED(verifyOneMissedOneRight(session.record, 5, {4, u"ház"_s, 1, {}, progress::kNoDirection}));
    }

    void progressWindowShowsEachExercise()
    {
        TestSession session;
        progress::Record &r = session.record;
        const QDateTime now = kAnsweredAt;
        // Item 1 is wrong and then right, and item 8 is right at once. That makes one of two items
        // right at the first try, shown as 50% (1 of 2).
        const qint64 run = r.startRun(3, 0, now);
        r.addAnswer(run, {3, 0, 1, u"Te nem mérnök vagy?"_s, u"vagyok"_s, AnswerVerdict::Wrong, true, now});
        r.addAnswer(run, {3, 0, 1, u"Te nem mérnök vagy?"_s, u"vagy"_s, AnswerVerdict::Right, false, now});
        r.addAnswer(run, {3, 0, 8, u"Te német vagy, ugye?"_s, u"vagy"_s, AnswerVerdict::Right, true, now});
        r.completeRun(run, 1, 1000, now);

        progress::ProgressWindow *progress = openProgress();
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        // The Progress window opens shown and modal.
        QVERIFY(progress->isModal());
        auto *tabs = controlOf<QTabWidget>(progress, u"exercises"_s);
        // With no word list answered, there is one tab for each of the five exercises and nothing
        // more.
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(2), u"Exercise &3"_s);
        // The not-recording notice stays hidden while the record can be written.
        QVERIFY(!controlOf<QLabel>(progress, u"notRecording"_s)->isVisibleTo(progress));

        QCOMPARE(figure(progress, 3, u"runs"_s), u"1"_s);
        QCOMPARE(figure(progress, 3, u"lastRun"_s), u"50% (1 of 2)"_s);
        QCOMPARE(figure(progress, 3, u"allRuns"_s), u"50% (1 of 2)"_s);
        QCOMPARE(figure(progress, 1, u"runs"_s), u"0"_s);
        // An exercise with no answers shows a phrase, not 0%.
        QCOMPARE(figure(progress, 1, u"allRuns"_s), u"no answers yet"_s);

        QWidget *page = controlOf<QWidget>(progress, u"exercise3"_s);
        auto *missed = controlOf<QTableWidget>(page, u"missed"_s);
        QCOMPARE(missed->rowCount(), 1);
        // Column 0 shows the item as it was asked, with the gap as an ellipsis. Column 1 shows the
        // answer, and column 2 how often the item was missed.
        QCOMPARE(missed->item(0, 0)->text(), u"Te nem mérnök \u2026?"_s);
        QCOMPARE(missed->item(0, 1)->text(), u"vagy"_s);
        QCOMPARE(missed->item(0, 2)->text(), u"1"_s);

        // The chart reads as a table of the last 30 days, the window's day last.
        progress::ProgressWindow onTheDay(nullptr, kAnsweredAt.date());
        // A window built on the fixed date reads the same record, and its chart ends on that day,
        // so the row checks below never depend on the current date.
        QCOMPARE(figure(&onTheDay, 3, u"runs"_s), u"1"_s);
        auto *chart = controlOf<progress::AccuracyChart>(controlOf<QWidget>(&onTheDay, u"exercise3"_s), u"chart"_s);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chart);
        // The chart offers a table interface, and its figures are checked through it.
        QVERIFY(accessible && accessible->tableInterface());
        QAccessibleTableInterface *table = accessible->tableInterface();
        // There are 30 rows, oldest first: row 29 is the window's day with the 50% figure, and row
        // 0 is 29 days earlier with no answers.
        QCOMPARE(table->rowCount(), 30);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->cellAt(29, 0)->text(QAccessible::Name),
                 QLocale().toString(kAnsweredAt.date(), QLocale::ShortFormat));
        QCOMPARE(table->cellAt(29, 1)->text(QAccessible::Name), u"50% (1 of 2)"_s);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), u"no answers yet"_s);
        QCOMPARE(accessible->text(QAccessible::Name), u"First try right per day, last 30 days"_s);

        // A second choice of the item brings the same window forward.
        QCOMPARE(openProgress(), progress);
        // Escape closes the window, and after settle no ProgressWindow remains under the menu.
        QTest::keyClick(progress, Qt::Key_Escape);
        TestSession::settle();
        QVERIFY(!TestSession::window(shell::kMenu)->findChild<progress::ProgressWindow *>());
    }

    // A wrong answer right but for its accents or case stays wrong in the lesson, and reaches the
    // hub as a slip of the item it nearly matched.
    void lessonSlipsReachTheHub()
    {
        TestSession session({drawFor(kOrvos)});
        std::vector<events::AnswerEvent> heard;
        QObject listener;
        // listener is the connection's context, so the connection ends when listener goes out of
        // scope with the test, and heard is never touched afterwards.
        QObject::connect(&events::exerciseEvents(), &events::ExerciseEvents::answered, &listener,
                         [&heard](const events::AnswerEvent &answer) { heard.push_back(answer); });
        // last() reads the latest event as its position, verdict and slip.
        const auto last = [&heard] { return std::tuple(heard.back().position, heard.back().verdict, heard.back().slip); };

        widgets::TextBox *articleBox = startExercise1();
        // Capitals make the answer right but for case. It is still Wrong, but flagged as a slip of
        // orvos.
        answer(articleBox, u"AZ"_s);
        QCOMPARE(last(), std::tuple(kOrvos, events::Verdict::Wrong, true));
        answer(articleBox, u"a"_s);
        // A plain wrong answer is Wrong with no slip, and each of the two wrong answers raised its
        // own message.
        QCOMPARE(last(), std::tuple(kOrvos, events::Verdict::Wrong, false));
        QCOMPARE(session.messages.count(), 2);

        widgets::Form *window = shell::openExercise(5);
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        auto *box = controlOf<widgets::TextBox>(window, u"Text1"_s);
        answerWord(box, u"KULCS"_s); // the key, in capitals
        // The slip is tied to position 6, the key.
        QCOMPARE(last(), std::tuple(6, events::Verdict::Wrong, true));
        QCOMPARE(session.messages.count(), 3);
        answerWord(box, u"kulcs"_s);
        answerWord(box, u"Kulcs"_s); // named already: no picture left that it nearly names
        QCOMPARE(last(), std::tuple(int(events::ExerciseRun::kNoItem), events::Verdict::Wrong, false));
        // Exercise 5 counts one item, the key, which was not right at the first try. The answer
        // about no item adds nothing.
        QCOMPARE(session.record.summary(5).allRuns, (Accuracy{1, 0}));
    }

    // Below the chart: the items due, how well they are remembered, and the forecast as a table.
    void reviewFiguresShowBelowTheChart()
    {
        TestSession session;
        progress::Record &r = session.record;
        const QDateTime now = kAnsweredAt;
        const qint64 run = r.startRun(2, 0, now);
        r.addAnswer(run, {2, 0, 3, u"Ez autó?"_s, u"Igen, az"_s, AnswerVerdict::Wrong, true, now});       // Again: a day
        r.addAnswer(run, {2, 0, 4, u"Anna angol?"_s, u"Nem, nem az."_s, AnswerVerdict::Right, true, now}); // Good: three days
        r.completeRun(run, 1, 1000, now);

        progress::ProgressWindow onTheDay(nullptr, kAnsweredAt.date());
        // On the day answered nothing is due today, and both items fall due within the next few
        // days.
        QCOMPARE(figure(&onTheDay, 2, u"dueToday"_s), u"0"_s);
        QCOMPARE(figure(&onTheDay, 2, u"dueSoon"_s), u"2"_s);
        QCOMPARE(figure(&onTheDay, 2, u"recall"_s), u"100% (2 items)"_s);
        // Exercise 1 has nothing reviewed, so it shows a phrase in place of a figure.
        QCOMPARE(figure(&onTheDay, 1, u"recall"_s), u"nothing reviewed yet"_s);
        QCOMPARE(figure(&onTheDay, 1, u"dueSoon"_s), u"0"_s);
        // What was there before stays as it was.
        QCOMPARE(figure(&onTheDay, 2, u"allRuns"_s), u"50% (1 of 2)"_s);

        auto *chart = controlOf<progress::ForecastChart>(controlOf<QWidget>(&onTheDay, u"exercise2"_s), u"forecast"_s);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(accessible && accessible->tableInterface());
        QAccessibleTableInterface *table = accessible->tableInterface();
        // There are 30 rows for the next 30 days, the first being the window's own day.
        QCOMPARE(table->rowCount(), 30);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(accessible->text(QAccessible::Name), u"Items due for review per day, next 30 days"_s);
        const QLocale locale;
        // Row 0 covers today and everything overdue, with its date in the locale's short format.
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
                 u"today, overdue included (%1)"_s.arg(locale.toString(kAnsweredAt.date(), QLocale::ShortFormat)));
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), locale.toString(kAnsweredAt.date().addDays(1), QLocale::ShortFormat));
        // The counts follow the intervals marked above: one item falls due a day on and the other
        // three days on. "item" is singular only for a count of 1.
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), u"0 items"_s);
        QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), u"1 item"_s);
        QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Name), u"0 items"_s);
        QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), u"1 item"_s);

        // Three days on, both are due.
        progress::ProgressWindow later(nullptr, kAnsweredAt.date().addDays(3));
        // Three days on, both items are due and nothing is left due soon.
        QCOMPARE(figure(&later, 2, u"dueToday"_s), u"2"_s);
        QCOMPARE(figure(&later, 2, u"dueSoon"_s), u"0"_s);
    }

    // A review asks items of every exercise and list in a window of its own: its answers are
    // reviews of the items, never a run of their exercise or list, and the reviews of the last 30
    // days tell how much of what fell due was remembered.
    void reviewsAreCountedApartFromRuns()
    {
        TestSession session;
        progress::RecordKeeper &keeper = progress::keeper();
        const QDateTime now = kAnsweredAt;
        // Starts a run through the keeper, files each (position, verdict, firstTry) answer with
        // the text "item N", then completes the run, all at the given moment.
        const auto run = [&keeper](int exercise, int mode, const QDateTime &at,
                                   std::vector<std::tuple<int, AnswerVerdict, bool>> answers) {
            const qint64 id = keeper.startRun(exercise, mode, at);
            for (const auto &[position, verdict, firstTry] : answers)
                keeper.addAnswer(id, {exercise, mode, position, u"item %1"_s.arg(position), u"x"_s, verdict, firstTry, at});
            keeper.completeRun(id, 0, 1000, at);
        };
        run(1, progress::kReviewMode, now.addDays(-40), {{3, AnswerVerdict::Right, true}}); // too long ago to be recent
        // This is the one ordinary run: item 3 is wrong then right, and item 9 is right at once,
        // giving 1 of 2.
        run(1, 0, now.addDays(-3), {{3, AnswerVerdict::Wrong, true}, {3, AnswerVerdict::Right, false},
                                    {9, AnswerVerdict::Right, true}});
        // This is the recent review: item 3 is right at once, and item 9 is wrong before it is
        // right.
        run(1, progress::kReviewMode, now.addDays(-1), {{3, AnswerVerdict::Right, true}, {9, AnswerVerdict::Wrong, true},
                                                        {9, AnswerVerdict::Right, false}});
        // listExercise registers the list and returns the exercise number its answers are filed
        // under.
        const int list = keeper.listExercise({u"/lists/food.csv"_s, "F", u"Ételek"_s});
        run(list, progress::kReviewMode, now, {{0, AnswerVerdict::Right, true}});

        progress::ProgressWindow progress(nullptr, kAnsweredAt.date());
        // Only the ordinary run counts as a run; the reviews do not.
        QCOMPARE(figure(&progress, 1, u"runs"_s), u"1"_s);
        QCOMPARE(figure(&progress, 1, u"lastRun"_s), u"50% (1 of 2)"_s); // the run, not the later review
        QCOMPARE(figure(&progress, 1, u"allRuns"_s), u"50% (1 of 2)"_s);
        // Three items were reviewed in all, one 40 days ago and two a day ago, and two of them
        // were right at once.
        QCOMPARE(figure(&progress, 1, u"reviews"_s), u"3, right at once: 2"_s);
        // Retention reads only the last 30 days. That leaves the review a day ago, where item 3
        // was kept and item 9 was not, giving 1 of 2.
        QCOMPARE(figure(&progress, 1, u"retention"_s), u"50% (1 of 2)"_s);
        QCOMPARE(figure(&progress, 2, u"reviews"_s), u"none yet"_s);
        QCOMPARE(figure(&progress, 2, u"retention"_s), u"no reviews yet"_s);

        // A list reviewed, never drilled, has its page and no run.
        auto *tabs = controlOf<QTabWidget>(&progress, u"exercises"_s);
        // Index 5 is the first page after the five exercises, here the list's page.
        tabs->setCurrentIndex(5);
        QWidget *page = controlOf<QWidget>(&progress, u"list%1"_s.arg(list));
        // The list has no ordinary run, so its run figures stay at 0 and the no-answers phrase.
        QCOMPARE(controlOf<QLabel>(page, u"runs"_s)->text(), u"0"_s);
        QCOMPARE(controlOf<QLabel>(page, u"allRuns"_s)->text(), u"no answers yet"_s);
        QCOMPARE(controlOf<QLabel>(page, u"reviews"_s)->text(), u"1, right at once: 1"_s);

        // Each figure says what it is, in a tooltip a screen reader reads as its description.
        QSet<QString> said;
        // The eight figures are checked on the list page, which carries all of them.
        for (const QString &name : {u"runs"_s, u"lastRun"_s, u"allRuns"_s, u"reviews"_s, u"dueToday"_s,
                                    u"dueSoon"_s, u"recall"_s, u"retention"_s}) {
            auto *value = controlOf<QLabel>(page, name);
            QVERIFY2(!value->toolTip().isEmpty(), qPrintable(name));
            // The accessible description of each figure is its tooltip.
            QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description), value->toolTip());
            const QList<QLabel *> labels = page->findChildren<QLabel *>();
            // The caption is the label whose buddy is the value. It must exist and carry the same
            // tooltip.
            const auto caption = std::find_if(labels.begin(), labels.end(), [value](QLabel *label) { return label->buddy() == value; });
            QVERIFY2(caption != labels.end(), qPrintable(name));
            QCOMPARE((*caption)->toolTip(), value->toolTip());
            said.insert(value->toolTip());
        }
        // Eight different tooltips means no two figures share a text.
        QCOMPARE(said.size(), 8);
        QVERIFY(controlOf<QLabel>(page, u"recall"_s)->toolTip().contains(u"near 100%"_s));
        QVERIFY(controlOf<QLabel>(page, u"retention"_s)->toolTip().contains(u"right at the first try"_s));
    }

    // The most-missed table gives what was asked beside its answer: a lesson item as its exercise
    // asks it, a list entry in the direction it was asked.
    void missedTableShowsWhatWasAskedAndItsAnswer_data()
    {
        // inList replaces the exercise with a registered list's number. direction is -1 for lesson
        // items and otherwise picks how a list entry was asked.
        QTest::addColumn<bool>("inList");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("answer");
        QTest::addRow("article") << false << 1 << 3 << u"az orvos"_s << QString() << -1 << u"\u2026 orvos"_s
                                 << u"az orvos"_s;
        QTest::addRow("picture's question") << false << 2 << 0 << u"Ez autó?"_s << QString() << -1 << u"Ez autó?"_s
                                            << u"Igen, ez autó."_s;
        QTest::addRow("no verb belongs") << false << 3 << 2 << u"Ő bolgár."_s << QString() << -1 << u"Ő bolgár \u2026."_s
                                         << u"(no word)"_s;
        QTest::addRow("picture's noun") << false << 5 << 0 << u"autó"_s << QString() << -1 << u"A car"_s << u"autó"_s;
        // Direction 0 shows other as asked and item as the answer, and direction 1 the other way
        // round. Direction 2 shows the definition held in other as asked.
        QTest::addRow("list, to Hungarian") << true << 0 << 4 << u"kenyér"_s << u"bread"_s << 0 << u"bread"_s
                                            << u"kenyér"_s;
        QTest::addRow("list, from Hungarian") << true << 0 << 4 << u"kenyér"_s << u"bread"_s << 1 << u"kenyér"_s
                                              << u"bread"_s;
        QTest::addRow("list, by definition") << true << 0 << 4 << u"kenyér"_s << u"sütött tészta"_s << 2
                                             << u"sütött tészta"_s << u"kenyér"_s;
    }

    void missedTableShowsWhatWasAskedAndItsAnswer()
    {
        QFETCH(bool, inList);
        QFETCH(int, exercise);
        QFETCH(int, position);
        QFETCH(QString, item);
        QFETCH(QString, other);
        QFETCH(int, direction);
        QFETCH(QString, asked);
        QFETCH(QString, answer);
        TestSession session;
        progress::RecordKeeper &keeper = progress::keeper();
        // A list's answers are filed under the number listExercise returns, so the row's exercise
        // value is replaced.
        if (inList)
            exercise = keeper.listExercise({u"/lists/food.csv"_s, "F", u"Ételek"_s});
        // One Wrong first-try answer in a run left open is enough to produce one missed row.
        keeper.addAnswer(keeper.startRun(exercise, 0, kAnsweredAt),
                         {exercise, 0, position, item, u"x"_s, AnswerVerdict::Wrong, true, kAnsweredAt, false, other, direction});
        progress::ProgressWindow progress(nullptr, kAnsweredAt.date());
        // A list's page comes right after the exercise pages, at index kExerciseCount, while an
        // exercise's page is at exercise - 1.
        const int page = inList ? progress::ProgressWindow::kExerciseCount : exercise - 1;
        controlOf<QTabWidget>(&progress, u"exercises"_s)->setCurrentIndex(page);
        // The table is fetched from the page at that index, so the tab made current and the table
        // checked are the same.
        auto *missed = controlOf<QTableWidget>(controlOf<QTabWidget>(&progress, u"exercises"_s)->widget(page), u"missed"_s);
        QCOMPARE(missed->rowCount(), 1);
        QCOMPARE(missed->item(0, 0)->text(), asked);
        QCOMPARE(missed->item(0, 1)->text(), answer);
        QCOMPARE(missed->item(0, 2)->text(), u"1"_s);
        // The headers name the two columns Asked and Answer in every case.
        QCOMPARE(missed->horizontalHeaderItem(0)->text(), u"Asked"_s);
        QCOMPARE(missed->horizontalHeaderItem(1)->text(), u"Answer"_s);
    }

    // A word list answered in gets a page after the five exercises, which stay as they were.
    void eachListAnsweredHasItsPage()
    {
        TestSession session;
        progress::RecordKeeper &keeper = progress::keeper();
        const QDateTime now = kAnsweredAt;
        // A & in the title is shown as && in the tab text, since & there marks a mnemonic, and as
        // a single & in the heading.
        const int list = keeper.listExercise({u"/lists/food.csv"_s, "F", u"Ételek & italok"_s});
        const qint64 run = keeper.startRun(list, 0, now);
        // Item 4 is wrong first and then right, and item 9 is right at once, giving 1 of 2.
        keeper.addAnswer(run, {list, 0, 4, u"kenyér"_s, u"kenyer"_s, AnswerVerdict::Wrong, true, now, true, u"bread"_s, 0});
        keeper.addAnswer(run, {list, 0, 4, u"kenyér"_s, u"kenyér"_s, AnswerVerdict::Right, false, now, false, u"bread"_s, 0});
        keeper.addAnswer(run, {list, 0, 9, u"víz"_s, u"víz"_s, AnswerVerdict::Right, true, now});
        keeper.completeRun(run, 1, 1000, now);
        // A list registered but never answered gets no page, so there are six tabs, not seven.
        keeper.listExercise({u"/lists/unused.csv"_s, "U", u"Never answered"_s});

        progress::ProgressWindow progress(nullptr, kAnsweredAt.date());
        auto *tabs = controlOf<QTabWidget>(&progress, u"exercises"_s);
        QCOMPARE(tabs->count(), 6);
        const QStringList headings{u"1. The definite article"_s, u"2. Questions about pictures"_s,
                                   u"3. The missing verbs"_s, u"4. The right adjectives"_s,
                                   u"5. Nouns and pictures"_s};
        for (int exercise = 1; exercise <= 5; ++exercise) {
            QCOMPARE(tabs->tabText(exercise - 1), u"Exercise &%1"_s.arg(exercise));
            QWidget *page = controlOf<QWidget>(&progress, u"exercise%1"_s.arg(exercise));
            QCOMPARE(tabs->indexOf(page), exercise - 1);
            QCOMPARE(controlOf<QLabel>(page, u"heading"_s)->text(), headings[exercise - 1]);
        }
        QCOMPARE(tabs->tabText(5), u"Ételek && italok"_s);
        // The tab's tooltip is the list's path.
        QCOMPARE(tabs->tabToolTip(5), u"/lists/food.csv"_s);
        QWidget *page = controlOf<QWidget>(&progress, u"list%1"_s.arg(list));
        QCOMPARE(tabs->indexOf(page), 5);
        tabs->setCurrentIndex(5);
        QCOMPARE(controlOf<QLabel>(page, u"heading"_s)->text(), u"Ételek & italok"_s);
        QCOMPARE(controlOf<QLabel>(page, u"runs"_s)->text(), u"1"_s);
        QCOMPARE(controlOf<QLabel>(page, u"lastRun"_s)->text(), u"50% (1 of 2)"_s);
        QCOMPARE(controlOf<QLabel>(page, u"allRuns"_s)->text(), u"50% (1 of 2)"_s);
        auto *missed = controlOf<QTableWidget>(page, u"missed"_s);
        QCOMPARE(missed->rowCount(), 1);
        // An entry asked in direction 0 shows other as asked and the entry as the answer.
        QCOMPARE(missed->item(0, 0)->text(), u"bread"_s);
        QCOMPARE(missed->item(0, 1)->text(), u"kenyér"_s);
        QCOMPARE(missed->item(0, 2)->text(), u"1"_s);
        QAccessibleInterface *chart =
            QAccessible::queryAccessibleInterface(controlOf<progress::AccuracyChart>(page, u"chart"_s));
        QVERIFY(chart && chart->tableInterface());
        // The chart's last row, the window's day, shows the list's 50%.
        QCOMPARE(chart->tableInterface()->cellAt(29, 1)->text(QAccessible::Name), u"50% (1 of 2)"_s);

        // A list first answered while the window is open joins at the end; forgetting takes both away.
        const int second = keeper.listExercise({u"/lists/verbs.kvtml"_s, "V", u"Igék"_s});
        // An answer under the new list, filed under run id 0 with no run started, is enough for
        // the list to get a page once the window refreshes.
        keeper.addAnswer(0, {second, 0, 1, u"megy"_s, u"megy"_s, AnswerVerdict::Right, true, now});
        // refresh is what picks up the new list, and the current tab stays at 5.
        progress.refresh();
        QCOMPARE(tabs->count(), 7);
        QCOMPARE(tabs->tabText(6), u"Igék"_s);
        QCOMPARE(tabs->currentIndex(), 5);
        tabs->setCurrentIndex(6);
        QCOMPARE(controlOf<QLabel>(controlOf<QWidget>(&progress, u"list%1"_s.arg(second)), u"allRuns"_s)->text(),
                 u"100% (1 of 1)"_s);
        // With the confirmation answered yes, forgetting also clears the lists and removes their
        // pages. The window goes back to five tabs, with the last remaining one current.
        session.messages.confirmAnswer = true;
        controlOf<QPushButton>(&progress, u"forget"_s)->click();
        QVERIFY(session.messages.last().text.contains(u"every word list"_s));
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->currentIndex(), 4);
    }

    void forgettingAsksFirst()
    {
        TestSession session;
        const QDateTime now = kAnsweredAt;
        const qint64 run = session.record.startRun(1, 0, now);
        session.record.addAnswer(run, {1, 0, 3, u"az orvos"_s, u"a"_s, AnswerVerdict::Wrong, true, now});
        progress::ProgressWindow *progress = openProgress();
        auto *forget = controlOf<QPushButton>(progress, u"forget"_s);
        QCOMPARE(forget->text(), u"Forget my progress"_s);

        // A refused confirmation asks once and changes nothing in the record or the window.
        session.messages.confirmAnswer = false;
        forget->click();
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.contains(u"cannot be undone"_s));
        QCOMPARE(session.record.summary(1).allRuns, (Accuracy{1, 0}));
        // The run was never completed, yet its answer is counted: 0 of 1.
        QCOMPARE(figure(progress, 1, u"allRuns"_s), u"0% (0 of 1)"_s);

        session.messages.confirmAnswer = true;
        // Once confirmed, both the record and the shown figure are empty.
        forget->click();
        QCOMPARE(session.record.summary(1).allRuns, Accuracy{});
        QCOMPARE(figure(progress, 1, u"allRuns"_s), u"no answers yet"_s);
    }

    void recordThatCannotBeWrittenIsSaidOnce()
    {
        TestSession session({drawFor(kOrvos), drawFor(kHid)});
        QTemporaryDir dir;
        // A plain file named blocker sits where the record's directory would have to be, so
        // blocker/progress.sqlite can never be written.
        QFile blocker(dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        progress::Record blocked(dir.filePath(u"blocker/progress.sqlite"_s));
        // setRecord makes the blocked record the one the program writes to. It is set back at the
        // end, before blocked is destroyed.
        progress::setRecord(&blocked);

        widgets::TextBox *box = startExercise1();
        widgets::Form *window = TestSession::window(shell::kExercise1);
        // Both answers are right, so the only message is the one about the record, shown once for
        // the two answers.
        answer(box, u"az"_s);
        answer(box, u"a"_s);
        TestSession::settle();
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last().title, u"Pitrenka"_s);
        QVERIFY(session.messages.last().text.contains(u"nothing is recorded"_s));
        // The exercise still runs and shows both answers despite the failed writes.
        QCOMPARE(controlOf<QLabel>(window, u"Label3"_s)->text(), u"az orvos; a híd; "_s);

        // The Progress window says so too, without saying it again in a box.
        window->close();
        TestSession::settle();
        progress::ProgressWindow *progress = openProgress();
        QVERIFY(controlOf<QLabel>(progress, u"notRecording"_s)->isVisibleTo(progress));
        TestSession::settle();
        // Opening the Progress window shows the notice but adds no second message.
        QCOMPARE(session.messages.count(), 1);
        progress->close();
        // Restores the session's record before the local one goes out of scope.
        progress::setRecord(&session.record);
    }
};

// QTEST_MAIN builds the application object and runs each private slot, feeding the _data rows to
// their test.
QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
