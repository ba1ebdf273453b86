// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/review_window.h"

#include "platform/draw.h"

#include "input/answer_check.h"
#include "input/char_help.h"
#include "platform/guarded.h"
#include "progress/practice_item.h"
#include "progress/clock.h"
#include "progress/record_keeper.h"
#include "shell/shared_state.h"
#include "speech/spoken_text.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "widgets/messages.h"
#include "widgets/scene.h"
#include "widgets/text_box.h"
#include "wordlists/question_form.h"
#include "listfiles/reading_aside.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace review {

using widgets::MessageIcon;
using widgets::TwipsRect;

namespace {

// left, top, width, height in twips
constexpr TwipsRect kSolutionButton{120, 120, 1215, 495};
// The top row fits between the two buttons: the Solution button ends at 120 + 1215 = 1335 twips,
// the count starts at 1440 and ends at 1440 + 6615 = 8055, and Close starts at 8160.
constexpr TwipsRect kCountLabel{1440, 180, 6615, 375};
constexpr TwipsRect kCloseButton{8160, 120, 1215, 495};
constexpr TwipsRect kPicture{120, 720, 3375, 2535};
// The prompt starts at the picture's top, 720; with a picture shown, placed() moves its left edge
// to kBesidePictureLeft, 3600, which clears the picture's right edge at 120 + 3375 = 3495.
constexpr TwipsRect kPrompt{120, 720, 9255, 1455};
constexpr TwipsRect kSource{120, 2220, 9255, 495};
constexpr TwipsRect kTask{120, 2760, 9255, 495};
constexpr TwipsRect kAnswerBox{2520, 3360, 4335, 420};
constexpr TwipsRect kNextButton{6960, 3330, 1215, 495};
constexpr TwipsRect kSolutionLabel{1200, 3900, 7095, 375};
constexpr TwipsRect kTranscript{120, 4380, 9255, 2655};
constexpr TwipsRect kCharButton{0, 7140, 1215, 375};
constexpr TwipsRect kCharHelpLine{1200, 7140, 8295, 375};
// The lowest row, the Char button and its help line, ends at 7140 + 375 = 7515 twips, just inside
// the 7530 client height.
constexpr widgets::TwipsSize kClientSize{9510, 7530};
// The prompt and its source move right of the picture when there is one.
constexpr int kBesidePictureLeft = 3600;

const QString kTitle = QStringLiteral("Review");
// A list read longer than this is given up for this run.
constexpr std::chrono::seconds kReadingLimit{30};
const QColor kBackground(0xC0, 0xC0, 0xC0);

// Only the left edge to use beside a picture is supplied here; how the rest of the rectangle
// changes is left to wordlists::placedBesidePicture.
QRect placed(TwipsRect place, bool besidePicture)
{
    return wordlists::placedBesidePicture(place, besidePicture, kBesidePictureLeft);
}

} // namespace

ReviewWindow::ReviewWindow()
    : shell::ExerciseForm(kReviewWindow, kClientSize,
                          {QStringLiteral("&OnTop"), QStringLiteral("mnuOnTop"), QStringLiteral("mnuHow"),
                           QStringLiteral("mnuAbout")})
{
    widgets::setBackground(client(), kBackground);
    // A review's items come from every exercise and list: there are no mistakes of its own to practise.
    practiceItem()->action()->setVisible(false);
    buildControls();
}

void ReviewWindow::buildControls()
{
    QWidget *area = client();
    m_solutionButton = makeCommandButton(QStringLiteral("Command3"), kSolutionButton, QStringLiteral("So&lution"));
    // "&Char" and "&Options" have the C and the O.
    QPushButton *close = makeCommandButton(QStringLiteral("Command4"), kCloseButton, QStringLiteral("Clo&se"));

    // The places go in the order count, picture, prompt, source, answer box; the callback reads
    // the current question on each call and says false while nothing is asked, before begin() and
    // after finish().
    m_form = wordlists::makeQuestionControls(
        area, {kCountLabel, kPicture, kPrompt, kSource, kAnswerBox}, [this] {
            const ReviewQuestion *question = asked();
            return question && question->answerIsHungarian;
        });
    m_next = makeCommandButton(QStringLiteral("Command2"), kNextButton, QStringLiteral("&Next"));
    m_solution = wordlists::makeSolutionLabel(area, kSolutionLabel);

    widgets::LabelStyle taskStyle;
    taskStyle.font = widgets::designFont(QStringLiteral("MS Sans Serif"), 9.75, widgets::FontStyle::Bold);
    taskStyle.alignment = Qt::AlignCenter;
    taskStyle.wordWrap = true;
    m_task = widgets::makeLabel(area, QStringLiteral("Label3"), kTask, QString(), taskStyle);
    // Its text, what to type, stays its name for a screen reader.
    m_task->setAccessibleDescription(QStringLiteral("What to type for this item"));
    m_form.count->setAccessibleDescription(QStringLiteral("Items done in this review, and those missed"));
    // The transcript is emplaced here, so it exists from construction on; next() dereferences it
    // without a check.
    m_transcript.emplace(area, kTranscript, QStringLiteral("Items reviewed so far"));

    m_char = input::makeCharButton(area, QStringLiteral("Command11"), kCharButton);
    m_charHelp = input::makeCharHelpLine(area, kCharHelpLine);

    connect(m_next, &QPushButton::clicked, this, [this] { platform::guarded([this] { next(); }); });
    connect(m_solutionButton, &QPushButton::clicked, this, [this] { platform::guarded([this] { showSolution(); }); });
    connectClose(close);
    // The help line opens beside the answer, and the learner goes on typing there.
    connect(m_char, &QPushButton::clicked, this, [this] {
        input::toggleCharHelp(m_charHelp);
        platform::focusIfPossible(m_form.answer);
    });
}

// On success begin() gets the set built from the lists; when kReadingLimit runs out, the fallback
// builds its own set instead.
void ReviewWindow::load()
{
    loadFrame(kTitle);
    // The lists of the items due may be large: they are read on a thread, and the window is up at
    // once, saying so, with nothing to answer yet.
    for (QWidget *running : std::initializer_list<QWidget *>{m_form.answer, m_next, m_solutionButton, m_char})
        running->hide();
    m_form.count->setText(QStringLiteral("Finding the items due\u2026"));
    m_reading = true;
    // The due items and the lists are taken here, on the calling thread, and captured by value, so
    // the reading lambda works only on its own copies.
    const std::vector<progress::DueItem> due = progress::keeper().dueItems(progress::now());
    const int limit = itemsPerRun();
    listfiles::readAside<ReviewSet>(
        this, [due, lists = progress::keeper().lists(), limit] { return makeReview(due, lists, limit); },
        [this](ReviewSet set) { begin(std::move(set)); }, kReadingLimit,
        // A list on a mount that stopped answering: the lesson's items are asked without it.
        [this, due, limit] {
            // With no ListInfo given, makeReview finds no list for any list exercise and skips
            // those items, so only lesson items remain, still capped at limit.
            ReviewSet set = makeReview(due, {}, limit);
            set.notes << QStringLiteral("The word lists of the items due took too long to read, so their items "
                                        "were left out.");
            begin(std::move(set));
        });
}

// The run is given the indices 0..n-1 of m_set.questions; asked() maps m_run.current() back to a
// question, so m_set must not change while the run goes on.
void ReviewWindow::begin(ReviewSet set)
{
    m_reading = false;
    m_set = std::move(set);
    std::vector<int> items(m_set.questions.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        items[k] = int(k);
    m_run.start(std::move(items), platform::draw());
    m_form.count->clear();
    for (QWidget *running : std::initializer_list<QWidget *>{m_form.answer, m_next, m_solutionButton, m_char})
        running->show();
    // With no questions, finish() clears the count and returns at once; the note is added after
    // it, so the deferred message below still shows it.
    if (m_set.questions.empty()) {
        finish();
        m_set.notes << QStringLiteral("Nothing is due for review today.");
    } else {
        setDefaultButton(m_next);
        ask();
    }
    // What was left out is told once, in one message over the window.
    // The window may be gone when the box is answered: nothing of it is touched after the box.
    QTimer::singleShot(0, this, [this] {
        const QStringList notes = std::exchange(m_set.notes, {});
        if (!notes.isEmpty())
            widgets::showMessage(kTitle, notes.join(QLatin1Char(' ')), MessageIcon::Information);
    });
}

// Null when the run's current index is outside the set, for example negative; every caller checks
// for null before using the question.
const ReviewQuestion *ReviewWindow::asked() const
{
    const int k = m_run.current();
    return k >= 0 && k < int(m_set.questions.size()) ? &m_set.questions[std::size_t(k)] : nullptr;
}

// One ExerciseRun per exercise: try_emplace constructs it from exercise only when the key is
// absent, and only then is it started in review mode; finish() completes and clears them all.
events::ExerciseRun &ReviewWindow::runOf(int exercise)
{
    auto [found, added] = m_runs.try_emplace(exercise, exercise);
    if (added)
        found->second.start(progress::kReviewMode);
    return found->second;
}

// The picture is shown first because besidePicture reads its visibility; reversing the order would
// place the text by the previous item's picture.
void ReviewWindow::ask()
{
    const ReviewQuestion *question = asked();
    if (!question)
        return;
    showPicture(*question);
    const bool besidePicture = !m_form.picture->isHidden();
    m_form.prompt->setGeometry(placed(kPrompt, besidePicture));
    m_form.note->setGeometry(placed(kSource, besidePicture));
    m_task->setGeometry(placed(kTask, besidePicture));
    m_form.prompt->setText(question->prompt);
    m_task->setText(question->task);
    // For example a comment "formal" and source "Exercise 2" give "formal — Exercise 2"; without a
    // comment only the source shows.
    m_form.note->setText(question->promptComment.isEmpty()
                             ? question->source
                             : QStringLiteral("%1 \u2014 %2").arg(question->promptComment, question->source));
    m_solution->hide();
    m_solution->clear();
    m_form.answer->setText(QString());
    m_form.answer->setAccessibleName(QStringLiteral("Answer: %1").arg(question->prompt));
    m_form.answer->setAccessibleDescription(question->task);
    // The Char button is offered only for Hungarian answers; its help line is hidden for others
    // but left as the learner set it otherwise.
    m_char->setVisible(question->answerIsHungarian);
    if (!question->answerIsHungarian)
        m_charHelp->hide();
    showCount();
    m_form.answer->setFocus();
}

void ReviewWindow::showPicture(const ReviewQuestion &question)
{
    m_form.picture->clear();
    m_form.picture->hide();
    // Four pixels are taken off each way, so the picture fits inside the label's frame.
    const QSize room = kPicture.toPixels().size() - QSize(4, 4);
    if (question.scene) {
        m_form.picture->setPixmap(widgets::renderScene(*question.scene, room, devicePixelRatioF(),
                                                       widgets::PictureVariant::Colour));
    } else if (const QPixmap picture = wordlists::pictureFromFile(question.picture, room); !picture.isNull()) {
        m_form.picture->setPixmap(picture);
    } else {
        return;
    }
    m_form.picture->setAccessibleName(QStringLiteral("Picture"));
    m_form.picture->show();
}

void ReviewWindow::showCount()
{
    m_form.count->setText(m_run.countText());
}

void ReviewWindow::next()
{
    const ReviewQuestion *question = asked();
    if (!question)
        return;
    // After the solution was shown, Next only records the item as missed with its first answer
    // (value(0) gives an empty string when there is none) and moves on; showSolution() has already
    // told the exercise run.
    if (m_run.solutionShown()) {
        m_transcript->add(QStringLiteral("%1 (missed)").arg(question->transcriptLine(question->answers.value(0))));
        advance(m_run.next(wordlists::AskingRun::Verdict::Empty));
        return;
    }
    const QString typed = m_form.answer->text();
    // An empty box is no answer, unless the item's answer is that nothing belongs in the gap.
    const bool empty = typed.trimmed().isEmpty();
    if (empty && !question->answers.contains(QString()))
        return;
    const input::AnswerCheck check = input::checkAnswer(typed, question->answers);
    events::ExerciseRun &run = runOf(question->exercise);
    // An empty box that got this far has "" among its answers, so it counts as right whatever the
    // check found.
    if (check.judgement == input::Judgement::Right || empty) {
        run.answer(question->position, typed, events::Verdict::Right,
                   {speech::spokenText(question->spoken), question->sound}, question->item);
        // A right answer is shown done; one after a miss says so.
        const QString line = question->transcriptLine(check.matched);
        m_transcript->add(m_run.currentMissed() ? QStringLiteral("%1 (missed)").arg(line) : line);
        advance(m_run.next(wordlists::AskingRun::Verdict::Right));
        return;
    }
    // The step returned here is not used and ask() is not called, so the same question stays on
    // screen for another try.
    m_run.next(wordlists::AskingRun::Verdict::Wrong);
    showCount();
    run.answer(question->position, typed, events::Verdict::Wrong, {}, question->item,
               check.judgement != input::Judgement::Wrong);
    // The check's own message is shown only when the judgement is not plain Wrong and it has one;
    // otherwise the shared wrong-answer text is used.
    const QString text = check.judgement == input::Judgement::Wrong || check.message.isEmpty()
                             ? shell::kWrongAnswerText
                             : check.message;
    widgets::showMessage(kTitle, text, MessageIcon::Exclamation);
    // The wrong answer stays, selected: typing replaces it, and it can still be mended.
    if (platform::focusIfPossible(m_form.answer))
        m_form.answer->selectAll();
}

void ReviewWindow::showSolution()
{
    const ReviewQuestion *question = asked();
    // The solution is shown at most once per question; the Shown verdict goes to the exercise run
    // with nothing typed.
    if (!question || m_run.solutionShown())
        return;
    m_run.showSolution();
    showCount();
    runOf(question->exercise)
        .answer(question->position, {}, events::Verdict::Shown, {speech::spokenText(question->spoken), question->sound},
                question->item);
    m_solution->setText(QStringLiteral("Solution: %1").arg(question->solution));
    m_solution->show();
    platform::focusIfPossible(m_form.answer);
}

// Finished ends the review; any other step asks whatever question the run has made current.
void ReviewWindow::advance(wordlists::AskingRun::Step step)
{
    if (step == wordlists::AskingRun::Step::Finished)
        finish();
    else
        ask();
}

void ReviewWindow::finish()
{
    // Each exercise run is completed before the map is cleared, so a later runOf() starts a fresh
    // run rather than reusing a completed one.
    for (auto &[exercise, run] : m_runs)
        run.complete();
    m_runs.clear();
    for (QWidget *running : std::initializer_list<QWidget *>{m_form.answer, m_next, m_solutionButton, m_char,
                                                             m_charHelp, m_solution, m_form.picture})
        running->hide();
    clearDefaultButton();
    m_form.prompt->clear();
    m_form.note->clear();
    m_task->clear();
    const int total = int(m_set.questions.size());
    if (total == 0) {
        m_form.count->clear();
        return;
    }
    // The count and the transcript stay: what was done today.
    showCount();
    m_form.prompt->setText(QStringLiteral("Done for today."));
    // The first-try count is the total less the missed items: 10 items with 3 missed gives "You
    // have reviewed 10 items, 7 of them at the first try."
    widgets::showMessage(kTitle,
                         QStringLiteral("You have reviewed %1, %2 of them at the first try.")
                             .arg(total == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(total))
                             .arg(total - m_run.missed()),
                         MessageIcon::Information);
}

// Ending needs no confirmation once the run is over or before anything was done or missed;
// otherwise the learner is asked, with the current count text in the question.
bool ReviewWindow::mayEndRun(const QString &change, const QString &question)
{
    if (m_run.isOver() || (m_run.done() == 0 && m_run.missed() == 0))
        return true;
    return widgets::messages().confirm(
        kTitle, QStringLiteral("%1 ends this review (%2). %3").arg(change, m_run.countText(), question));
}

void ReviewWindow::showHowTo()
{
    // The two line breaks set the second paragraph apart from the first.
    widgets::showMessage(kTitle,
                         QStringLiteral("Pitrenka brings back each item you have met just before you would forget "
                                        "it. Type the answer the item asks for and click \"Next\". \"Solution\" "
                                        "shows the answer; an item you missed comes back sooner.")
                             + shell::kLineBreak + shell::kLineBreak
                             + QStringLiteral("The line under the question says which exercise or word list the "
                                              "item comes from. The lesson menu's File menu counts the items due "
                                              "today, and Help > \"Progress\" shows those due in the days to "
                                              "come."),
                         MessageIcon::Information);
}

} // namespace review
