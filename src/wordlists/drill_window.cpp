// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/edit_list_item.h"
#include "wordlists/drill_window.h"

#include "wordlists/drill_help.h"
#include "wordlists/entry_keys.h"
#include "wordlists/list_directions.h"
#include "wordlists/question_form.h"

#include "input/answer_check.h"
#include "input/char_help.h"
#include "input/hungarian_keys.h"
#include "platform/draw.h"
#include "platform/guarded.h"
#include "progress/practice_item.h"
#include "shell/shared_state.h"
#include "speech/spoken_text.h"
#include "widgets/controls.h"
#include "widgets/menu_tips.h"
#include "widgets/messages.h"
#include "widgets/text_box.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace wordlists {

using widgets::MessageIcon;
using widgets::TwipsRect;

namespace {

// left, top, width, height in twips
constexpr TwipsRect kStartButton{120, 120, 1215, 495};     // Command1
constexpr TwipsRect kSolutionButton{1440, 120, 1215, 495}; // Command3
constexpr TwipsRect kCountLabel{2760, 180, 5295, 375};     // Label4
constexpr TwipsRect kCloseButton{8160, 120, 1215, 495};    // Command4
constexpr TwipsRect kPicture{120, 720, 2175, 2175};        // Image1
constexpr TwipsRect kPrompt{120, 720, 9255, 1095};         // Label1
constexpr TwipsRect kComment{120, 1860, 9255, 555};        // Label2
constexpr TwipsRect kAnswerBox{2520, 3000, 4335, 420};     // Text1
constexpr TwipsRect kNextButton{6960, 2970, 1215, 495};    // Command2
constexpr TwipsRect kSolutionLabel{2520, 3480, 4335, 375}; // Label7
constexpr TwipsRect kTranscript{120, 3960, 9255, 2655};    // Label6
constexpr TwipsRect kCharButton{0, 6720, 1215, 375};       // Command11
constexpr TwipsRect kCharHelpLine{1200, 6720, 8295, 375};  // Label5
// Each rect above fits inside this client size: the close button ends at 8160 + 1215 = 9375 of
// 9510 twips across, and the char help line ends at 6720 + 375 = 7095 of 7110 down. kPicture and
// kPrompt share their top left corner, so the prompt has to move when a picture shows.
constexpr widgets::TwipsSize kClientSize{9510, 7110};
// The prompt and its comment move right of the picture when there is one.
constexpr int kBesidePictureLeft = 2400;

const QColor kBackground(0xC0, 0xC0, 0xC0);

// All placing of the prompt side goes through here, so the left edge beside the picture is set in
// one place. The picture ends at 120 + 2175 = 2295 twips, which leaves 105 twips before 2400.
QRect placed(TwipsRect place, bool besidePicture)
{
    return placedBesidePicture(place, besidePicture, kBesidePictureLeft);
}

// Takes the Hungarian side's name from the language at list.hungarian, and the other side's from
// the first other language with a non-empty name. The test works because other still holds its
// default text until then. A side whose name is empty keeps its default caption. With languages
// {"English", "Magyar"} and hungarian 1, ToHungarian reads "English → Magyar".
QString directionCaption(const listfiles::WordList &list, Direction direction)
{
    if (direction == Direction::DefinitionToWord)
        return QStringLiteral("Definition \u2192 word");
    QString other = QStringLiteral("Other language");
    QString hungarian = QStringLiteral("Hungarian");
    for (int k = 0; k < int(list.languages.size()); ++k) {
        const QString name = list.languages[std::size_t(k)].name;
        if (k == list.hungarian)
            hungarian = name.isEmpty() ? hungarian : name;
        else if (other == QLatin1String("Other language") && !name.isEmpty())
            other = name;
    }
    return direction == Direction::ToHungarian ? QStringLiteral("%1 \u2192 %2").arg(other, hungarian)
                                               : QStringLiteral("%1 \u2192 %2").arg(hungarian, other);
}

} // namespace

// The window keeps a reference to values, so the DrillValues must outlive it. The exercise number
// goes to both the form and m_run. Menu items that depend on the list wait for load().
DrillWindow::DrillWindow(DrillValues &values)
    : shell::ExerciseForm(kDrillWindow, kClientSize,
                          {QStringLiteral("&OnTop"), QStringLiteral("mnuOnTop"), QStringLiteral("mnuHow"),
                           QStringLiteral("mnuAbout")},
                          values.exercise),
      m_values(values), m_run(values.exercise)
{
    widgets::setBackground(client(), kBackground);
    buildControls();
}

void DrillWindow::buildControls()
{
    QWidget *area = client();
    m_start = makeCommandButton(QStringLiteral("Command1"), kStartButton, QStringLiteral("S&tart"));
    m_solutionButton = makeCommandButton(QStringLiteral("Command3"), kSolutionButton, QStringLiteral("So&lution"));
    // "&Char" and "&Options" have the C and the O.
    QPushButton *close = makeCommandButton(QStringLiteral("Command4"), kCloseButton, QStringLiteral("Clo&se"));

    // The callback says whether the answer of the question asked now is Hungarian. It is false
    // between runs, when asked() returns null.
    m_form = makeQuestionControls(
        area, {kCountLabel, kPicture, kPrompt, kComment, kAnswerBox}, [this] {
            const Question *question = asked();
            return question && question->answerIsHungarian;
        });
    m_next = makeCommandButton(QStringLiteral("Command2"), kNextButton, QStringLiteral("&Next"));
    m_solution = makeSolutionLabel(area, kSolutionLabel);

    m_transcript.emplace(area, kTranscript, QStringLiteral("Words answered so far"));

    m_char = input::makeCharButton(area, QStringLiteral("Command11"), kCharButton);
    // ask() shows this button only for questions whose answer is Hungarian.
    m_char->hide();
    m_charHelp = input::makeCharHelpLine(area, kCharHelpLine);

    // The answer box, Next and Solution appear only once start() has a run to ask.
    for (QWidget *running : std::initializer_list<QWidget *>{m_form.answer, m_next, m_solutionButton})
        running->hide();

    // Start asks first only when mayEndRun finds a run already under way.
    connect(m_start, &QPushButton::clicked, this, [this] {
        platform::guarded([this] {
            if (mayEndRun(QStringLiteral("Starting again"), QStringLiteral("Start again?")))
                start();
        });
    });
    connect(m_next, &QPushButton::clicked, this, [this] { platform::guarded([this] { next(); }); });
    connect(m_solutionButton, &QPushButton::clicked, this, [this] { platform::guarded([this] { showSolution(); }); });
    connectClose(close);
    // The help line opens beside the answer, and the learner goes on typing there.
    connect(m_char, &QPushButton::clicked, this, [this] {
        input::toggleCharHelp(m_charHelp);
        platform::focusIfPossible(m_form.answer);
    });
}

// Runs once, from load() and only with a list, so m_directionItems and m_lessonItems stay null
// without one. Each item's data holds its choice so that showChoices can set the ticks again.
void DrillWindow::buildListItems()
{
    const listfiles::WordList &list = *m_values.list;
    QMenu *options = optionsMenu();
    options->addSeparator();
    // The actions in a group exclude each other, so at most one direction is ticked.
    auto *directions = new QActionGroup(this);
    m_directionItems = directions;
    int k = 0;
    for (const Direction direction : directionsOf(list)) {
        QAction *item = addMenuItem(options, directionCaption(list, direction),
                                    widgets::indexedName(QStringLiteral("mnuDirection"), k++), true);
        directions->addAction(item);
        item->setData(int(direction));
        item->setChecked(direction == m_values.direction);
        connect(item, &QAction::triggered, this,
                [this, direction] { platform::guarded([this, direction] { chooseDirection(direction); }); });
    }

    QMenu *lessons = options->addMenu(QStringLiteral("&Lesson"));
    lessons->setObjectName(QStringLiteral("mnuLesson"));
    auto *lessonGroup = new QActionGroup(this);
    m_lessonItems = lessonGroup;
    const auto addLesson = [&](const QString &caption, const QString &name, int lesson) {
        QAction *item = addMenuItem(lessons, caption, name, true);
        lessonGroup->addAction(item);
        item->setData(lesson);
        item->setChecked(lesson == m_values.lesson);
        connect(item, &QAction::triggered, this,
                [this, lesson] { platform::guarded([this, lesson] { chooseLesson(lesson); }); });
    };
    addLesson(QStringLiteral("&All"), QStringLiteral("mnuLessonAll"), -1);
    // A lesson with a blank name is captioned by its position counted from 1: index 0 becomes
    // "Lesson 1".
    for (int lesson = 0; lesson < int(list.lessons.size()); ++lesson) {
        QString caption = list.lessons[std::size_t(lesson)].name;
        if (caption.trimmed().isEmpty())
            caption = QStringLiteral("Lesson %1").arg(lesson + 1);
        // An ampersand in a lesson's name is a letter, not an access key.
        addLesson(caption.replace(QLatin1Char('&'), QStringLiteral("&&")),
                  widgets::indexedName(QStringLiteral("mnuLesson"), lesson), lesson);
    }
    // With no lessons the submenu is disabled, and its tip says why. The lone "All" item is still
    // added.
    widgets::setItemState(lessons->menuAction(), !list.lessons.empty(),
                          list.lessons.empty() ? QStringLiteral("This list has no lessons: every word is asked.")
                                               : QString());
    // The path is read when the item is used, so the item follows the list that m_values holds
    // then. It is empty with no list.
    addEditListItem(*this, options, [this] { return m_values.list ? m_values.list->path : QString(); });
}

void DrillWindow::load()
{
    // With no list the frame still loads under the program's name, but no menus or run are built.
    loadFrame(m_values.list ? m_values.list->title : QStringLiteral("Pitrenka"));
    if (!m_values.list)
        return;
    buildListItems();
    // What reading the list and making its questions left out is told once, in one message over
    // the window.
    m_notes = m_values.list->notes;
    start();
    // The window may be gone when the box is answered (a list opened over it): nothing of it is
    // touched after the box.
    QTimer::singleShot(0, this, [this] {
        // Emptying m_notes first means nothing is told twice. Once the window is visible, tell()
        // shows later notes directly.
        const QStringList notes = std::exchange(m_notes, {});
        if (!notes.isEmpty())
            widgets::showMessage(m_values.list->title, notes.join(QLatin1Char(' ')), MessageIcon::Information);
    });
}

void DrillWindow::tell(const QString &text, MessageIcon icon)
{
    // Before the window shows, a message would appear with no window under it, so the text is kept
    // for the joined message that load() shows.
    if (isVisible())
        widgets::showMessage(m_values.list->title, text, icon);
    else
        m_notes.append(text);
}

void DrillWindow::start()
{
    if (!m_values.list)
        return;
    const listfiles::WordList &list = *m_values.list;
    // takeQuestions gives the prepared set only when it matches the direction and lesson is -1.
    // Otherwise the set is made again.
    m_set = m_values.takeQuestions();
    // Resetting the cached position forces asked() to rebuild the question from the new set, even
    // if the new round starts at the same position as the old one.
    m_askedPosition = -1;
    m_transcript->clear();
    // With nothing to ask, the round is reset, and every running control plus the picture is
    // hidden. Start stays shown, so the learner can pick another direction or lesson and try
    // again.
    if (m_set.empty()) {
        m_round = {};
        for (QWidget *running : std::initializer_list<QWidget *>{m_form.answer, m_next, m_solutionButton, m_char,
                                                                 m_charHelp, m_solution, m_form.picture})
            running->hide();
        m_form.prompt->clear();
        m_form.note->clear();
        m_form.count->clear();
        m_start->show();
        clearDefaultButton();
        tell(QStringLiteral("There is nothing to ask in %1 in this direction and lesson.").arg(list.path),
             MessageIcon::Exclamation);
        return;
    }
    // Each distinct note is told once per window. insert returns false for a text already told, so
    // restarting the same lesson stays silent.
    if (!m_set.leftOutNote.isEmpty() && m_notesTold.insert(m_set.leftOutNote).second)
        tell(m_set.leftOutNote, MessageIcon::Information);

    // With a practice set, only positions whose entry key (current or older form) is in the set
    // are asked. For example, if only entry 7's key is present and entry 7 sits at position 3,
    // asked becomes {3}. Without a practice set, every position is asked.
    const std::optional<std::set<qint64>> practise = practiceItem()->takeForRun();
    std::vector<int> asked;
    for (int k = 0; k < m_set.size(); ++k) {
        // Mistakes recorded by older versions name the Hungarian side alone.
        if (!practise || practise->contains(entryKey(list, m_set.direction, m_set.entryOf(k)))
            || practise->contains(olderEntryKey(list, m_set.entryOf(k))))
            asked.push_back(k);
    }
    // Mistakes made in another direction or lesson may not be among these questions.
    const bool practising = practise && !asked.empty();
    if (!practising && practise) {
        for (int k = 0; k < m_set.size(); ++k)
            asked.push_back(k);
    }
    // The round is given positions into m_set, not entry indexes. asked() turns a position into a
    // question.
    m_round.start(std::move(asked), platform::draw());
    m_run.start(practising ? progress::kPracticeMode : 0);
    m_start->show();
    for (QWidget *running : std::initializer_list<QWidget *>{m_form.answer, m_next, m_solutionButton})
        running->show();
    // Making Next the default lets Enter submit the typed answer.
    setDefaultButton(m_next);
    ask();
}

// Builds the question only when the round's position changes, so a large set costs one question at
// a time. Callers get the address of m_asked, whose contents are replaced when the position moves.
// It is null for a position outside m_set or with no list.
const Question *DrillWindow::asked() const
{
    const int k = m_round.current();
    if (k < 0 || k >= m_set.size() || !m_values.list)
        return nullptr;
    if (k != m_askedPosition) {
        m_asked = questionAt(*m_values.list, m_set, k);
        m_askedPosition = k;
    }
    return &m_asked;
}

void DrillWindow::ask()
{
    const Question *question = asked();
    if (!question)
        return;
    // The picture is placed first, because whether it shows decides where the prompt and comment
    // go.
    showPicture(question->picture);
    const bool besidePicture = !m_form.picture->isHidden();
    m_form.prompt->setGeometry(placed(kPrompt, besidePicture));
    m_form.note->setGeometry(placed(kComment, besidePicture));
    // A bracketed entry's prompt is its sentence with the gap; the comment is then the other side.
    m_form.prompt->setText(question->prompt);
    m_form.note->setText(question->promptComment);
    m_solution->hide();
    m_solution->clear();
    m_form.answer->setText(QString());
    m_form.answer->setAccessibleName(QStringLiteral("Answer: %1").arg(question->prompt));
    m_char->setVisible(question->answerIsHungarian);
    // The help line is hidden only for answers that are not Hungarian. Otherwise it keeps the
    // state the Char button toggled.
    if (!question->answerIsHungarian)
        m_charHelp->hide();
    showCount();
    m_form.answer->setFocus();
}

void DrillWindow::showPicture(const QString &path)
{
    m_form.picture->clear();
    m_form.picture->hide();
    // The pixmap is fitted to the picture rect in pixels less 4 in each dimension. A null result
    // leaves the picture hidden, and the prompt then takes the full width.
    const QPixmap picture = pictureFromFile(path, kPicture.toPixels().size() - QSize(4, 4));
    if (picture.isNull())
        return;
    m_form.picture->setPixmap(picture);
    m_form.picture->setAccessibleName(QStringLiteral("Picture"));
    m_form.picture->show();
}

void DrillWindow::showCount()
{
    m_form.count->setText(m_round.countText());
}

void DrillWindow::next()
{
    const Question *question = asked();
    if (!question)
        return;
    // question still points at m_asked, which only asked() refills. So it describes the answered
    // question even after m_round moves on, until ask() runs.
    const QString typed = m_form.answer->text();
    // An empty answer, or one after the solution was shown, passes the question on to later.
    if (m_round.solutionShown() || typed.trimmed().isEmpty()) {
        m_round.next(AskingRun::Verdict::Empty);
        ask();
        return;
    }
    const input::AnswerCheck check = input::checkAnswer(typed, question->answers);
    if (check.judgement == input::Judgement::Right) {
        // A right answer is recorded with the spoken Hungarian side and its sound file.
        m_run.answer(question->entry, typed, events::Verdict::Right,
                     {speech::spokenText(question->spoken), question->sound}, itemTextOf(*question, m_set.direction));
        const bool gap = !question->gapBefore.isEmpty() || !question->gapAfter.isEmpty();
        m_transcript->add(gap ? question->gapBefore + check.matched + question->gapAfter
                            : QStringLiteral("%1 \u2014 %2").arg(question->prompt, question->solution));
        if (m_round.next(AskingRun::Verdict::Right) == AskingRun::Step::Finished)
            finish();
        else
            ask();
        return;
    }
    // A wrong answer keeps the question current. The last argument to answer is true for any
    // judgement other than Right and Wrong.
    m_round.next(AskingRun::Verdict::Wrong);
    m_run.answer(question->entry, typed, events::Verdict::Wrong, {}, itemTextOf(*question, m_set.direction),
                 check.judgement != input::Judgement::Wrong);
    showCount();
    // Only such in-between judgements with a message of their own show that message. A plain wrong
    // answer gets the shared wrong-answer text.
    const QString text = check.judgement == input::Judgement::Wrong || check.message.isEmpty()
                             ? shell::kWrongAnswerText
                             : check.message;
    widgets::showMessage(m_values.list->title, text, MessageIcon::Exclamation);
    // The wrong answer stays, selected: typing replaces it, and it can still be mended.
    if (platform::focusIfPossible(m_form.answer))
        m_form.answer->selectAll();
}

void DrillWindow::showSolution()
{
    const Question *question = asked();
    // The solution is shown once per question. After that, next() passes the question on whatever
    // is typed.
    if (!question || m_round.solutionShown())
        return;
    m_round.showSolution();
    // Recorded as Shown with no typed text.
    m_run.answer(question->entry, {}, events::Verdict::Shown, {speech::spokenText(question->spoken), question->sound},
                 itemTextOf(*question, m_set.direction));
    m_solution->setText(QStringLiteral("Solution: %1").arg(question->solution));
    m_solution->show();
    showCount();
    platform::focusIfPossible(m_form.answer);
}

void DrillWindow::finish()
{
    m_run.complete();
    showCount();
    for (QWidget *running : std::initializer_list<QWidget *>{m_form.answer, m_next, m_solutionButton, m_char,
                                                             m_charHelp, m_solution})
        running->hide();
    clearDefaultButton();
    m_form.prompt->clear();
    m_form.note->clear();
    m_form.picture->hide();
    // The first-try count is total minus missed: for 44 questions with 3 missed, the text says all
    // 44 questions, 41 of them at the first try. A total of 1 is worded in the singular.
    const int total = m_round.total();
    widgets::showMessage(m_values.list->title,
                         QStringLiteral("Congratulations! You have answered all %1 of this list, %2 of them at "
                                        "the first try. If you want to go through them again in a new order, "
                                        "click the \"Start\" button.")
                             .arg(total == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(total))
                             .arg(total - m_round.missed()),
                         MessageIcon::None);
    platform::focusIfPossible(m_start);
}

void DrillWindow::chooseDirection(Direction direction)
{
    if (direction == m_values.direction)
        return;
    // A refused change still leaves the clicked item ticked in its group, so showChoices puts the
    // tick back on the current choice.
    if (!mayEndRun(QStringLiteral("Changing the direction"), QStringLiteral("Change the direction?"))) {
        showChoices();
        return;
    }
    m_values.direction = direction;
    // Only the direction is passed on with the list's path. The lesson lives in m_values alone.
    rememberDirection(m_values.list->path, direction);
    start();
}

void DrillWindow::chooseLesson(int lesson)
{
    if (lesson == m_values.lesson)
        return;
    if (!mayEndRun(QStringLiteral("Choosing another lesson"), QStringLiteral("Choose the other lesson?"))) {
        showChoices();
        return;
    }
    // A lesson is chosen for this list only. setList resets it to -1 when another list is opened.
    m_values.lesson = lesson;
    start();
}

bool DrillWindow::mayEndRun(const QString &change, const QString &question)
{
    // Before the first answer, and after the last, a new run loses nothing.
    if (m_round.isOver() || (m_round.done() == 0 && m_round.missed() == 0))
        return true;
    // The confirmation names the change, the round's count text and the question, in that order.
    return widgets::messages().confirm(
        m_values.list->title,
        QStringLiteral("%1 ends this run (%2) and starts a new one from the beginning. %3")
            .arg(change, m_round.countText(), question));
}

void DrillWindow::showChoices()
{
    for (QActionGroup *group : {m_directionItems, m_lessonItems}) {
        if (!group)
            continue;
        // Direction items hold int(Direction) and lesson items hold the lesson index, -1 for All.
        // So each group compares against its own value, and a group never built is skipped.
        const int chosen = group == m_directionItems ? int(m_values.direction) : m_values.lesson;
        for (QAction *item : group->actions())
            item->setChecked(item->data().toInt() == chosen);
    }
}

void DrillWindow::showHowTo()
{
    widgets::showMessage(m_values.list ? m_values.list->title : QStringLiteral("Pitrenka"), drillHowToText(),
                         MessageIcon::Information);
    // Focus returns to the answer box, so typing goes on after the help box closes.
    platform::focusIfPossible(m_form.answer);
}

} // namespace wordlists
