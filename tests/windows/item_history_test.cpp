// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list's item keeps its history by what it says: a list drilled, edited and opened again is
// reviewed the next day word for word, in the direction each word was learnt, duplicates as one
// item; the review asks every item the menu counts.
#include "test_session.h"

#include "progress/clock.h"
#include "progress/record_keeper.h"
#include "review/review_window.h"
#include "shell/menu_hooks.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/text_box.h"
#include "wordlists/drill_window.h"
#include "wordlists/list_opening.h"
#include "listfiles/list_reading.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kDay0(QDate(2026, 3, 2), QTime(8, 15));

struct Moved {
    QDateTime at = kDay0;
    Moved() { progress::setClock([this] { return at; }); }
    ~Moved() { progress::setClock({}); }
};

// "english=magyar" per entry; "|" starts the next lesson.
QString kvtml(const QString &words)
{
    QString entries;
    QString lessons;
    int id = 0;
    for (const QString &lesson : words.split(u'|')) {
        lessons += u"<container><name>Lesson</name>"_s;
        for (const QString &word : lesson.split(u',', Qt::SkipEmptyParts)) {
            const QString english = word.section(u'=', 0, 0);
            const QString hungarian = word.section(u'=', 1);
            entries += uR"(<entry id="%1"><translation id="0"><text>%2</text></translation>)"
                       uR"(<translation id="1"><text>%3</text></translation></entry>)"_s.arg(id).arg(english, hungarian);
            lessons += uR"(<entry id="%1"/>)"_s.arg(id++);
        }
        lessons += u"</container>"_s;
    }
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><information><title>Fruit</title></information>
<identifiers><identifier id="0"><name>English</name><locale>en</locale></identifier>
<identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier></identifiers>
<entries>%1</entries><lessons>%2</lessons></kvtml>
)"_s.arg(entries, lessons);
}

QString write(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

widgets::Form *openMenu()
{
    shell::shared().aboutShown = 1;
    return shell::openWindow(shell::kMenu);
}

QAction *reviewItem()
{
    widgets::Form *menu = openMenu();
    Q_EMIT controlOf<QMenu>(menu, u"mnuFile"_s)->aboutToShow();
    return controlOf<QAction>(menu, u"mnuReview"_s);
}

widgets::Form *openList(const QString &path)
{
    shell::menuHooks().openFile(*openMenu(), path);
    [] { QTRY_VERIFY(!wordlists::isReadingList()); }();
    return TestSession::window(wordlists::kDrillWindow);
}

// Drills the list from its menu settings (mnu… items triggered first) to the end: every answer
// right, but the prompts in missed first answered wrongly once.
void drill(const QString &path, const QStringList &menuItems, const QStringList &missed, const QString &words)
{
    widgets::Form *window = openList(path);
    QVERIFY(window);
    for (const QString &item : menuItems)
        controlOf<QAction>(window, item)->trigger();
    auto *prompt = controlOf<QLabel>(window, u"Label1"_s);
    auto *box = controlOf<widgets::TextBox>(window, u"Text1"_s);
    auto *next = controlOf<QPushButton>(window, u"Command2"_s);
    QStringList wrongOnce = missed;
    for (int step = 0; step < 50 && box->isVisible(); ++step) {
        QString answer;
        for (const QString &word : words.split(QRegularExpression(u"[,|]"_s), Qt::SkipEmptyParts)) {
            const QString english = word.section(u'=', 0, 0).simplified();
            const QString hungarian = word.section(u'=', 1).simplified();
            if (prompt->text() == english)
                answer = hungarian;
            else if (prompt->text() == hungarian)
                answer = english;
        }
        QVERIFY2(!answer.isEmpty(), qPrintable(prompt->text()));
        box->setText(wrongOnce.removeOne(prompt->text()) ? u"xyz"_s : answer);
        next->click();
    }
    QVERIFY(!box->isVisible());
    window->close();
    TestSession::settle();
}

// The next day's review: the prompts asked, each answered right.
QStringList reviewed()
{
    reviewItem()->trigger();
    auto *window = qobject_cast<review::ReviewWindow *>(TestSession::window(review::kReviewWindow));
    if (!window)
        return {u"no review window"_s};
    // The review reads its lists away from the window before it asks.
    QTest::qWaitFor([window] { return !window->isReading(); }, 10000);
    QStringList prompts;
    for (int step = 0; step < 20 && window->asked(); ++step) {
        prompts << window->asked()->prompt;
        controlOf<widgets::TextBox>(window, u"Text1"_s)->setText(window->asked()->answers.constFirst());
        controlOf<QPushButton>(window, u"Command2"_s)->click();
    }
    window->close();
    TestSession::settle();
    prompts.sort();
    return prompts;
}

const QString kFruit = u"apple=alma,pear=körte|plum=szilva,grape=szőlő"_s;

} // namespace

class ItemHistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Drilled on day 0 with "plum" missed; the file is changed as the row says and opened again;
    // the next day the review asks what was missed, by its words.
    void historyStaysWithTheWord_data()
    {
        QTest::addColumn<QString>("edited");   // the list's words after the edit
        QTest::addColumn<QString>("renamed");  // the file's name after the edit
        QTest::addColumn<QStringList>("asked");

        const QStringList plum{u"plum"_s};
        QTest::addRow("as it was") << kFruit << u"fruit.kvtml"_s << plum;
        QTest::addRow("a line inserted at the top")
            << u"kiwi=kivi,apple=alma,pear=körte|plum=szilva,grape=szőlő"_s << u"fruit.kvtml"_s << plum;
        QTest::addRow("entries moved") << u"grape=szőlő,plum=szilva|pear=körte,apple=alma"_s << u"fruit.kvtml"_s << plum;
        QTest::addRow("another entry deleted") << u"pear=körte|plum=szilva,grape=szőlő"_s << u"fruit.kvtml"_s << plum;
        QTest::addRow("lessons reordered") << u"plum=szilva,grape=szőlő|apple=alma,pear=körte"_s << u"fruit.kvtml"_s
                                           << plum;
        QTest::addRow("file renamed") << kFruit << u"gyümölcs.kvtml"_s << plum;
        QTest::addRow("spaces around the words") << u"apple=alma,pear=körte|  plum = szilva ,grape=szőlő"_s
                                                 << u"fruit.kvtml"_s << plum;
        // The word that was missed says something else now: it starts afresh, and so does its
        // old state's place, which no entry takes over.
        QTest::addRow("the missed word's text changed")
            << u"apple=alma,pear=körte|plum=szilvák,grape=szőlő"_s << u"fruit.kvtml"_s << QStringList{};
        QTest::addRow("a different list saved over it")
            << u"plum=körte,pear=szilva|cherry=cseresznye"_s << u"fruit.kvtml"_s << QStringList{};
    }

    void historyStaysWithTheWord()
    {
        QFETCH(QString, edited);
        QFETCH(QString, renamed);
        QFETCH(QStringList, asked);
        TestSession session;
        Moved clock;
        QTemporaryDir dir;
        const QString path = write(dir, u"fruit.kvtml"_s, kvtml(kFruit));
        CHECKED(drill(path, {}, {u"plum"_s}, kFruit));

        QFile::remove(path);
        const QString editedPath = write(dir, renamed, kvtml(edited));
        CHECKED(openList(editedPath));
        TestSession::window(wordlists::kDrillWindow)->close();
        TestSession::settle();

        clock.at = kDay0.addDays(1).addSecs(3600);
        QCOMPARE(reviewItem()->text(), u"Re&view due items (%1)"_s.arg(asked.size()));
        if (!asked.isEmpty())
            QCOMPARE(reviewed(), asked);
    }

    // A word drilled in one direction is reviewed in that direction, whatever the list's first.
    void reviewedInTheDirectionLearnt_data()
    {
        QTest::addColumn<QStringList>("directions"); // drilled in these, in turn, "plum" missed each time
        QTest::addColumn<QStringList>("asked");
        QTest::addRow("towards the Hungarian") << QStringList{u"mnuDirection(0)"_s} << QStringList{u"plum"_s};
        QTest::addRow("from the Hungarian only") << QStringList{u"mnuDirection(1)"_s} << QStringList{u"szilva"_s};
        QTest::addRow("both: two skills") << QStringList{u"mnuDirection(0)"_s, u"mnuDirection(1)"_s}
                                          << QStringList{u"plum"_s, u"szilva"_s};
    }

    void reviewedInTheDirectionLearnt()
    {
        QFETCH(QStringList, directions);
        QFETCH(QStringList, asked);
        TestSession session;
        Moved clock;
        QTemporaryDir dir;
        const QString path = write(dir, u"fruit.kvtml"_s, kvtml(kFruit));
        for (const QString &direction : directions)
            CHECKED(drill(path, {direction}, {u"plum"_s, u"szilva"_s}, kFruit));
        clock.at = kDay0.addDays(1).addSecs(3600);
        QCOMPARE(reviewItem()->text(), u"Re&view due items (%1)"_s.arg(asked.size()));
        QCOMPARE(reviewed(), asked);
        QCOMPARE(reviewItem()->text(), u"Re&view due items (0)"_s);
    }

    // Entries that say the same are one item, wherever they stand and whichever lesson drills them.
    void duplicatesAreOneItem_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("lessons"); // drilled in turn, "plum" missed each time
        QTest::addRow("a duplicate drilled in its own lesson")
            << u"apple=alma,plum=szilva|plum=szilva"_s << QStringList{u"mnuLesson(1)"_s};
        QTest::addRow("each copy drilled in its lesson")
            << u"apple=alma,plum=szilva|plum=szilva"_s << QStringList{u"mnuLesson(0)"_s, u"mnuLesson(1)"_s};
        QTest::addRow("copies told apart only by spaces")
            << u"apple=alma,plum=szilva|plum = szilva "_s << QStringList{u"mnuLesson(1)"_s, u"mnuLesson(0)"_s};
    }

    void duplicatesAreOneItem()
    {
        QFETCH(QString, words);
        QFETCH(QStringList, lessons);
        TestSession session;
        Moved clock;
        QTemporaryDir dir;
        const QString path = write(dir, u"fruit.kvtml"_s, kvtml(words));
        for (const QString &lesson : lessons)
            CHECKED(drill(path, {lesson}, {u"plum"_s}, words));
        clock.at = kDay0.addDays(1).addSecs(3600);
        QCOMPARE(reviewItem()->text(), u"Re&view due items (1)"_s);
        QCOMPARE(reviewed(), QStringList{u"plum"_s});
        QCOMPARE(reviewItem()->text(), u"Re&view due items (0)"_s);
    }

    // What an older version recorded of "szilva" (its Hungarian side alone) is reviewed in the
    // list's first direction, and the entry takes that history over.
    void olderHistoryIsReviewedAndTakenOver()
    {
        TestSession session;
        Moved clock;
        QTemporaryDir dir;
        const QString path = write(dir, u"fruit.kvtml"_s, kvtml(kFruit));
        const listfiles::ReadOutcome read = listfiles::readWordList(path);
        QVERIFY(read.list);
        const int exercise = progress::keeper().listExercise(
            {read.list->path, listfiles::contentHash(*read.list), read.list->title});
        const qint64 run = progress::keeper().startRun(exercise, 0, kDay0.toUTC());
        progress::keeper().addAnswer(
            run, {exercise, 0, 2, u"szilva"_s, u"szilvá"_s, progress::AnswerVerdict::Wrong, true, kDay0.toUTC()});

        clock.at = kDay0.addDays(1).addSecs(3600);
        QCOMPARE(reviewItem()->text(), u"Re&view due items (1)"_s);
        QCOMPARE(reviewed(), QStringList{u"plum"_s});
        QCOMPARE(reviewItem()->text(), u"Re&view due items (0)"_s);
        const auto state = session.record.memoryState(exercise, progress::listItemKey(0, u"szilva"_s, u"plum"_s));
        QVERIFY(state);
        QCOMPARE(state->reviews, 2);
        QCOMPARE(state->lapses, 0);
    }

    // "Practise my mistakes" and the Progress window's most missed items follow the word too.
    void mistakesFollowTheWord()
    {
        TestSession session;
        QTemporaryDir dir;
        const QString path = write(dir, u"fruit.kvtml"_s, kvtml(kFruit));
        CHECKED(drill(path, {}, {u"plum"_s}, kFruit));
        const QString edited = u"kiwi=kivi,apple=alma,pear=körte|plum=szilva,grape=szőlő"_s;
        write(dir, u"fruit.kvtml"_s, kvtml(edited));

        widgets::Form *window = openList(path);
        QVERIFY(window);
        auto *options = controlOf<QMenu>(window, u"mnuOptions"_s);
        QAction *practise = controlOf<QAction>(window, u"mnuPractise"_s);
        QTRY_VERIFY((Q_EMIT options->aboutToShow(), practise->isEnabled()));
        practise->trigger();
        controlOf<QPushButton>(window, u"Command1"_s)->click();
        QCOMPARE(controlOf<QLabel>(window, u"Label4"_s)->text(), u"0 of 1, 0 missed"_s);
        QCOMPARE(controlOf<QLabel>(window, u"Label1"_s)->text(), u"plum"_s);

        const int exercise = qobject_cast<wordlists::DrillWindow *>(window)->exerciseShown();
        const std::vector<progress::MissedItem> missed = session.record.mostMissed(exercise, 5);
        QCOMPARE(missed.size(), std::size_t(1));
        QCOMPARE(missed.front().item, u"szilva"_s);
    }
};

QTEST_MAIN(ItemHistoryTest)
#include "item_history_test.moc"
