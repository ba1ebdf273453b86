// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record as the program keeps and shows it: answers played in a window are
// recorded, the Progress window reads them (its chart as a table too), forgetting asks first,
// and a record that cannot be written is said once.
#include "test_session.h"

#include "widgets/form.h"
#include "widgets/text_box.h"
#include "progress/accuracy_chart.h"
#include "shell/navigation.h"
#include "progress/progress_window.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using progress::Accuracy;
using progress::AnswerVerdict;

namespace {

constexpr int kOrvos = 3; // "az orvos"
constexpr int kHid = 9;   // "a híd"

double drawFor(int position)
{
    return (position - 1 + 0.5) / 23.0;
}

widgets::Form *openMenu()
{
    shell::shared().aboutShown = true;
    return shell::openWindow(shell::kMenu);
}

progress::ProgressWindow *openProgress()
{
    widgets::Form *menu = openMenu();
    menu->findChild<QAction *>(u"mnuProgress"_s)->trigger();
    return menu->findChild<progress::ProgressWindow *>(progress::kProgress);
}

// A figure as the learner reads it: on the exercise's page, shown.
QString figure(QWidget *progress, int exercise, const QString &name)
{
    controlOf<QTabWidget>(progress, u"exercises"_s)->setCurrentIndex(exercise - 1);
    QWidget *page = progress->findChild<QWidget *>(u"exercise%1"_s.arg(exercise));
    return page ? controlOf<QLabel>(page, name)->text() : QString();
}

// Exercise 1 opened from the lesson menu and started; its answer box.
widgets::TextBox *startExercise1()
{
    controlOf<QPushButton>(openMenu(), u"Button1"_s)->click();
    TestSession::settle();
    widgets::Form *window = TestSession::window(shell::kExercise1);
    controlOf<QPushButton>(window, u"Command1"_s)->click();
    return controlOf<widgets::TextBox>(window, u"Text2"_s);
}

void answer(widgets::TextBox *box, const QString &text)
{
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class ProgressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersPlayedAreRecorded()
    {
        TestSession session({drawFor(kOrvos), drawFor(kHid), drawFor(1)});
        widgets::TextBox *box = startExercise1();
        widgets::Form *window = TestSession::window(shell::kExercise1);
        answer(box, u"a"_s);  // orvos: wrong at the first try
        answer(box, u"az"_s);
        controlOf<QPushButton>(window, u"Command8"_s)->click(); // híd: the solution before a try
        answer(box, u"a"_s);

        QCOMPARE(session.record.summary(1).allRuns, (Accuracy{2, 0}));
        QCOMPARE(session.record.summary(1).runsCompleted, 0);
        const std::vector<progress::MissedItem> missed{{kOrvos, u"az orvos"_s, 1}, {kHid, u"a híd"_s, 1}};
        QCOMPARE(session.record.mostMissed(1, 5), missed);
        const std::set<int> toPractise{kOrvos, kHid};
        QCOMPARE(session.record.toPractise(1), toPractise);
    }

    void progressWindowShowsEachExercise()
    {
        TestSession session;
        progress::Record &r = session.record;
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 run = r.startRun(3, 0, now);
        r.addAnswer(run, {3, 0, 7, u"Te tanár vagy."_s, u"vagyok"_s, AnswerVerdict::Wrong, true, now});
        r.addAnswer(run, {3, 0, 7, u"Te tanár vagy."_s, u"vagy"_s, AnswerVerdict::Right, false, now});
        r.addAnswer(run, {3, 0, 8, u"Én orvos vagyok."_s, u"vagyok"_s, AnswerVerdict::Right, true, now});
        r.completeRun(run, 1, 1000, now);

        progress::ProgressWindow *progress = openProgress();
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QVERIFY(progress->isModal());
        auto *tabs = controlOf<QTabWidget>(progress, u"exercises"_s);
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(2), u"Exercise &3"_s);
        QVERIFY(!controlOf<QLabel>(progress, u"notRecording"_s)->isVisibleTo(progress));

        QCOMPARE(figure(progress, 3, u"runs"_s), u"1"_s);
        QCOMPARE(figure(progress, 3, u"lastRun"_s), u"50% (1 of 2)"_s);
        QCOMPARE(figure(progress, 3, u"allRuns"_s), u"50% (1 of 2)"_s);
        QCOMPARE(figure(progress, 1, u"runs"_s), u"0"_s);
        QCOMPARE(figure(progress, 1, u"allRuns"_s), u"no answers yet"_s);

        QWidget *page = progress->findChild<QWidget *>(u"exercise3"_s);
        auto *missed = controlOf<QTableWidget>(page, u"missed"_s);
        QCOMPARE(missed->rowCount(), 1);
        QCOMPARE(missed->item(0, 0)->text(), u"Te tanár vagy."_s);
        QCOMPARE(missed->item(0, 1)->text(), u"1"_s);

        // The chart reads as a table of the last 30 days, today last.
        auto *chart = controlOf<progress::AccuracyChart>(page, u"chart"_s);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(accessible && accessible->tableInterface());
        QAccessibleTableInterface *table = accessible->tableInterface();
        QCOMPARE(table->rowCount(), 30);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->cellAt(29, 0)->text(QAccessible::Name),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(table->cellAt(29, 1)->text(QAccessible::Name), u"50% (1 of 2)"_s);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), u"no answers yet"_s);
        QCOMPARE(accessible->text(QAccessible::Name), u"First try right per day, last 30 days"_s);

        // A second choice of the item brings the same window forward.
        QCOMPARE(openProgress(), progress);
        QTest::keyClick(progress, Qt::Key_Escape);
        TestSession::settle();
        QVERIFY(!TestSession::window(shell::kMenu)->findChild<progress::ProgressWindow *>());
    }

    void forgettingAsksFirst()
    {
        TestSession session;
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 run = session.record.startRun(1, 0, now);
        session.record.addAnswer(run, {1, 0, 3, u"az orvos"_s, u"a"_s, AnswerVerdict::Wrong, true, now});
        progress::ProgressWindow *progress = openProgress();
        auto *forget = controlOf<QPushButton>(progress, u"forget"_s);
        QCOMPARE(forget->text(), u"Forget my progress"_s);

        session.messages.confirmAnswer = false;
        forget->click();
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.contains(u"cannot be undone"_s));
        QCOMPARE(session.record.summary(1).allRuns, (Accuracy{1, 0}));
        QCOMPARE(figure(progress, 1, u"allRuns"_s), u"0% (0 of 1)"_s);

        session.messages.confirmAnswer = true;
        forget->click();
        QCOMPARE(session.record.summary(1).allRuns, Accuracy{});
        QCOMPARE(figure(progress, 1, u"allRuns"_s), u"no answers yet"_s);
    }

    void recordThatCannotBeWrittenIsSaidOnce()
    {
        TestSession session({drawFor(kOrvos), drawFor(kHid)});
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        progress::Record blocked(dir.filePath(u"blocker/progress.sqlite"_s));
        progress::setRecord(&blocked);

        widgets::TextBox *box = startExercise1();
        widgets::Form *window = TestSession::window(shell::kExercise1);
        answer(box, u"az"_s);
        answer(box, u"a"_s);
        TestSession::settle();
        QCOMPARE(session.messages.count(), 1);
        QCOMPARE(session.messages.last().title, u"Pitrenka"_s);
        QVERIFY(session.messages.last().text.contains(u"nothing is recorded"_s));
        QCOMPARE(controlOf<QLabel>(window, u"Label3"_s)->text(), u"az orvos; a híd; "_s);

        // The Progress window says so too, without saying it again in a box.
        window->close();
        TestSession::settle();
        progress::ProgressWindow *progress = openProgress();
        QVERIFY(controlOf<QLabel>(progress, u"notRecording"_s)->isVisibleTo(progress));
        TestSession::settle();
        QCOMPARE(session.messages.count(), 1);
        progress->close();
        progress::setRecord(&session.record);
    }
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
