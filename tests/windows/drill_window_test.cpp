// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window driven as a learner drives it: a list opened from the lesson menu, answers
// typed and judged, the direction and lesson switched, bad files and a file that goes away.
#include "test_session.h"
#include "wav_bytes.h"

#include "events/exercise_events.h"
#include "input/hungarian_keys.h"
#include "platform/settings.h"
#include "platform/stacking.h"
#include "progress/record_keeper.h"
#include "shell/menu_hooks.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "speech/spoken_word.h"
#include "shell/window_registry.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/pointer.h"
#include "widgets/text_box.h"
#include "wordlists/drill_questions.h"
#include "wordlists/drill_window.h"
#include "wordlists/installed_lists_dialog.h"
#include "wordlists/list_directions.h"
#include "wordlists/list_opening.h"
#include "listfiles/list_reading.h"
#include "wordlists/name_only_icons.h"
#include "listfiles/reading_aside.h"
#include "wordlists/recent_lists.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QListWidget>
#include <QMimeDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using widgets::TextBox;

namespace {

// Builds a KVTML 2.0 document with English as identifier 0 and Hungarian as identifier 1. The
// three-string arg() fills %1 to %3 in one pass, so a marker inside the title or entries is not
// replaced again.
QString kvtml(const QString &title, const QString &entries, const QString &lessons = {})
{
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <information><title>%1</title></information>
  <identifiers>
    <identifier id="0"><name>English</name><locale>en</locale></identifier>
    <identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier>
  </identifiers>
  <entries>%2</entries>
  <lessons>%3</lessons>
</kvtml>
)"_s.arg(title, entries, lessons);
}

// arg(id) fills %1 first. The two-string arg() then fills the lowest markers left, %2 and %3, with
// the English and Hungarian sides, whose translation ids match the identifiers kvtml() declares.
QString entry(int id, const QString &english, const QString &hungarian)
{
    return uR"(<entry id="%1"><translation id="0"><text>%2</text></translation><translation id="1"><text>%3</text></translation></entry>)"_s
        .arg(id)
        .arg(english, hungarian);
}

// English → Hungarian: the prompt and what is typed for it.
const QList<std::pair<QString, QString>> kWords{
    {u"dog"_s, u"kutya"_s}, {u"house"_s, u"ház"_s}, {u"bathroom"_s, u"fürdőszoba"_s}};

// Entry ids follow kWords: 0 dog, 1 house, 2 bathroom. The containers make "Pets" (dog) lesson 0
// and "Home" (house, bathroom) lesson 1, the order lessonAndDirectionSwitching relies on.
QString wordsList()
{
    QString entries;
    for (int k = 0; k < kWords.size(); ++k)
        entries += entry(k, kWords[k].first, kWords[k].second);
    const QString lessons = uR"(<container><name>Pets</name><entry id="0"/></container>
<container><name>Home</name><entry id="1"/><entry id="2"/></container>)"_s;
    return kvtml(u"Words at home"_s, entries, lessons);
}

// One word whose Hungarian side has a recording beside the list.
QString recordedList(const QString &sound = u"kutya.wav"_s)
{
    // The sound is named by file name only. Files writes it into the list's own folder, and
    // aListsRecordingIsPlayedInstead expects the hub to carry that file's full path.
    return kvtml(u"Recorded"_s, uR"(<entry id="0"><translation id="0"><text>dog</text></translation>
<translation id="1"><text>kutya</text><sound>%1</sound></translation></entry>)"_s.arg(sound));
}

// A CSV list large enough to be read aside.
QByteArray largeCsv()
{
    // Appends numbered rows until the bytes reach twice the read-aside threshold. The check runs
    // before each append, so the result is the first size at or past 2 × kReadAsideFromBytes.
    QByteArray rows;
    for (int k = 0; rows.size() < wordlists::kReadAsideFromBytes * 2; ++k)
        rows += "word " + QByteArray::number(k) + ",szó " + QByteArray::number(k) + "\n";
    return rows;
}

// The list's files live as long as the test function.
class Files {
public:
    // Writes into the temporary folder and returns the full path. A failed open or a short write
    // ends the test run through qFatal rather than going on without the file.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString write(const QString &name, const QString &text) { return write(name, text.toUtf8()); }
    // The temporary folder, and every file written into it, is removed when this object is
    // destroyed.
    QTemporaryDir dir;
};

// Sets aboutShown before opening, so the lesson menu comes up on its own, and returns that menu.
widgets::Form *openMenu()
{
    shell::shared().aboutShown = 1;
    return shell::openWindow(shell::kMenu);
}

// The drill window with its controls, the list opened from the lesson menu.
class Drill {
public:
    // Opens the list through the menu's open-file hook and waits, processing events, until no list
    // is being read. A large list is read aside, and its window comes only once that ends.
    explicit Drill(const QString &path)
    {
        widgets::Form *menu = openMenu();
        shell::menuHooks().openFile(*menu, path);
        QTRY_VERIFY(!wordlists::isReadingList());
        window = TestSession::window(wordlists::kDrillWindow);
        prompt = controlOf<QLabel>(window, u"Label1"_s);
        comment = controlOf<QLabel>(window, u"Label2"_s);
        count = controlOf<QLabel>(window, u"Label4"_s);
        transcript = controlOf<QLabel>(window, u"Label6"_s);
        solutionText = controlOf<QLabel>(window, u"Label7"_s);
        answerBox = controlOf<TextBox>(window, u"Text1"_s);
        start = controlOf<QPushButton>(window, u"Command1"_s);
        next = controlOf<QPushButton>(window, u"Command2"_s);
        solution = controlOf<QPushButton>(window, u"Command3"_s);
    }

    // Empties the box and sends each character through typeKeys, so ' and [ go through the accent
    // keys as a learner's typing would, then ends with Enter.
    void type(const QString &typed)
    {
        answerBox->setText(QString());
        typeKeys(answerBox, typed);
        QTest::keyClick(answerBox, Qt::Key_Return);
    }
    // Sets the text directly, with no key handling, and clicks Next; used where the keys
    // themselves are not under test.
    void put(const QString &answer)
    {
        answerBox->setText(answer);
        next->click();
    }
    void trigger(const QString &item) { controlOf<QAction>(window, item)->trigger(); }

    widgets::Form *window = nullptr;
    QLabel *prompt = nullptr;
    QLabel *comment = nullptr;
    QLabel *count = nullptr;
    QLabel *transcript = nullptr;
    QLabel *solutionText = nullptr;
    TextBox *answerBox = nullptr;
    QPushButton *start = nullptr;
    QPushButton *next = nullptr;
    QPushButton *solution = nullptr;
};

// Looks up the other side of a word in kWords. An unknown word gives an empty string, which
// callers check to prove which side a prompt shows.
QString hungarianFor(const QString &english)
{
    for (const auto &[en, hu] : kWords) {
        if (en == english)
            return hu;
    }
    return {};
}

QString englishFor(const QString &hungarian)
{
    for (const auto &[en, hu] : kWords) {
        if (hu == hungarian)
            return en;
    }
    return {};
}

// Answers every question of the run right, from the questions the list makes: the prompt (with
// its gap) tells which; of several with the same prompt each answer is tried in turn.
void answerAll(Drill &d, const std::vector<wordlists::Question> &questions)
{
    // Keys each question by prompt and gap text, so questions that read the same share one set of
    // answers; only each question's first accepted answer is kept.
    QMultiHash<QString, QString> answers;
    for (const wordlists::Question &q : questions)
        answers.insert(q.prompt + u'|' + q.gapBefore + u'|' + q.gapAfter, q.answers.constFirst());
    // Four steps per question plus ten ends the loop should the run never finish. The loop also
    // stops once the answer box is hidden.
    const int limit = int(questions.size()) * 4 + 10;
    for (int step = 0; step < limit && d.answerBox->isVisible(); ++step) {
        const wordlists::Question *asked = nullptr;
        for (const wordlists::Question &q : questions) {
            if (q.prompt == d.prompt->text()) {
                asked = &q;
                break;
            }
        }
        // The first question whose prompt matches the screen is taken; a prompt that no question
        // produces stops the helper here.
        QVERIFY2(asked, qPrintable(u"no question shows "_s + d.prompt->text()));
        // Answers sharing a key are taken in turn by step number: with answers A and B, step 4
        // puts A and step 5 puts B, so a wrong pick is followed by the other.
        const QStringList candidates = answers.values(asked->prompt + u'|' + asked->gapBefore + u'|' + asked->gapAfter);
        d.put(candidates.at(step % candidates.size()));
    }
    // The answer box is hidden once the run is over; otherwise the count shown is printed with the
    // failure.
    QVERIFY2(!d.answerBox->isVisible(), qPrintable(d.count->text()));
}

// Records every answered event from the hub. The lambda is connected with context as receiver, so
// Qt drops the connection when this object is destroyed.
struct Answers {
    Answers()
    {
        QObject::connect(&events::exerciseEvents(), &events::ExerciseEvents::answered, &context,
                         [this](const events::AnswerEvent &answer) { all.push_back(answer); });
    }
    QObject context;
    std::vector<events::AnswerEvent> all;
};

} // namespace

class DrillWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Direction items by index: 0 asks the English and expects Hungarian, 1 the other way.
    void translationRunToCompletion_data()
    {
        QTest::addColumn<QString>("directionItem");
        QTest::addColumn<bool>("toHungarian");
        QTest::addRow("English to Hungarian") << u"mnuDirection(0)"_s << true;
        QTest::addRow("Hungarian to English") << u"mnuDirection(1)"_s << false;
    }
    void translationRunToCompletion()
    {
        QFETCH(QString, directionItem);
        QFETCH(bool, toHungarian);
        TestSession session;
        Files files;
        Answers heard;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        // The window takes the list's title.
        QCOMPARE(d.window->windowTitle(), u"Words at home"_s);
        d.trigger(directionItem);
        QVERIFY(controlOf<QAction>(d.window, directionItem)->isChecked());
        // The count reads "answered of total, missed", all zero before any answer.
        QCOMPARE(d.count->text(), u"0 of 3, 0 missed"_s);
        for (int k = 0; k < 3; ++k) {
            const QString shown = d.prompt->text();
            // Each Hungarian answer is typed with á as ' and ő as [, so "ház" is sent as "h'z";
            // the accent keys turn these back, as accentKeysOnlyForHungarianAnswers shows.
            const QString answer = toHungarian ? hungarianFor(shown) : englishFor(shown);
            QVERIFY2(!answer.isEmpty(), qPrintable(shown));
            // Typed key by key: a Hungarian answer through the accent keys.
            d.type(toHungarian ? QString(answer).replace(u"á"_s, u"'"_s).replace(u"ő"_s, u"["_s) : answer);
            // Only the third right answer brings a box, the completion message.
            QCOMPARE(session.messages.count(), k == 2 ? 1 : 0); // the completion message at the end
            QVERIFY(d.transcript->text().contains(answer));
        }
        QCOMPARE(d.count->text(), u"3 of 3, 0 missed"_s);
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.startsWith(u"Congratulations!"_s));
        QVERIFY(!d.answerBox->isVisible());
        QVERIFY(d.start->isVisible());

        // Every answer went onto the hub under the list's number, the Hungarian said and kept.
        QCOMPARE(heard.all.size(), std::size_t(3));
        // List exercises are numbered from 1000 up on the hub. Spoken and item hold the Hungarian
        // side in both directions, which englishFor() proves by finding its English.
        for (const events::AnswerEvent &answer : heard.all) {
            QVERIFY(answer.exercise >= 1000);
            QCOMPARE(answer.verdict, events::Verdict::Right);
            QVERIFY(!englishFor(answer.spoken).isEmpty());
            QCOMPARE(answer.item, answer.spoken);
        }

        // Start runs the list again.
        d.start->click();
        // Start after a finished run begins the list again at zero, with an empty transcript and
        // the answer box shown.
        QCOMPARE(d.count->text(), u"0 of 3, 0 missed"_s);
        QVERIFY(d.answerBox->isVisible());
        QVERIFY(d.transcript->text().isEmpty());
    }

    // Every visible control that can take focus must have a non-empty accessible name. The answer
    // box's name carries the prompt, and the transcript's name follows its text.
    void aScreenReaderHearsEveryControl()
    {
        TestSession session;
        Files files;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        QStringList unnamed;
        for (QWidget *control : d.window->findChildren<QWidget *>()) {
            if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
            if (node && node->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << control->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
        QCOMPARE(QAccessible::queryAccessibleInterface(d.answerBox)->text(QAccessible::Name),
                 u"Answer: "_s + d.prompt->text());
        d.put(hungarianFor(d.prompt->text()));
        QCOMPARE(QAccessible::queryAccessibleInterface(d.transcript)->text(QAccessible::Name), d.transcript->text());
    }

    // With Hungarian prompts the answer is English, so ; and ' are typed as themselves and the
    // accent help button is hidden. With English prompts "h'z" becomes "ház" and the button shows.
    void accentKeysOnlyForHungarianAnswers()
    {
        TestSession session;
        Files files;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        d.trigger(u"mnuDirection(1)"_s);
        typeKeys(d.answerBox, u"a;b'"_s);
        QCOMPARE(d.answerBox->text(), u"a;b'"_s);
        QVERIFY(!controlOf<QPushButton>(d.window, u"Command11"_s)->isVisible());
        d.trigger(u"mnuDirection(0)"_s);
        typeKeys(d.answerBox, u"h'z"_s);
        QCOMPARE(d.answerBox->text(), u"ház"_s);
        QVERIFY(controlOf<QPushButton>(d.window, u"Command11"_s)->isVisible());
    }

    void wrongThenRightAndSlips_data()
    {
        // Rows give the English prompt to reach, what is typed for it, how the box's text must
        // begin, and whether the hub marks the miss as a slip (accents only or capital letter
        // only).
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("slip");
        QTest::addRow("wrong") << u"dog"_s << u"macska"_s << shell::kWrongAnswerText << false;
        QTest::addRow("accents") << u"bathroom"_s << u"furdoszoba"_s << u"Almost: the accents"_s << true;
        QTest::addRow("case") << u"dog"_s << u"Kutya"_s << u"Almost"_s << true;
    }
    void wrongThenRightAndSlips()
    {
        QFETCH(QString, english);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, slip);
        TestSession session;
        Files files;
        Answers heard;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        // Passing over with an empty box reaches every word without judging any.
        for (int k = 0; k < 3 && d.prompt->text() != english; ++k)
            d.next->click();
        QCOMPARE(d.prompt->text(), english);
        QVERIFY(heard.all.empty());

        // A miss brings one box and one word missed. The same word is asked again, and a Wrong
        // event goes out with nothing spoken.
        d.put(typed);
        QCOMPARE(session.messages.count(), 1);
        QVERIFY2(session.messages.last().text.startsWith(message), qPrintable(session.messages.last().text));
        QCOMPARE(d.count->text(), u"0 of 3, 1 missed"_s);
        QCOMPARE(d.prompt->text(), english); // tried again
        QCOMPARE(heard.all.back().verdict, events::Verdict::Wrong);
        QCOMPARE(heard.all.back().slip, slip);
        QVERIFY(heard.all.back().spoken.isEmpty());

        d.put(typed); // the same mistake twice is one word missed
        QCOMPARE(d.count->text(), u"0 of 3, 1 missed"_s);
        // The wrong answer stays, selected: what the learner types next replaces it.
        QCOMPARE(d.answerBox->textCursor().selectedText(), typed);
        // keysForWord gives the keys that produce the Hungarian word through the accent handling;
        // they replace the selected wrong answer.
        typeKeys(d.answerBox, input::keysForWord(hungarianFor(english)));
        QTest::keyClick(d.answerBox, Qt::Key_Return);
        // A right answer after a miss is counted as answered and sent as Right, but not as first
        // try, and the Hungarian is spoken.
        QCOMPARE(d.count->text(), u"1 of 3, 1 missed"_s);
        QCOMPARE(heard.all.back().verdict, events::Verdict::Right);
        QVERIFY(!heard.all.back().firstTry);
        QCOMPARE(heard.all.back().spoken, hungarianFor(english));
    }

    // With say-aloud on, the Hungarian side is what is said, in either direction.
    void theHungarianIsSaid()
    {
        TestSession session;
        session.settings.setFlag(speech::kSayAloudKey, true);
        Files files;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        d.trigger(u"mnuDirection(1)"_s); // the Hungarian is said whichever side is typed
        const QString first = d.prompt->text();
        d.put(englishFor(first));
        // Speech is queued, so events run before the spoken texts are read.
        TestSession::settle();
        QCOMPARE(session.speech.texts(), QStringList{first});
        // By now the next word is on screen; showing its solution says that Hungarian prompt.
        d.solution->click();
        TestSession::settle();
        QCOMPARE(session.speech.texts().size(), 2);
        QCOMPARE(session.speech.texts().last(), d.prompt->text());
        // "Say it again" repeats the word last said, a third text.
        d.trigger(u"mnuSayAgain"_s);
        TestSession::settle();
        QCOMPARE(session.speech.texts().size(), 3);
        QCOMPARE(session.speech.texts().last(), d.prompt->text());
    }

    // The list's recording is played where the voice would say the word: for a solution shown, a
    // right answer and "Say it again". A file that cannot be played leaves the word to the voice.
    void aListsRecordingIsPlayedInstead_data()
    {
        // Columns give the recording's file name, its bytes, whether say-aloud is on, and whether
        // the file is played rather than the word spoken.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<bool>("sayAloud");
        QTest::addColumn<bool>("played");
        const QString wav = u"kutya.wav"_s;
        const QByteArray good = wav_bytes::pcm(1, 16000, 16, {0, 3000, -3000, 0});
        QTest::addRow("a recording") << wav << good << true << true;
        QTest::addRow("a stereo 8-bit recording") << wav << wav_bytes::pcm(2, 11025, 8, {128, 128, 200, 60}) << true
                                                  << true;
        QTest::addRow("Ogg Vorbis") << u"kutya.ogg"_s << wav_bytes::encoded(wav_bytes::Encoded::OggVorbis) << true
                                    << true;
        QTest::addRow("FLAC") << u"kutya.flac"_s << wav_bytes::encoded(wav_bytes::Encoded::Flac, 2, 44100) << true
                              << true;
        QTest::addRow("MP3") << u"kutya.mp3"_s << wav_bytes::encoded(wav_bytes::Encoded::Mp3) << true << true;
        // What our own reader refuses as damaged, libsndfile still plays as far as it goes.
        QTest::addRow("cut short") << wav << good.chopped(3) << true << true;
        // Overwrites bytes 40 to 43, where a 44-byte canonical header holds the data size, with a
        // size far past the file's end.
        QTest::addRow("a lying data size") << wav << good.left(40) + wav_bytes::le32(0xFFFFFF00) + good.mid(44)
                                           << true << true;
        // A start that claims a format, followed only by filler, cannot be played, so the voice
        // says the word instead.
        QTest::addRow("not a recording") << wav << QByteArray("OggS\0\2", 6) + QByteArray(100, 'x') << true
                                         << false;
        QTest::addRow("Say it aloud off") << wav << good << false << false;
    }
    void aListsRecordingIsPlayedInstead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, recording);
        QFETCH(bool, sayAloud);
        QFETCH(bool, played);
        TestSession session;
        session.settings.setFlag(speech::kSayAloudKey, sayAloud);
        Files files;
        const QString sound = files.write(name, recording);
        Answers heard;
        Drill d(files.write(u"recorded.kvtml"_s, recordedList(name)));
        // There are three occasions to say the word: the solution shown, F5 "Say it again", and
        // the right answer once the word comes back.
        d.solution->click();
        d.window->activateWindow(); // a key's shortcut goes to the active window
        QVERIFY(QTest::qWaitForWindowActive(d.window));
        QTest::keyClick(d.answerBox, Qt::Key_F5); // Say it again
        d.next->click(); // passed on, and asked again: the list has no other word
        d.type(u"kutya"_s);
        QVERIFY(session.messages.last().text.startsWith(u"Congratulations!"_s));
        TestSession::settle();
        // The hub carries the file beside the text; what to do with it is the speech side's.
        QCOMPARE(heard.all.size(), std::size_t(2));
        // Only the solution and the right answer reach the hub, so "Say it again" sends no event.
        // Both events carry the text and the sound file's full path.
        for (const events::AnswerEvent &answer : heard.all) {
            QCOMPARE(answer.spoken, u"kutya"_s);
            QCOMPARE(answer.sound, sound);
        }
        // With say-aloud off, neither the file nor the voice is used.
        if (!sayAloud) {
            QVERIFY(session.speech.played().isEmpty());
            QVERIFY(session.speech.said().empty());
            return;
        }
        if (played) {
            // The file is played once per occasion: solution, F5 and right answer.
            QCOMPARE(session.speech.played(), QStringList(3, sound));
            QVERIFY(session.speech.said().empty());
        } else {
            QVERIFY(session.speech.played().isEmpty());
            // The voice says the word on each of the three occasions instead.
            QCOMPARE(session.speech.texts(), QStringList(3, u"kutya"_s));
        }
        QCOMPARE(session.messages.count(), 1); // the completion; a damaged file is not worth a word
    }

    // With no sound output the reason is told once. Asking again while it is still missing adds no
    // box, and once output is back the recording plays.
    void aRecordingWithoutSoundIsToldAsSpeechIs()
    {
        TestSession session;
        session.settings.setFlag(speech::kSayAloudKey, true);
        Files files;
        files.write(u"kutya.wav"_s, wav_bytes::pcm(1, 16000, 16, {0, 3000}));
        Drill d(files.write(u"recorded.kvtml"_s, recordedList()));
        const QString reason = u"No sound output: no sound server answers."_s;
        // The reason given here must appear in the box shown after the solution.
        session.speech.makeUnavailable(reason);
        d.solution->click();
        TestSession::settle();
        QCOMPARE(session.messages.count(), 1);
        QVERIFY(session.messages.last().text.contains(reason));
        d.trigger(u"mnuSayAgain"_s);
        TestSession::settle();
        QCOMPARE(session.messages.count(), 1);
        session.speech.makeAvailable();
        d.trigger(u"mnuSayAgain"_s);
        QCOMPARE(session.speech.played().size(), 1);
    }

    // A shown solution counts as a miss, with a Shown event carrying the Hungarian. The word is
    // put back to come after the other two.
    void solutionShownComesBackLater()
    {
        TestSession session;
        Files files;
        Answers heard;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        const QString first = d.prompt->text();
        d.solution->click();
        QCOMPARE(d.solutionText->text(), u"Solution: "_s + hungarianFor(first));
        QCOMPARE(heard.all.back().verdict, events::Verdict::Shown);
        QCOMPARE(heard.all.back().spoken, hungarianFor(first));
        QCOMPARE(d.count->text(), u"0 of 3, 1 missed"_s);
        // Next moves on to another word and hides the solution line.
        d.next->click();
        QVERIFY(d.prompt->text() != first);
        QVERIFY(!d.solutionText->isVisible());
        d.put(hungarianFor(d.prompt->text()));
        d.put(hungarianFor(d.prompt->text()));
        // After the other two are answered the shown word comes back. It finished with one miss,
        // so the completion counts 2 at the first try.
        QCOMPARE(d.prompt->text(), first);
        d.put(hungarianFor(first));
        QCOMPARE(d.count->text(), u"3 of 3, 1 missed"_s);
        QVERIFY(session.messages.last().text.contains(u"2 of them at the first try"_s));
    }

    // The bracketed part of the Hungarian is the gap. The prompt shows "…" for it with the rest of
    // the sentence, and the English becomes the comment.
    void gapQuestion()
    {
        TestSession session;
        Files files;
        const QString list = kvtml(u"Gaps"_s, entry(0, u"The house is big."_s, u"[A ház] nagy."_s));
        Drill d(files.write(u"gaps.kvtml"_s, list));
        QCOMPARE(d.prompt->text(), u"… nagy."_s);
        QCOMPARE(d.comment->text(), u"The house is big."_s);
        // The text outside the gap is wrong. The gap's text with a small letter is an "Almost",
        // and only "A ház" as written is right, after which the transcript shows the whole
        // sentence without brackets.
        d.put(u"nagy"_s);
        QCOMPARE(d.count->text(), u"0 of 1, 1 missed"_s);
        d.put(u"a ház"_s);
        QVERIFY2(session.messages.last().text.startsWith(u"Almost"_s), qPrintable(session.messages.last().text));
        d.put(u"A ház"_s);
        QVERIFY2(d.transcript->text().contains(u"A ház nagy."_s), qPrintable(d.transcript->text()));
        QVERIFY(session.messages.last().text.startsWith(u"Congratulations!"_s));
    }

    void lessonAndDirectionSwitching()
    {
        TestSession session;
        Files files;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        // All lessons are chosen at first.
        QVERIFY(controlOf<QAction>(d.window, u"mnuLessonAll"_s)->isChecked());
        // Lesson 1 is "Home", with two words.
        d.trigger(u"mnuLesson(1)"_s);
        QCOMPARE(d.count->text(), u"0 of 2, 0 missed"_s);
        QVERIFY(d.prompt->text() == u"house"_s || d.prompt->text() == u"bathroom"_s);
        d.trigger(u"mnuLesson(0)"_s);
        QCOMPARE(d.count->text(), u"0 of 1, 0 missed"_s);
        QCOMPARE(d.prompt->text(), u"dog"_s);
        // Direction 1 shows the Hungarian side, so "dog" is the answer.
        d.trigger(u"mnuDirection(1)"_s);
        QCOMPARE(d.prompt->text(), u"kutya"_s);
        d.put(u"dog"_s);
        QVERIFY(session.messages.last().text.startsWith(u"Congratulations!"_s));
        // After a completed run, switching back to all lessons asks nothing and gives three words.
        d.trigger(u"mnuLessonAll"_s);
        QCOMPARE(d.count->text(), u"0 of 3, 0 missed"_s);

        // The choice holds for the list when its window is opened again.
        controlOf<QPushButton>(d.window, u"Command4"_s)->click();
        // Command4 leaves the drill window for the lesson menu.
        QVERIFY(TestSession::window(shell::kMenu));
        QVERIFY(!TestSession::window(wordlists::kDrillWindow));
        Drill again(files.write(u"home.kvtml"_s, wordsList()));
        // Opened again, the list comes up in direction 1, as last chosen, with a Hungarian prompt.
        QVERIFY(controlOf<QAction>(again.window, u"mnuDirection(1)"_s)->isChecked());
        QCOMPARE(again.prompt->text().isEmpty(), false);
        QVERIFY(englishFor(again.prompt->text()).size() > 0);
    }

    // The direction is kept for each list in the settings file: another start, with fresh window
    // values, opens the list the way it was drilled last, and another list in its own first way.
    void directionKeptPerListAcrossStarts()
    {
        // Two sessions read and write the same settings file, standing for two starts of the
        // program.
        QTemporaryDir config;
        const QString settingsPath = config.filePath(u"pitrenka.conf"_s);
        Files files;
        // A tab and a semicolon in the folder's name: the settings line must still give the path back.
        QVERIFY(QDir(files.dir.path()).mkpath(u"my\tlists;x"_s));
        // This list lives in the folder whose name holds a tab and a semicolon.
        const QString home = files.write(u"my\tlists;x/home.kvtml"_s, wordsList());
        const QString other = files.write(u"other.kvtml"_s, kvtml(u"Other"_s, entry(0, u"cat"_s, u"macska"_s)));
        {
            TestSession session;
            platform::FileSettings file(settingsPath);
            // The settings point to the file for the first start, and back to the session's own
            // before that session ends.
            platform::setSettings(&file);
            Drill d(home);
            QVERIFY(controlOf<QAction>(d.window, u"mnuDirection(0)"_s)->isChecked());
            d.trigger(u"mnuDirection(1)"_s);
            QVERIFY(!englishFor(d.prompt->text()).isEmpty());
            platform::setSettings(&session.settings);
        }
        TestSession session;
        platform::FileSettings file(settingsPath);
        platform::setSettings(&file);
        // The scope guard puts the session's settings back on every exit, including a failed
        // check's early return.
        const auto restore = qScopeGuard([&session] { platform::setSettings(&session.settings); });
        // A list never switched opens in direction 0. The switched one opens in direction 1 and
        // remembers it, while "other" remembers nothing.
        Drill second(other);
        QVERIFY(controlOf<QAction>(second.window, u"mnuDirection(0)"_s)->isChecked());
        QCOMPARE(second.prompt->text(), u"cat"_s);
        Drill first(home);
        QVERIFY(controlOf<QAction>(first.window, u"mnuDirection(1)"_s)->isChecked());
        QVERIFY2(!englishFor(first.prompt->text()).isEmpty(), qPrintable(first.prompt->text()));
        QVERIFY(wordlists::rememberedDirection(home) == wordlists::Direction::FromHungarian);
        QVERIFY(!wordlists::rememberedDirection(other));

        // A direction the list no longer offers (a hand-edited file, a list made monolingual) and a
        // line that is no direction at all leave the list to open in its first.
        file.setTexts(wordlists::kListDirectionsSetting, {u"definition-to-word\t"_s + other, u"garbage"_s});
        // The setting now holds a direction-tab-path line for a direction "other" does not offer,
        // plus a line with no tab. "other" opens in direction 0 again.
        Drill third(other);
        QVERIFY(controlOf<QAction>(third.window, u"mnuDirection(0)"_s)->isChecked());
        QCOMPARE(third.prompt->text(), u"cat"_s);
    }

    // In the middle of a run, a change of direction or lesson would throw the answers away: it is
    // asked first, and a "No" leaves the run and the ticks as they were.
    void switchingMidRunAsksFirst()
    {
        TestSession session;
        Files files;
        const QString path = files.write(u"home.kvtml"_s, wordsList());
        Drill d(path);
        // Before the first answer a switch loses nothing and asks nothing.
        d.trigger(u"mnuDirection(1)"_s);
        // Switching twice before any answer shows no box.
        d.trigger(u"mnuDirection(0)"_s);
        QVERIFY(session.messages.isEmpty());
        d.put(hungarianFor(d.prompt->text()));
        QCOMPARE(d.count->text(), u"1 of 3, 0 missed"_s);
        const QString asked = d.prompt->text();

        // From here on, the recorded questions are answered No.
        session.messages.confirmAnswer = false;
        // The question quotes the run's count. With No, the count, prompt, checked direction and
        // remembered direction all stay as they were.
        d.trigger(u"mnuDirection(1)"_s);
        QCOMPARE(session.messages.count(), 1);
        QVERIFY2(session.messages.last().text.startsWith(u"Changing the direction ends this run (1 of 3, 0 missed)"_s),
                 qPrintable(session.messages.last().text));
        QCOMPARE(d.count->text(), u"1 of 3, 0 missed"_s);
        QCOMPARE(d.prompt->text(), asked);
        QVERIFY(controlOf<QAction>(d.window, u"mnuDirection(0)"_s)->isChecked());
        QVERIFY(!controlOf<QAction>(d.window, u"mnuDirection(1)"_s)->isChecked());
        QVERIFY(wordlists::rememberedDirection(path) == wordlists::Direction::ToHungarian);
        // A lesson switch asks the same way, and No leaves all lessons checked.
        d.trigger(u"mnuLesson(1)"_s);
        QCOMPARE(session.messages.count(), 2);
        QVERIFY(controlOf<QAction>(d.window, u"mnuLessonAll"_s)->isChecked());
        QCOMPARE(d.count->text(), u"1 of 3, 0 missed"_s);
        // Start in mid-run asks too, and No keeps the count.
        d.start->click();
        QCOMPARE(session.messages.count(), 3);
        QVERIFY(session.messages.last().text.startsWith(u"Starting again ends this run (1 of 3, 0 missed)"_s));
        QCOMPARE(d.count->text(), u"1 of 3, 0 missed"_s);

        // With Yes, the direction changes, the run starts over at zero with Hungarian prompts, and
        // the list remembers the new direction.
        session.messages.confirmAnswer = true;
        d.trigger(u"mnuDirection(1)"_s);
        QCOMPARE(d.count->text(), u"0 of 3, 0 missed"_s);
        QVERIFY(!englishFor(d.prompt->text()).isEmpty());
        QVERIFY(wordlists::rememberedDirection(path) == wordlists::Direction::FromHungarian);
    }

    // Another list opened over a run with answers asks first; No keeps the run as it was.
    void anotherListOverARunAsksFirst()
    {
        TestSession session;
        Files files;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        d.put(hungarianFor(d.prompt->text()));
        const QString asked = d.prompt->text();
        // The CSV's first line names the columns, so only its two words are counted.
        const QString other = files.write(u"other.csv"_s, QByteArray("szó,word\nkutya,dog\nmacska,cat\n"));
        session.messages.confirmAnswer = false;
        // The open may go through the event loop, so the box is waited for.
        shell::menuHooks().openFile(*d.window, other);
        QTRY_COMPARE(session.messages.count(), 1);
        QVERIFY2(session.messages.last().text.startsWith(u"Opening \u201cother\u201d ends this run (1 of 3, 0 missed)"_s),
                 qPrintable(session.messages.last().text));
        TestSession::settle();
        // No keeps the same window with its prompt and count.
        QCOMPARE(TestSession::window(wordlists::kDrillWindow), d.window);
        QCOMPARE(d.prompt->text(), asked);
        QCOMPARE(d.count->text(), u"1 of 3, 0 missed"_s);

        session.messages.confirmAnswer = true;
        // Yes replaces the run with the CSV's list, two words at zero.
        shell::menuHooks().openFile(*d.window, other);
        QTRY_COMPARE(session.messages.count(), 2);
        QTRY_VERIFY(TestSession::window(wordlists::kDrillWindow)
                    && controlOf<QLabel>(TestSession::window(wordlists::kDrillWindow), u"Label4"_s)->text()
                           == u"0 of 2, 0 missed"_s);
    }

    // The accent help line opens beside the answer, and typing goes on in the answer box.
    void charLeavesTheAnswerBoxFocused()
    {
        TestSession session;
        Files files;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        // The window is made active so the focus check sees real focus.
        d.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.window));
        auto *charButton = controlOf<QPushButton>(d.window, u"Command11"_s);
        QVERIFY(charButton->isVisible());
        // The help line appears and the focus stays in the answer box, so typing goes on there.
        QTest::mouseClick(charButton, Qt::LeftButton);
        QVERIFY(controlOf<QLabel>(d.window, u"Label5"_s)->isVisible());
        QCOMPARE(QApplication::focusWidget(), d.answerBox);
    }

    // The drill window's "How to..." explains writing a list; its example is a list that reads as
    // the text says.
    void howToTellsHowToWriteAList()
    {
        TestSession session;
        Files files;
        Drill d(files.write(u"home.kvtml"_s, wordsList()));
        // Clears any boxes that opening the list may have brought.
        session.messages.clear();
        d.trigger(u"mnuHow"_s);
        QCOMPARE(session.messages.count(), 1);
        const QString text = session.messages.last().text;
        // The text must name both formats, the encoding, the separators, the header, the data
        // package and its folder.
        for (const QString &said : {u"KVTML"_s, u"CSV"_s, u"UTF-8"_s, u"tabs, semicolons or commas"_s,
                                    u"header"_s, u"kdeedu-kvtml-data"_s, u"/usr/share/apps/kvtml/hu"_s})
            QVERIFY2(text.contains(said), qPrintable(said));
        const QString marker = u"For example:\r\n"_s;
        // If the marker is missing, indexOf gives -1 and from is 13, one short of the marker's 14
        // characters, which the next check catches.
        const qsizetype from = text.indexOf(marker) + marker.size();
        QVERIFY(from >= marker.size());
        // The example runs to the first blank line after the marker. It is written as a CSV file
        // and read with the program's own reader.
        const QString example = text.sliced(from, text.indexOf(u"\r\n\r\n"_s, from) - from);
        const listfiles::ReadOutcome read = listfiles::readWordList(files.write(u"example.csv"_s, example));
        QVERIFY2(read.list, qPrintable(read.problem));
        // Read back, it has two entries, English first, Hungarian as column 1, "ház" in the second
        // entry, a comment on that entry's English, and no notes.
        QCOMPARE(read.list->entries.size(), std::size_t(2));
        QCOMPARE(read.list->languages.at(0).name, u"English"_s);
        QCOMPARE(read.list->hungarian, 1);
        QCOMPARE(read.list->entries.at(1).translations.at(1).text, u"ház"_s);
        QVERIFY(!read.list->entries.at(1).translations.at(0).comment().isEmpty());
        QVERIFY(read.list->notes.isEmpty());
    }

    void practisesTheListsMistakes()
    {
        TestSession session;
        Files files;
        const QString path = files.write(u"home.kvtml"_s, wordsList());
        const listfiles::ReadOutcome read = listfiles::readWordList(path);
        QVERIFY(read.list);
        // The list's exercise number comes from its path, content hash and title. A past run is
        // stored under it with one Wrong answer whose texts are "ház" and "haz".
        const int exercise = progress::keeper().listExercise(
            {read.list->path, listfiles::contentHash(*read.list), read.list->title});
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const qint64 run = session.record.startRun(exercise, 0, now);
        session.record.addAnswer(run, {exercise, 0, 1, u"ház"_s, u"haz"_s, progress::AnswerVerdict::Wrong, true, now});

        Drill d(path);
        auto *options = controlOf<QMenu>(d.window, u"mnuOptions"_s);
        // Emitting aboutToShow refreshes the Options menu's items. The check re-emits it on each
        // try, as the practise item may become enabled only later.
        Q_EMIT options->aboutToShow();
        QAction *practise = controlOf<QAction>(d.window, u"mnuPractise"_s);
        QTRY_VERIFY((Q_EMIT options->aboutToShow(), practise->isEnabled()));
        // With practise chosen, Start runs only the word missed before: one word, "house".
        practise->trigger();
        d.start->click();
        QCOMPARE(d.count->text(), u"0 of 1, 0 missed"_s);
        QCOMPARE(d.prompt->text(), u"house"_s);
        QVERIFY(!practise->isChecked());
    }

    void everyDebianListToCompletion_data()
    {
        QTest::addColumn<QString>("path");
        // There is one data row per KVTML file in the folder, in name order; with none installed
        // the test is skipped.
        const QDir folder(u"/usr/share/apps/kvtml/hu"_s);
        const QStringList names = folder.entryList({u"*.kvtml"_s}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            QSKIP("kdeedu-kvtml-data's Hungarian lists are not installed");
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
    void everyDebianListToCompletion()
    {
        QFETCH(QString, path);
        const listfiles::ReadOutcome read = listfiles::readWordList(path);
        QVERIFY2(read.list, qPrintable(read.problem));
        // Every direction the list offers is drilled in a fresh session, answering from the
        // questions the program makes for that direction.
        const std::vector<wordlists::Direction> directions = wordlists::directionsOf(*read.list);
        QVERIFY(!directions.empty());
        for (int k = 0; k < int(directions.size()); ++k) {
            TestSession session;
            Drill d(path);
            d.trigger(widgets::indexedName(u"mnuDirection"_s, k));
            // Clears boxes from opening, such as notes about the file, so the last box checked is
            // the completion.
            session.messages.clear();
            CHECKED(answerAll(d, wordlists::allQuestions(
                                     *read.list, wordlists::makeQuestions(*read.list, directions[std::size_t(k)]))));
            QVERIFY(session.messages.last().text.startsWith(u"Congratulations!"_s));
            // Every question was answered right at once, so none is missed.
            QVERIFY(d.count->text().endsWith(u", 0 missed"_s));
        }
    }

    void fileMenuComesBeforeHelp()
    {
        TestSession session;
        widgets::Form *menu = openMenu();
        QStringList bar;
        for (QAction *item : menu->menuBar()->actions())
            bar << item->text();
        // File comes before Help on the menu bar.
        QCOMPARE(bar, (QStringList{u"&File"_s, u"&Help"_s}));
        QStringList help;
        for (QAction *item : controlOf<QMenu>(menu, u"mnuHelp"_s)->actions())
            help << item->text();
        QCOMPARE(help, (QStringList{u"&About..."_s, u"&How to ..."_s, u"&Progress..."_s}));
        QStringList file;
        for (QAction *item : controlOf<QMenu>(menu, u"mnuFile"_s)->actions())
            file << item->text();
        // Empty texts are separators. "Review due items" shows a count of zero in a fresh session.
        QCOMPARE(file, (QStringList{u"&Open a word list..."_s, u"Open &recent"_s,
                                    u"&Hungarian word lists on this computer..."_s, QString(),
                                    u"Re&view due items (0)"_s, QString(), u"&New word list..."_s,
                                    u"&Edit a word list..."_s}));
        QCOMPARE(controlOf<QAction>(menu, u"mnuOpenList"_s)->shortcut(), QKeySequence(u"Ctrl+O"_s));
        // Open recent is disabled while no list has been opened.
        QVERIFY(!controlOf<QMenu>(menu, u"mnuRecent"_s)->menuAction()->isEnabled());
    }

    // The open dialog's own warnings live on the stack of its handlers; one that comes while the
    // dialog is hidden (finished, waiting to go) must not stay up over nothing the learner can see.
    void fileDialogWarningWhileHiddenIsAnswered()
    {
        TestSession session;
        widgets::Form *menu = openMenu();
        controlOf<QAction>(menu, u"mnuOpenList"_s)->trigger();
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(dialog->objectName(), u"openListDialog"_s);
        bool answered = false;
        bool leftUp = false;
        // The zero-delay timer runs inside the dialog's own loop. It hides the dialog, then opens
        // a warning on it from there.
        QTimer::singleShot(0, dialog, [&] {
            dialog->hide();
            // Should the box stay up, the test ends it after two seconds rather than hang.
            QTimer::singleShot(2000, qApp, [&] {
                // Any box still visible at two seconds is rejected and noted in leftUp.
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                        leftUp = true;
                        box->reject();
                    }
                }
            });
            QMessageBox::warning(dialog, u"Open a word list"_s, u"late"_s);
            answered = true;
        });
        // The warning must be answered without the two-second fallback, and the dialog must end
        // with no boxes of its own.
        QTRY_VERIFY(answered);
        QVERIFY(!leftUp);
        QTRY_VERIFY(dialog.isNull() || dialog->findChildren<QMessageBox *>().isEmpty());
        // Any modal widget left must be visible.
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget()->isVisible());
    }

    // The open dialog tells a file's type from its name: Qt's own way reads the start of every file
    // a folder shows, on the window's thread, and a file whose reading never ends (/proc/kmsg, read
    // by an administrator) froze the program when the learner looked into its folder.
    void fileDialogNeverReadsWhatItLists()
    {
        TestSession session;
        widgets::Form *menu = openMenu();
        controlOf<QAction>(menu, u"mnuOpenList"_s)->trigger();
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        // The dialog's icon provider must be the one that names types from file names only.
        const auto *provider = dynamic_cast<const wordlists::NameOnlyIconProvider *>(dialog->iconProvider());
        QVERIFY(provider);
        // Not the menu's child, it must still stand over a menu that stays on top.
        QVERIFY(platform::isTopmost(menu));
        // The dialog carries its own stay-on-top flag.
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        Files files;
        files.write(u"looks_like_pdf"_s, QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"));
        const QFileInfo unnamed(files.dir.filePath(u"looks_like_pdf"_s));
        // The file has no extension, so the name-only provider gives the generic binary type's
        // description, and still an icon.
        QVERIFY(QFileIconProvider().type(unnamed) != provider->type(unnamed)); // Qt's own reads it
        QCOMPARE(provider->type(unnamed), QMimeDatabase().mimeTypeForName(u"application/octet-stream"_s).comment());
        QVERIFY(!provider->icon(unnamed).isNull());
        // /proc/kmsg is tried only where this user can read it.
        const QFileInfo kmsg(u"/proc/kmsg"_s);
        if (kmsg.isReadable())
            QVERIFY(!provider->type(kmsg).isEmpty()); // returns at once, where reading would wait for ever
        dialog->reject();
    }

    void installedListsItem()
    {
        TestSession session;
        Files files;
        // The data-folder variable is restored on every exit.
        const auto restore = qScopeGuard([dataDirs = qgetenv("XDG_DATA_DIRS")] { qputenv("XDG_DATA_DIRS", dataDirs); });
        // Fetches the menu through openMenu() and emits the File menu's aboutToShow, so the item
        // reflects the folder as it is now.
        const auto itemNow = [] {
            widgets::Form *menu = openMenu();
            Q_EMIT controlOf<QMenu>(menu, u"mnuFile"_s)->aboutToShow();
            return controlOf<QAction>(menu, u"mnuInstalledLists"_s);
        };
        // Only this folder's lists: one KVTML under kvtml/hu, a CSV beside it that is no KVTML.
        QVERIFY(QDir(files.dir.path()).mkpath(u"kvtml/hu"_s));
        // Only the temporary folder is searched for installed lists.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(files.dir.path()));
        QAction *item = itemNow();
        // With the folder empty, the item is disabled and has a tooltip.
        QVERIFY(!item->isEnabled());
        QVERIFY(!item->toolTip().isEmpty());

        files.write(u"kvtml/hu/home.kvtml"_s, wordsList());
        files.write(u"kvtml/hu/other.csv"_s, u"a,b\n"_s);
        // A link to a pipe with a list's name is no list, and never held the menu.
        QCOMPARE(mkfifo(QFile::encodeName(files.dir.filePath(u"kvtml/hu/fifo"_s)).constData(), 0600), 0);
        // pipe.kvtml is a link to the fifo.
        QVERIFY(QFile::link(files.dir.filePath(u"kvtml/hu/fifo"_s), files.dir.filePath(u"kvtml/hu/pipe.kvtml"_s)));
        item = itemNow();
        QVERIFY(item->isEnabled());
        QVERIFY(!item->toolTip().contains(u"No Hungarian"_s));
        wordlists::InstalledListsDialog dialog(nullptr);
        // Only home.kvtml is listed: the CSV and the link to the pipe are left out.
        QCOMPARE(dialog.lists()->count(), 1);
        // Named by the file at first; by its title once that is read aside.
        QTRY_COMPARE(dialog.lists()->item(0)->text(), u"Words at home \u2014 English and Hungarian, 3 entries"_s);
        // The first row is the chosen list, by its full path.
        QCOMPARE(dialog.chosen(), files.dir.filePath(u"kvtml/hu/home.kvtml"_s));
    }

    // Titles in a Hungarian dictionary's order (Á with A, Cs after C, Ö after O, Sz after S, all
    // before Z), each with its languages and size; "Open recent" names a list the same way.
    void installedListsSortedAsHungarianWithLanguagesAndSizes()
    {
        TestSession session;
        Files files;
        const auto restore = qScopeGuard([dataDirs = qgetenv("XDG_DATA_DIRS")] { qputenv("XDG_DATA_DIRS", dataDirs); });
        QVERIFY(QDir(files.dir.path()).mkpath(u"kvtml/hu"_s));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(files.dir.path()));
        const QStringList sorted{u"Ablak"_s, u"Állatok"_s, u"Cukor"_s, u"Csiga"_s, u"Orvos"_s,
                                 u"Öltözködés"_s, u"Sör"_s, u"Szavak"_s, u"Zene"_s};
        for (int k = 0; k < sorted.size(); ++k) {
            QString entries;
            for (int e = 0; e <= k; ++e)
                entries += entry(e, u"word%1"_s.arg(e), u"szó%1"_s.arg(e));
            // Files are named 9.kvtml for "Ablak" down to 1.kvtml for "Zene", so name order is the
            // reverse of the wanted order. Title k holds k + 1 entries: "Ablak" one, "Zene" nine.
            files.write(u"kvtml/hu/%1.kvtml"_s.arg(sorted.size() - k), kvtml(sorted.at(k), entries));
        }
        wordlists::InstalledListsDialog dialog(nullptr);
        // Waits until the titles have been read aside.
        QTRY_COMPARE(dialog.lists()->item(0)->text(), u"Ablak \u2014 English and Hungarian, 1 entry"_s);
        QStringList shown;
        for (int row = 0; row < dialog.lists()->count(); ++row)
            shown << dialog.lists()->item(row)->text();
        QStringList expected;
        for (int k = 0; k < sorted.size(); ++k)
            expected << u"%1 \u2014 English and Hungarian, %2 entr%3"_s.arg(sorted.at(k)).arg(k + 1).arg(k == 0 ? u"y"_s : u"ies"_s);
        QCOMPARE(shown, expected);

        // Row 1, "Állatok" with two entries, is opened and its window closed.
        dialog.lists()->setCurrentRow(1);
        Drill d(dialog.chosen());
        controlOf<QPushButton>(d.window, u"Command4"_s)->click();
        QMenu *recent = controlOf<QMenu>(TestSession::window(shell::kMenu), u"mnuRecent"_s);
        Q_EMIT controlOf<QMenu>(TestSession::window(shell::kMenu), u"mnuFile"_s)->aboutToShow();
        // Open recent names it with the same label, prefixed with its access-key number, and shows
        // its path as the tooltip.
        QCOMPARE(recent->actions().constFirst()->text(), u"&1 Állatok \u2014 English and Hungarian, 2 entries"_s);
        QCOMPARE(recent->actions().constFirst()->toolTip(), dialog.chosen());
    }

    void recentListsNewestFirst()
    {
        TestSession session;
        Files files;
        QStringList opened;
        // Opens kRecentListsKept + 2 CSV lists one after another, closing each. Prepending keeps
        // opened newest first.
        for (int k = 0; k < wordlists::kRecentListsKept + 2; ++k) {
            opened.prepend(files.write(u"list%1.csv"_s.arg(k), u"dog,kutya\ncat,macska\n"_s));
            Drill d(opened.constFirst());
            QVERIFY(d.window);
            controlOf<QPushButton>(d.window, u"Command4"_s)->click();
        }
        // Only the newest kRecentListsKept are kept.
        QCOMPARE(wordlists::recentLists(), opened.mid(0, wordlists::kRecentListsKept));
        widgets::Form *menu = TestSession::window(shell::kMenu);
        QMenu *recent = controlOf<QMenu>(menu, u"mnuRecent"_s);
        QCOMPARE(recent->actions().size(), wordlists::kRecentListsKept);
        // The newest is list(kRecentListsKept + 1), so the expected "list9" matches when
        // kRecentListsKept is 8. A CSV without header names its columns "First column" and "Second
        // column".
        QCOMPARE(recent->actions().constFirst()->text(), u"&1 list9 \u2014 First column and Second column, 2 entries"_s);
        // Triggering the third item opens its list, which moves to the top and opens a drill
        // window.
        recent->actions().at(2)->trigger();
        QCOMPARE(wordlists::recentLists().constFirst(), opened.at(2));
        QVERIFY(TestSession::window(wordlists::kDrillWindow));
    }

    void badFileToldInOneMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("told");
        // Each row's told text is the part the one box must contain.
        QTest::addRow("never was") << u"gone.kvtml"_s << QByteArray() << false << u"“gone.kvtml” does not exist."_s;
        QTest::addRow("malformed XML") << u"broken.kvtml"_s << QByteArray("<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><entries>")
                                       << false << u"“broken.kvtml” is not well-formed XML"_s;
        QTest::addRow("no words") << u"empty.kvtml"_s << kvtml(u"Empty"_s, {}).toUtf8() << false
                                  << u"“empty.kvtml” holds no words."_s;
        QTest::addRow("unreadable") << u"locked.csv"_s << QByteArray("dog,kutya\n") << true << u"“locked.csv” cannot be read"_s;
    }
    void badFileToldInOneMessage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, unreadable);
        QFETCH(QString, told);
        // The superuser can read the locked file, so that row is skipped.
        if (unreadable && ::geteuid() == 0)
            QSKIP("the superuser reads any file");
        TestSession session;
        Files files;
        // Empty content writes no file and uses only the path.
        const QString path = content.isEmpty() ? files.dir.filePath(name) : files.write(name, content);
        // With only the owner's write permission, the file cannot be read.
        if (unreadable)
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        widgets::Form *menu = openMenu();
        shell::menuHooks().openFile(*menu, path);
        // There is one box, the menu stays, no drill window opens, and the failed list is not
        // added to the recent lists.
        QCOMPARE(session.messages.count(), 1);
        QVERIFY2(session.messages.last().text.contains(told), qPrintable(session.messages.last().text));
        QVERIFY(TestSession::window(shell::kMenu));
        QVERIFY(!TestSession::window(wordlists::kDrillWindow));
        QVERIFY(wordlists::recentLists().isEmpty());
    }

    void notesToldOnceInOneMessage()
    {
        TestSession session;
        Files files;
        // Windows-1250 (0xE1 is á) and an entry without its second side.
        Drill d(files.write(u"notes.csv"_s, QByteArray("dog,kutya\nhouse,h\xe1z\ncat,\n")));
        // Notes arrive through the event loop, and all of them come in one box.
        TestSession::settle();
        QCOMPARE(session.messages.count(), 1);
        const QString told = session.messages.last().text;
        QVERIFY2(told.contains(u"Windows-1250"_s) && told.contains(u"left out"_s), qPrintable(told));
        // The entry without a second side is left out, leaving two words.
        QCOMPARE(d.count->text(), u"0 of 2, 0 missed"_s);
        d.trigger(u"mnuDirection(1)"_s);
        d.trigger(u"mnuDirection(0)"_s);
        // Switching direction twice repeats no notes.
        QCOMPARE(session.messages.count(), 1);
    }

    void fileGoneWhileDrilled()
    {
        TestSession session;
        Files files;
        const QString path = files.write(u"home.kvtml"_s, wordsList());
        Drill d(path);
        d.put(hungarianFor(d.prompt->text()));
        // The list stays in memory: with the file gone, the run still finishes and starts again.
        QVERIFY(QFile::remove(path));
        d.put(hungarianFor(d.prompt->text()));
        d.put(hungarianFor(d.prompt->text()));
        QCOMPARE(d.count->text(), u"3 of 3, 0 missed"_s);
        d.start->click();
        QCOMPARE(d.count->text(), u"0 of 3, 0 missed"_s);
        // Command4 returns to the lesson menu.
        controlOf<QPushButton>(d.window, u"Command4"_s)->click();
        // Its recent item now tells that it is gone.
        session.messages.clear();
        // Triggering the first recent item, the removed list, gives one box naming the missing
        // file.
        controlOf<QMenu>(TestSession::window(shell::kMenu), u"mnuRecent"_s)->actions().constFirst()->trigger();
        QCOMPARE(session.messages.count(), 1);
        QVERIFY2(session.messages.last().text.contains(u"“home.kvtml” does not exist."_s),
                 qPrintable(session.messages.last().text));
    }

    void largeFileReadAside()
    {
        TestSession session;
        Files files;
        const QByteArray rows = largeCsv();
        const QString path = files.write(u"large.csv"_s, rows);
        widgets::Form *menu = openMenu();
        shell::menuHooks().openFile(*menu, path);
        // The large file is read aside. The open returns while reading goes on, with the hourglass
        // on the menu.
        QVERIFY(wordlists::isReadingList());
        QCOMPARE(widgets::pointerOf(menu), widgets::Pointer::Hourglass);
        // The drill window comes once reading ends, and the menu is closed.
        QTRY_VERIFY(TestSession::window(wordlists::kDrillWindow));
        QVERIFY(!TestSession::window(shell::kMenu));
        QVERIFY(controlOf<QLabel>(TestSession::window(wordlists::kDrillWindow), u"Label4"_s)->text().startsWith(u"0 of "_s));
    }

    // A large list named on the command line is read while the splash shows: opened once the menu is
    // up, it takes that reading (even with the file gone meanwhile) or waits for it to end.
    void listNamedAtStartIsReadWhileTheSplashShows_data()
    {
        QTest::addColumn<bool>("readBeforeTheMenu");
        QTest::addRow("read before the menu is up") << true;
        QTest::addRow("menu up while it is read") << false;
    }
    void listNamedAtStartIsReadWhileTheSplashShows()
    {
        QFETCH(bool, readBeforeTheMenu);
        TestSession session;
        Files files;
        const QByteArray rows = largeCsv();
        const QString path = files.write(u"large.csv"_s, rows);
        // Starts reading the named list before any window exists.
        wordlists::readListAtStart(path);
        if (readBeforeTheMenu) {
            // In this case reading is let finish and its result arrive, then the file is removed,
            // so the later open must use what was read.
            QTRY_VERIFY(!listfiles::readingsAside());
            TestSession::settle(); // what the reading made comes back through the event loop
            QVERIFY(QFile::remove(path));
        }
        widgets::Form *menu = openMenu();
        shell::menuHooks().openFile(*menu, path);
        // A reading is still in progress at the open only when the menu came up first.
        QCOMPARE(wordlists::isReadingList(), !readBeforeTheMenu);
        QTRY_VERIFY(TestSession::window(wordlists::kDrillWindow));
        QVERIFY(controlOf<QLabel>(TestSession::window(wordlists::kDrillWindow), u"Label4"_s)->text().startsWith(u"0 of "_s));
        // No box is shown, not even for the removed file.
        QVERIFY(session.messages.isEmpty());
    }

    void listReadAsideWaitsForAModalBox()
    {
        TestSession session;
        Files files;
        const QByteArray rows = largeCsv();
        widgets::Form *menu = openMenu();
        // Opening a large list starts reading it aside.
        shell::menuHooks().openFile(*menu, files.write(u"large.csv"_s, rows));
        // A box the learner has up (Help's Progress asking to forget, say) keeps the menu open.
        auto *box = new QDialog(menu); // the menu's, gone with it
        // A modal dialog owned by the menu is shown while the list is read.
        box->setModal(true);
        box->show();
        // Reading ends, but with the box up the menu stays and no drill window appears within 300
        // ms.
        QTRY_VERIFY(!wordlists::isReadingList());
        QTest::qWait(300);
        QVERIFY(TestSession::window(shell::kMenu));
        QVERIFY(!TestSession::window(wordlists::kDrillWindow));
        // Closing the box lets the drill window open.
        box->close();
        QTRY_VERIFY(TestSession::window(wordlists::kDrillWindow));
    }

    void droppedFileOpens()
    {
        TestSession session;
        Files files;
        const QString path = files.write(u"home.kvtml"_s, wordsList());
        widgets::Form *menu = openMenu();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = menu->rect().center();
        // The drag enter must be accepted for a drop to follow. The dropped local file then opens
        // as a list titled from the file.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &drop);
        QTRY_VERIFY(TestSession::window(wordlists::kDrillWindow));
        QCOMPARE(TestSession::window(wordlists::kDrillWindow)->windowTitle(), u"Words at home"_s);
    }
};

QTEST_MAIN(DrillWindowTest)
#include "drill_window_test.moc"
