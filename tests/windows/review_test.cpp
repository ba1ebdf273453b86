// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of the items due: the lesson menu's item counts them and says when the next one is
// due, a run asks exactly the items due, most overdue first, each in its exercise's form, and its
// answers review them, day after day on a moved clock.
#include "test_session.h"
#include "wav_bytes.h"

#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/sentences.h"
#include "exercises/noun_pictures/noun_table.h"
#include "exercises/picture_questions/picture_table.h"
#include "progress/clock.h"
#include "progress/record_keeper.h"
#include "progress/review_grades.h"
#include "review/review_menu.h"
#include "review/review_window.h"
#include "shell/menu_hooks.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "speech/spoken_word.h"
#include "widgets/form.h"
#include "widgets/text_box.h"
#include "listfiles/list_reading.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <map>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::fsrs::Instant;

namespace {

// The first day, in the learner's local time; the clock is moved from it.
const QDateTime kDay0(QDate(2026, 3, 2), QTime(8, 15));

struct Moved {
    QDateTime at = kDay0;
    Moved() { progress::setClock([this] { return at; }); }
    ~Moved() { progress::setClock({}); }
};

void answer(progress::Record &record, int exercise, int position, AnswerVerdict verdict, const QDateTime &at)
{
    const qint64 run = record.startRun(exercise, 0, at.toUTC());
    record.addAnswer(run, {exercise, 0, position, u"item"_s, u"typed"_s, verdict, true, at.toUTC()});
}

QAction *reviewItem()
{
    shell::shared().aboutShown = 1;
    widgets::Form *menu = shell::openWindow(shell::kMenu);
    Q_EMIT controlOf<QMenu>(menu, u"mnuFile"_s)->aboutToShow();
    return controlOf<QAction>(menu, u"mnuReview"_s);
}

// The review's window, once it has read the items due (it reads them away from the window).
review::ReviewWindow *startReview()
{
    reviewItem()->trigger();
    auto *window = qobject_cast<review::ReviewWindow *>(TestSession::window(review::kReviewWindow));
    if (window)
        QTest::qWaitFor([window] { return !window->isReading(); }, 10000);
    TestSession::settle();
    return window;
}

void answerWith(review::ReviewWindow *window, const QString &typed)
{
    auto *box = controlOf<widgets::TextBox>(window, u"Text1"_s);
    box->setText(typed);
    controlOf<QPushButton>(window, u"Command2"_s)->click();
}

std::pair<int, int> itemOf(const progress::DueItem &due)
{
    return {due.exercise, int(due.key)};
}

} // namespace

class ReviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuItemCountsAndTellsTheNextDue()
    {
        TestSession session;
        Moved clock;
        QAction *item = reviewItem();
        QCOMPARE(item->text(), u"Re&view due items (0)"_s);
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->toolTip(), u"Nothing has been learnt yet."_s);
        // After the word-list items (the editor's items come after it).
        widgets::Form *lessonMenu = shell::openWindow(shell::kMenu);
        const QList<QAction *> file = controlOf<QMenu>(lessonMenu, u"mnuFile"_s)->actions();
        QVERIFY(file.indexOf(item) > file.indexOf(controlOf<QAction>(lessonMenu, u"mnuInstalledLists"_s)));
        QVERIFY(file.indexOf(item) < file.indexOf(controlOf<QAction>(lessonMenu, u"mnuNewList"_s)));

        answer(session.record, 1, 3, AnswerVerdict::Wrong, kDay0);
        answer(session.record, 5, 0, AnswerVerdict::Right, kDay0.addSecs(60));
        const QDateTime next = QDateTime::fromMSecsSinceEpoch(session.record.memoryState(1, 3)->due);
        QCOMPARE(next.date(), kDay0.date().addDays(1));
        item = reviewItem();
        QCOMPARE(item->text(), u"Re&view due items (0)"_s);
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->toolTip(), u"The next item is due tomorrow at %1."_s.arg(next.toString(u"HH:mm"_s)));

        clock.at = kDay0.addDays(1).addSecs(-3600 * 8); // early the next day: due later that day
        item = reviewItem();
        QCOMPARE(item->text(), u"Re&view due items (1)"_s);
        QVERIFY(item->isEnabled());
        QVERIFY(!item->toolTip().contains(u"next item"_s)); // an action's tooltip defaults to its text
    }

    void runAsksTheDueItemsInTheirExercisesForms()
    {
        TestSession session;
        Moved clock;
        // All missed on day 0, so all due on day 1; the earliest answered is the most overdue.
        answer(session.record, 5, 0, AnswerVerdict::Wrong, kDay0.addSecs(300));
        answer(session.record, 1, 3, AnswerVerdict::Wrong, kDay0);
        answer(session.record, 2, 4, AnswerVerdict::Shown, kDay0.addSecs(100));
        answer(session.record, 3, 2, AnswerVerdict::Wrong, kDay0.addSecs(200));
        answer(session.record, 4, 30, AnswerVerdict::Right, kDay0.addSecs(400)); // due days later
        clock.at = kDay0.addDays(1).addSecs(3600);
        QCOMPARE(reviewItem()->text(), u"Re&view due items (4)"_s);

        review::ReviewWindow *window = startReview();
        QVERIFY(window);
        QVERIFY(!TestSession::window(shell::kMenu) || !TestSession::window(shell::kMenu)->isVisible());
        auto *prompt = controlOf<QLabel>(window, u"Label1"_s);
        auto *picture = controlOf<QLabel>(window, u"Image1"_s);
        auto *count = controlOf<QLabel>(window, u"Label4"_s);
        const auto transcript = [window] { return controlOf<QLabel>(window, u"Label6"_s)->text().split(u'\n'); };
        QCOMPARE(count->text(), u"0 of 4, 0 missed"_s);
        QVERIFY(controlOf<QLabel>(window, u"Label6"_s)->text().isEmpty());

        // Exercise 1: the noun for its article, the article typed through the key map.
        QCOMPARE(itemOf({window->asked()->exercise, window->asked()->position}), std::pair(1, 3));
        const exercises::articles::ArticleWord &word = exercises::articles::wordTable()[3];
        QCOMPARE(prompt->text(), u"\u2026 "_s + word.noun);
        QVERIFY(picture->isHidden());
        auto *box = controlOf<widgets::TextBox>(window, u"Text1"_s);
        typeKeys(box, word.article);
        QTest::keyClick(box, Qt::Key_Return);
        // A right answer is seen done, as the drill window shows it.
        QCOMPARE(transcript(), QStringList{u"az orvos"_s});
        QCOMPARE(count->text(), u"1 of 4, 0 missed"_s);
        QCOMPARE(session.messages.count(), 0);

        // Exercise 2: the picture's question beside its picture; the solution shown.
        QCOMPARE(window->asked()->exercise, 2);
        QCOMPARE(prompt->text(), exercises::picture_questions::pictureTable()[4].question);
        QVERIFY(!picture->isHidden() && !picture->pixmap().isNull());
        controlOf<QPushButton>(window, u"Command3"_s)->click();
        QVERIFY(controlOf<QLabel>(window, u"Label7"_s)->isVisible());
        QCOMPARE(count->text(), u"1 of 4, 1 missed"_s);
        controlOf<QPushButton>(window, u"Command2"_s)->click();
        QCOMPARE(transcript().last(), u"Anna magyar? \u2014 Nem, Anna nem magyar. (missed)"_s);

        // Exercise 3: the sentence with its gap.
        QCOMPARE(window->asked()->exercise, 3);
        const exercises::gap_fill::Sentence &sentence = exercises::gap_fill::sentences()[2];
        QVERIFY(prompt->text().contains(u"\u2026"_s));
        QVERIFY(prompt->text().startsWith(sentence.begin.trimmed()));
        answerWith(window, sentence.answer);
        QCOMPARE(transcript().last(), u"\u0150 bolg\u00e1r."_s);
        QCOMPARE(count->text(), u"3 of 4, 1 missed"_s);

        // Exercise 5: a picture for its noun; a slip in the accents is told and grades Hard.
        QCOMPARE(window->asked()->exercise, 5);
        QVERIFY(!picture->isHidden());
        const std::optional<progress::fsrs::MemoryState> before = session.record.memoryState(5, 0);
        answerWith(window, u"auto"_s);
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.startsWith(u"Almost"_s));
        // The slip stays in the box, selected, for the learner to type over or mend.
        QCOMPARE(controlOf<widgets::TextBox>(window, u"Text1"_s)->textCursor().selectedText(), u"auto"_s);
        QCOMPARE(count->text(), u"3 of 4, 2 missed"_s);
        answerWith(window, u"aut\u00f3"_s); // the later right answer does not review it again
        QVERIFY(!window->asked());
        // What was done stays on the window after the last item.
        QCOMPARE(count->text(), u"4 of 4, 2 missed"_s);
        QCOMPARE(transcript().size(), 4);
        QCOMPARE(transcript().last(), u"aut\u00f3 (missed)"_s);
        QVERIFY(session.messages.last().text.startsWith(u"You have reviewed 4 items, 2 of them at the first try."_s));

        const Instant at = clock.at.toMSecsSinceEpoch();
        QCOMPARE(session.record.memoryState(5, 0),
                 std::optional(progress::fsrs::review(before, progress::fsrs::Grade::Hard, at)));
        for (const auto &[exercise, position] : {std::pair(1, 3), std::pair(2, 4), std::pair(3, 2)}) {
            QCOMPARE(session.record.memoryState(exercise, position)->reviews, 2);
            QVERIFY(session.record.memoryState(exercise, position)->due >= progress::endOfDay(clock.at));
        }
        // A review is no run of the exercise: its answers are counted as reviews.
        QCOMPARE(session.record.summary(1).runsCompleted, 0);
        QCOMPARE(session.record.summary(1).reviews, (progress::Accuracy{1, 1}));
        QCOMPARE(session.record.summary(5).reviews, (progress::Accuracy{1, 0}));

        // Closing brings the lesson menu back, with nothing left for today.
        window->close();
        TestSession::settle();
        QVERIFY(TestSession::window(shell::kMenu) && TestSession::window(shell::kMenu)->isVisible());
        QAction *item = reviewItem();
        QCOMPARE(item->text(), u"Re&view due items (0)"_s);
        QVERIFY(item->toolTip().startsWith(u"The next item is due"_s));
    }

    // Above the answer box a line says what to type for the item's kind; a screen reader reads
    // the line itself, told what it is for.
    void taskLineSaysWhatToType_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("task");
        QTest::addRow("article") << 1 << 3 << u"Type the article that goes before the noun: \"a\" or \"az\"."_s;
        QTest::addRow("picture's question")
            << 2 << 0 << u"Answer the question about the picture in a full sentence, beginning with \"Igen\" or \"Nem\"."_s;
        QTest::addRow("missing verb")
            << 3 << 2 << u"Type the word missing from the sentence, or nothing where no word belongs."_s;
        QTest::addRow("antonym") << 4 << 30
                                 << u"Type the missing adjective: the opposite of the other one in the sentence."_s;
        QTest::addRow("picture's noun") << 5 << 0 << u"Type the Hungarian noun for what the picture shows."_s;
    }

    void taskLineSaysWhatToType()
    {
        QFETCH(int, exercise);
        QFETCH(int, position);
        QFETCH(QString, task);
        TestSession session;
        Moved clock;
        answer(session.record, exercise, position, AnswerVerdict::Wrong, kDay0);
        clock.at = kDay0.addDays(1).addSecs(3600);
        review::ReviewWindow *window = startReview();
        QVERIFY(window && window->asked());
        auto *line = controlOf<QLabel>(window, u"Label3"_s);
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), task);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(line);
        QCOMPARE(read->text(QAccessible::Name), task);
        QCOMPARE(read->text(QAccessible::Description), u"What to type for this item"_s);
        QCOMPARE(controlOf<widgets::TextBox>(window, u"Text1"_s)->accessibleDescription(), task);
        QCOMPARE(QAccessible::queryAccessibleInterface(controlOf<QLabel>(window, u"Label6"_s))->text(QAccessible::Description),
                 u"Items reviewed so far"_s);
        // Once done, the line goes: there is nothing more to type.
        controlOf<QPushButton>(window, u"Command3"_s)->click();
        controlOf<QPushButton>(window, u"Command2"_s)->click();
        QVERIFY(!window->asked());
        QVERIFY(line->text().isEmpty());
    }

    // A list's entry is typed in the language of the side asked for, named as the file names it
    // (here by its locale alone); a gap's sentence is written out whole once done.
    void aListsEntryNamesTheLanguageToType()
    {
        TestSession session;
        Moved clock;
        QTemporaryDir dir;
        const QString path = wav_bytes::writeFile(dir.path(), u"animals.kvtml"_s, R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><identifiers><identifier id="0"><locale>en</locale></identifier>
<identifier id="1"><locale>hu</locale></identifier></identifiers>
<entries><entry id="0"><translation id="0"><text>dog</text></translation><translation id="1"><text>kutya</text></translation></entry>
<entry id="1"><translation id="0"><text>cat</text></translation><translation id="1"><text>macska</text></translation></entry>
<entry id="2"><translation id="0"><text>The dog barks.</text></translation><translation id="1"><text>A [kutya] ugat.</text></translation></entry>
</entries></kvtml>)");
        const listfiles::ReadOutcome read = listfiles::readWordList(path);
        QVERIFY(read.list);
        progress::RecordKeeper &keeper = progress::keeper();
        const int exercise = keeper.listExercise({read.list->path, listfiles::contentHash(*read.list), read.list->title});
        const qint64 run = keeper.startRun(exercise, 0, kDay0.toUTC());
        const auto missed = [&](int entry, const QString &item, const QString &other, int direction, int seconds) {
            keeper.addAnswer(run, {exercise, 0, entry, item, u"x"_s, AnswerVerdict::Wrong, true,
                                   kDay0.addSecs(seconds).toUTC(), false, other, direction});
        };
        missed(0, u"kutya"_s, u"dog"_s, 0, 0);       // the other side asked for the Hungarian
        missed(1, u"macska"_s, u"cat"_s, 1, 10);     // the Hungarian asked for the other side
        missed(2, u"A kutya ugat."_s, u"The dog barks."_s, 0, 20);
        clock.at = kDay0.addDays(1).addSecs(3600);

        review::ReviewWindow *window = startReview();
        QVERIFY(window && window->asked());
        auto *task = controlOf<QLabel>(window, u"Label3"_s);
        auto *transcript = controlOf<QLabel>(window, u"Label6"_s);
        const QStringList tasks{u"Type it in Hungarian."_s, u"Type it in English."_s,
                                u"Type the word missing from the sentence, in Hungarian."_s};
        const QStringList typed{u"kutya"_s, u"cat"_s, u"kutya"_s};
        const QStringList done{u"dog \u2014 kutya"_s, u"macska \u2014 cat"_s, u"A kutya ugat."_s};
        for (int k = 0; k < 3; ++k) {
            QVERIFY(window->asked());
            QCOMPARE(task->text(), tasks[k]);
            answerWith(window, typed[k]);
            QCOMPARE(transcript->text().split(u'\n').last(), done[k]);
        }
        QVERIFY(!window->asked());
        QCOMPARE(session.messages.last().text, u"You have reviewed 3 items, 3 of them at the first try."_s);
    }

    // A word list's entry brings its own recording into the review, played instead of the voice.
    void aListsRecordingIsPlayedInReview()
    {
        TestSession session;
        session.settings.setFlag(speech::kSayAloudKey, true);
        Moved clock;
        QTemporaryDir dir;
        const auto write = [&dir](const QString &name, const QByteArray &bytes) {
            return wav_bytes::writeFile(dir.path(), name, bytes);
        };
        const QString sound = write(u"kutya.wav"_s, wav_bytes::pcm(1, 16000, 16, {0, 3000, -3000}));
        const QString path = write(u"recorded.kvtml"_s, R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><identifiers><identifier id="0"><locale>en</locale></identifier>
<identifier id="1"><locale>hu</locale></identifier></identifiers>
<entries><entry id="0"><translation id="0"><text>dog</text></translation>
<translation id="1"><text>kutya</text><sound>kutya.wav</sound></translation></entry></entries></kvtml>)");
        const listfiles::ReadOutcome read = listfiles::readWordList(path);
        QVERIFY(read.list);
        const int exercise = progress::keeper().listExercise(
            {read.list->path, listfiles::contentHash(*read.list), read.list->title});
        // Through the keeper, which learns from it that the list has been answered.
        const qint64 run = progress::keeper().startRun(exercise, 0, kDay0.toUTC());
        progress::keeper().addAnswer(run, {exercise, 0, 0, u"kutya"_s, u"macska"_s, AnswerVerdict::Wrong, true, kDay0.toUTC()});
        clock.at = kDay0.addDays(1).addSecs(3600);
        // The window is up at once, before its list is read: the reading is a thread's.
        reviewItem()->trigger();
        auto *window = qobject_cast<review::ReviewWindow *>(TestSession::window(review::kReviewWindow));
        QVERIFY(window && window->isVisible() && window->isReading() && !window->asked());
        QTRY_VERIFY(!window->isReading());
        QVERIFY(window->asked());
        controlOf<QPushButton>(window, u"Command3"_s)->click();
        TestSession::settle();
        QCOMPARE(session.speech.played(), QStringList{sound});
        QVERIFY(session.speech.said().empty());
    }

    void atMostTheSettingsNumberPerRun()
    {
        TestSession session;
        Moved clock;
        session.settings.setTexts(review::kItemsPerRunSetting, {u"3"_s});
        for (int k = 0; k < 8; ++k)
            answer(session.record, 5, k, AnswerVerdict::Wrong, kDay0.addSecs(k));
        clock.at = kDay0.addDays(2);
        review::ReviewWindow *window = startReview();
        QVERIFY(window);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(window->asked()->position, k);
            answerWith(window, exercises::noun_pictures::nounPictures()[std::size_t(k)].noun);
        }
        QVERIFY(!window->asked());
        window->close();
        QCOMPARE(reviewItem()->text(), u"Re&view due items (5)"_s);
    }

    // A list handed over (a second `pitrenka FILE`) while a review has answers asks first, as the
    // drill does; No keeps the review where it was.
    void aListOpenedOverAReviewAsksFirst()
    {
        TestSession session;
        Moved clock;
        for (int k = 0; k < 3; ++k)
            answer(session.record, 5, k, AnswerVerdict::Wrong, kDay0.addSecs(k));
        clock.at = kDay0.addDays(2);
        review::ReviewWindow *window = startReview();
        QVERIFY(window);
        answerWith(window, exercises::noun_pictures::nounPictures()[0].noun);
        QTemporaryDir dir;
        const QString list = wav_bytes::writeFile(dir.path(), u"other.csv"_s, "szó,word\nkutya,dog\n");
        const int before = session.messages.count();
        session.messages.confirmAnswer = false;
        shell::menuHooks().openFile(*window, list);
        QTRY_COMPARE(session.messages.count(), before + 1);
        QVERIFY2(session.messages.last().text.startsWith(u"Opening \u201cother\u201d ends this review (1 of 3"_s),
                 qPrintable(session.messages.last().text));
        TestSession::settle();
        QCOMPARE(TestSession::window(review::kReviewWindow), window);
        QCOMPARE(window->asked()->position, 1);
        session.messages.confirmAnswer = true;
        shell::menuHooks().openFile(*window, list);
        QTRY_VERIFY(TestSession::window(u"szolista"_s));
        QTRY_VERIFY(!TestSession::window(review::kReviewWindow));
    }

    // A learner who answers on day 0 and comes back every day for 60 days finds exactly the items
    // the model makes due, the most overdue first; here the model is worked out beside the program.
    void sixtyDaysOnAMovedClock()
    {
        TestSession session;
        Moved clock;
        std::map<std::pair<int, int>, progress::fsrs::MemoryState> model;
        const auto judge = [&](int exercise, int position, AnswerVerdict verdict, const QDateTime &at) {
            const auto found = model.find({exercise, position});
            model[{exercise, position}] = progress::fsrs::review(
                found == model.end() ? std::nullopt : std::optional(found->second),
                progress::gradeFor(verdict, false), at.toMSecsSinceEpoch());
        };
        const std::vector<std::pair<int, int>> items{{1, 1}, {1, 7}, {2, 0}, {2, 5}, {3, 0}, {3, 9}, {4, 25},
                                                     {5, 2}, {5, 11}, {5, 19}};
        for (std::size_t k = 0; k < items.size(); ++k) {
            const auto verdict = k % 3 == 0 ? AnswerVerdict::Wrong : AnswerVerdict::Right;
            const QDateTime at = kDay0.addSecs(qint64(k) * 60);
            answer(session.record, items[k].first, items[k].second, verdict, at);
            judge(items[k].first, items[k].second, verdict, at);
        }

        int reviewed = 0;
        for (int day = 1; day <= 60; ++day) {
            clock.at = kDay0.addDays(day).addSecs(3600 * (day % 5)); // a different hour each day
            std::vector<progress::DueItem> expected;
            for (const auto &[item, state] : model) {
                if (state.due < progress::endOfDay(clock.at))
                    expected.push_back({item.first, item.second, state.due});
            }
            std::sort(expected.begin(), expected.end(), [](const progress::DueItem &a, const progress::DueItem &b) {
                return std::tuple(a.due, a.exercise, a.key) < std::tuple(b.due, b.exercise, b.key);
            });
            QAction *item = reviewItem();
            QCOMPARE(item->text(), u"Re&view due items (%1)"_s.arg(expected.size()));
            if (expected.empty())
                continue;
            review::ReviewWindow *window = startReview();
            QVERIFY(window);
            for (const progress::DueItem &due : expected) {
                const review::ReviewQuestion *asked = window->asked();
                QVERIFY2(asked, qPrintable(u"day %1"_s.arg(day)));
                QCOMPARE(itemOf({asked->exercise, asked->position}), itemOf(due));
                // Now and then the learner has forgotten.
                const bool forgot = (day + due.key) % 4 == 0;
                if (forgot) {
                    controlOf<QPushButton>(window, u"Command3"_s)->click();
                    controlOf<QPushButton>(window, u"Command2"_s)->click();
                } else {
                    answerWith(window, asked->answers.constFirst());
                }
                judge(due.exercise, int(due.key), forgot ? AnswerVerdict::Shown : AnswerVerdict::Right, clock.at);
                ++reviewed;
            }
            QVERIFY(!window->asked());
            window->close();
            TestSession::settle();
            for (const auto &[key, state] : model)
                QCOMPARE(session.record.memoryState(key.first, key.second)->due, state.due);
        }
        QVERIFY(reviewed > int(items.size())); // the run met items more than once
    }
};

QTEST_MAIN(ReviewTest)
#include "review_test.moc"
