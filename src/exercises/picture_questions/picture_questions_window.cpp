// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/picture_questions/picture_questions_window.h"

#include "exercises/content_table.h"
#include "speech/spoken_text.h"
#include "input/char_help.h"
#include "input/hungarian_keys.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "platform/guarded.h"
#include "widgets/messages.h"
#include "widgets/picture_box.h"
#include "widgets/pointer.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "progress/practice_item.h"
#include "shell/shared_state.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace exercises::picture_questions {

using widgets::designFont;
using widgets::FontStyle;
using widgets::MessageIcon;
using widgets::TwipsRect;

namespace {

// left, top, width, height in twips
constexpr TwipsRect kStartButton{0, 0, 1095, 375};
// The Solution button starts at 1080, so it overlaps the Start button's right edge (0 + 1095) by
// 15 twips. Close overlaps Solution the same way (1080 + 1215 = 2295 against 2280).
constexpr TwipsRect kSolutionButton{1080, 0, 1215, 375};
constexpr TwipsRect kCloseButton{2280, 0, 1095, 375};
constexpr TwipsRect kGoToLabel{4920, 120, 1935, 375};
constexpr TwipsRect kTaskLabel{120, 480, 5535, 375};
constexpr TwipsRect kNextButton{3975, 5400, 1215, 390};
constexpr TwipsRect kCharButton{0, 5640, 855, 495};
constexpr TwipsRect kCharHelpLine{840, 5760, 8295, 375};
// The client area's size in twips. The rightmost picture column and answer boxes stay inside its
// 9195 width.
constexpr widgets::TwipsSize kClientSize{9195, 6135};

// Two rows of four: k mod 4 picks the column, k / 4 the row.
constexpr std::array<int, 4> kFrameLeft{120, 2400, 4680, 6960};
// The two frame rows are 2400 twips apart. For example, picture k = 5 falls in column 1 and row 1,
// so its frame starts at left 2400, top 3180.
constexpr std::array<int, 2> kFrameTop{780, 3180};
constexpr int kFrameWidth = 2055;
constexpr int kFrameHeight = 1455;
// Measured from the frame's corner, not the client's, because the picture is made as a child of
// its frame. 45 + 1920 = 1965 and 30 + 1350 = 1380 stay inside the 2055 by 1455 frame.
constexpr TwipsRect kImageInFrame{45, 30, 1920, 1350};
// The check boxes are square and are placed at their frame's left and top.
constexpr int kCheckSide = 255;

constexpr std::array<int, 4> kQuestionLeft{0, 2280, 4560, 6840};
// Question rows keep the frames' spacing: 4620 - 2220 = 2400 = 3180 - 780.
constexpr std::array<int, 2> kQuestionTop{2220, 4620};
constexpr int kQuestionWidth = 2295;
constexpr int kQuestionHeight = 375;

// Each answer box has its own place and width, sized to the answers it takes.
struct AnswerPlace {
    int left;
    int width;
};
// This table is indexed by k itself, not by column, so each of the eight answer boxes can have its
// own width. For example, k = 3 runs from 7200 to 9135, inside the 9195 client width.
constexpr std::array<AnswerPlace, kPictureCount> kAnswerPlace{{
    {0, 2175}, {2160, 2535}, {4560, 2655}, {7200, 1935},
    {0, 2535}, {2520, 2175}, {4680, 2655}, {7320, 1815},
}};
// Each answer row lies 360 twips below its question row: 2580 - 2220 and 4980 - 4620.
constexpr std::array<int, 2> kAnswerTop{2580, 4980};
constexpr int kAnswerHeight = 390;

const QColor kBackground(0xE0, 0xE0, 0xE0);
const QColor kFrameBackground(0xC0, 0xFF, 0xFF);
const QColor kQuestionBackground(0xFF, 0xFF, 0xC0);

// The question labels and the answer boxes share this font.
QFont hungarianTextFont()
{
    return designFont(QStringLiteral("MS Serif"), 9.75, FontStyle::Bold);
}

// A solved picture's box keeps its answer but shows no caret: on some desktops the caret of the
// box that was focused when it locked stayed drawn after the focus had moved on.
void lockAnswerBox(widgets::TextBox *box, bool locked)
{
    box->setLocked(locked);
    box->setCursorWidth(locked ? 0 : 1);
}

} // namespace

// The values are held by reference, not copied. The registry's factory binds every window it makes
// to one shared values object, so titles, lists and counters live past any one window.
PictureQuestionsWindow::PictureQuestionsWindow(PictureQuestionsValues &values)
    : ExerciseForm(shell::kExercise2, kClientSize,
                   {QStringLiteral("&OnTop"), QStringLiteral("mnuOntop"), QStringLiteral("mnuHow"),
                    QStringLiteral("mnuAbout")}),
      m_values(values)
{
    // The background is set before any control is built on the client.
    widgets::setBackground(client(), kBackground);
    buildControls();
}

void PictureQuestionsWindow::buildControls()
{
    QWidget *area = client();

    // Start is kept as a member because start() reads its caption and completeRun() relabels it
    // and turns it back on.
    m_start = makeCommandButton(QStringLiteral("Command1"), kStartButton, QStringLiteral("&Start"));
    QPushButton *solution = makeCommandButton(QStringLiteral("Command4"), kSolutionButton, QStringLiteral("So&lution"));
    QPushButton *close = makeCommandButton(QStringLiteral("Command3"), kCloseButton, QStringLiteral("Cl&ose"));

    // "&2" is this window's own and stays disabled.
    const shell::JumpButtons jumps = buildJumpFrame(kGoToLabel, QStringLiteral("Command8"), {2});
    jumps.at(1)->setEnabled(false);

    widgets::LabelStyle taskStyle;
    taskStyle.font = designFont(QStringLiteral("Arial"), 12, FontStyle::Bold);
    widgets::makeLabel(area, QStringLiteral("Label2"), kTaskLabel,
                        QStringLiteral("2. Answer the questions in complete sentences:"), taskStyle);

    widgets::LabelStyle questionStyle;
    questionStyle.font = hungarianTextFont();
    questionStyle.alignment = Qt::AlignCenter;
    questionStyle.border = true;
    questionStyle.background = kQuestionBackground;

    widgets::TextBoxStyle answerStyle;
    answerStyle.font = hungarianTextFont();
    answerStyle.alignment = Qt::AlignHCenter;

    // The table is read here only for the answer boxes' accessible names. The question labels stay
    // empty until a picture is picked.
    const auto &table = pictureTable();
    for (int k = 0; k < kPictureCount; ++k) {
        const auto column = std::size_t(k % 4);
        // For example, k = 6 gives column 2 and row 1: the third frame of the lower row.
        const auto row = std::size_t(k / 4);
        const TwipsRect framePlace{kFrameLeft.at(column), kFrameTop.at(row), kFrameWidth, kFrameHeight};
        QFrame *frame = widgets::makeFrame(area, widgets::indexedName(QStringLiteral("Picture1"), k), framePlace,
                                            kFrameBackground);
        // Each picture is parented to its frame, so moving or hiding the frame carries the image
        // with it.
        m_images.at(std::size_t(k)) =
            widgets::makePicture(frame, widgets::indexedName(QStringLiteral("Image1"), k), kImageInFrame);

        m_questions.at(std::size_t(k)) = widgets::makeLabel(
            area, widgets::indexedName(QStringLiteral("Label1"), k),
            {kQuestionLeft.at(column), kQuestionTop.at(row), kQuestionWidth, kQuestionHeight}, QString(), questionStyle);

        const AnswerPlace &answerPlace = kAnswerPlace.at(std::size_t(k));
        // The box is placed from kAnswerPlace by k and from kAnswerTop by row, so its width is its
        // own rather than a column's.
        widgets::TextBox *box = widgets::makeTextBox(
            area, widgets::indexedName(QStringLiteral("Text1"), k),
            {answerPlace.left, kAnswerTop.at(row), answerPlace.width, kAnswerHeight}, answerStyle);
        // An answer is one sentence: Enter never slips a line break into it.
        box->setAcceptsLineBreaks(false);
        // The key hook remaps each typed character only while the Hungarian keys setting is on. It
        // asks at every key, so switching that setting affects boxes already made.
        input::attachHungarianKeys(box);
        box->setAccessibleName(QStringLiteral("Answer to: ") + table.at(std::size_t(k)).question);
        m_answers.at(std::size_t(k)) = box;
    }
    // Made after every frame so that each sits on top of its frame's corner.
    for (int k = 0; k < kPictureCount; ++k) {
        const TwipsRect place{kFrameLeft.at(std::size_t(k % 4)), kFrameTop.at(std::size_t(k / 4)), kCheckSide,
                              kCheckSide};
        QCheckBox *check = widgets::makeCheckBox(area, widgets::indexedName(QStringLiteral("Check1"), k), place);
        check->setAccessibleName(QStringLiteral("Ask the question of picture %1").arg(k + 1));
        // k is captured by value, so each check box picks its own picture rather than the loop's
        // last index.
        connect(check, &QCheckBox::clicked, this, [this, k] { pickPicture(k); });
        m_checks.at(std::size_t(k)) = check;
    }

    m_next = makeCommandButton(QStringLiteral("Command2"), kNextButton, QStringLiteral("&Next"));
    // Next is the default button, the one the how-to text's "press Enter" step relies on, since
    // the answer boxes take no line breaks.
    setDefaultButton(m_next);

    m_char = input::makeCharButton(area, QStringLiteral("Command11"), kCharButton);
    // The Char button stays hidden until start() shows it. The help line is already hidden by
    // makeCharHelpLine.
    m_char->hide();
    m_charHelp = input::makeCharHelpLine(area, kCharHelpLine);

    connect(m_start, &QPushButton::clicked, this, &PictureQuestionsWindow::start);
    connect(m_next, &QPushButton::clicked, this, &PictureQuestionsWindow::next);
    connect(solution, &QPushButton::clicked, this, &PictureQuestionsWindow::showSolution);
    connectClose(close);
    connect(m_char, &QPushButton::clicked, this, &PictureQuestionsWindow::toggleCharHelp);
}

void PictureQuestionsWindow::load()
{
    m_values.windowTitle = QStringLiteral("  Pitrenka! --- 1. Lecke: 2.");
    loadFrame(m_values.windowTitle);
    // Only the counters are reset here. The question and answer lists stay unfilled until start()
    // copies them from the table.
    m_values.solvedCount = 0;
    m_values.currentItem = 0;
}

void PictureQuestionsWindow::start()
{
    // The busy pointer covers the whole reset and is set back to Default as start()'s last step.
    widgets::setPointer(this, widgets::Pointer::ArrowHourglass);
    // Next is disabled only by completeRun(), which also relabels Start. The "&Restart" caption
    // therefore marks a second or later run, whose Next must be turned back on.
    if (m_start->text() == QLatin1String("&Restart"))
        m_next->setEnabled(true);
    m_values.solvedCount = 0;
    const auto &table = pictureTable();
    // The table's columns are copied into the shared values. pickPicture() and
    // buildExpectedAnswers() then read them by position k.
    m_values.questionList = columnOf(table, &PictureQuestion::question);
    m_values.subjectList = columnOf(table, &PictureQuestion::subject);
    m_values.pronounList = columnOf(table, &PictureQuestion::pronoun);
    m_values.predicateList = columnOf(table, &PictureQuestion::predicate);
    for (int k = 0; k < kPictureCount; ++k) {
        widgets::TextBox *box = m_answers.at(std::size_t(k));
        // Every picture returns to its line drawing, and every box is unlocked and emptied,
        // whatever the last run left.
        m_images.at(std::size_t(k))->setPicture(&table.at(std::size_t(k)).scene, widgets::PictureVariant::Line);
        lockAnswerBox(box, false);
        box->setText(QString());
        box->setAccessibleDescription(QString());
        // The question labels are cleared. An empty label later tells showSolution() that this
        // picture has not been picked in the run.
        m_questions.at(std::size_t(k))->clear();
    }
    // Start stays disabled until completeRun() turns it back on.
    m_start->setEnabled(false);
    setDefaultButton(m_next);
    m_char->show();
    // When a practice set is handed over, only its positions stay open. For example, with
    // positions {2, 5} the other six come solved, solvedCount becomes 6, and two right answers
    // complete the run.
    if (const auto practise = practiceItem()->takeForRun()) {
        // The pictures not to practise come solved: in colour, their boxes locked.
        for (int k = 0; k < kPictureCount; ++k) {
            if (practise->contains(k))
                continue;
            m_images.at(std::size_t(k))->setPicture(&table.at(std::size_t(k)).scene, widgets::PictureVariant::Colour);
            lockAnswerBox(m_answers.at(std::size_t(k)), true);
            ++m_values.solvedCount;
        }
        // The run is started with the practice mode flag only when a practice set was taken. A
        // plain run passes 0.
        m_run.start(progress::kPracticeMode);
    } else {
        m_run.start(0);
    }
    widgets::setPointer(this, widgets::Pointer::Default);
}

void PictureQuestionsWindow::pickPicture(int k)
{
    // currentItem is set first, because next(), showSolution() and the focus helpers all work on
    // it.
    m_values.currentItem = k;
    const QString &question = m_values.questionList.at(std::size_t(k));
    m_questions.at(std::size_t(k))->setText(question);
    // The run records the pick together with the spoken form of the question.
    m_run.pick(k, speech::spokenText(question));
    platform::guarded([this, k] {
        platform::focusOrFail(m_answers.at(std::size_t(k)));
        // The expected answers are built at pick time, so Solution can show this picture's answer
        // even before anything is typed.
        buildExpectedAnswers(k);
    });
}

void PictureQuestionsWindow::buildExpectedAnswers(int k)
{
    const auto position = std::size_t(k);
    // The answers come from the picture's Yes or No reply plus its subject, pronoun and predicate,
    // all read at the same position.
    m_values.answers = expectedAnswers(pictureTable().at(position).reply, m_values.subjectList.at(position),
                                       m_values.pronounList.at(position), m_values.predicateList.at(position));
}

void PictureQuestionsWindow::capitaliseAnswer(widgets::TextBox *box)
{
    // The box always receives the returned text. The capital-letter warning appears only when
    // capitaliseFirst reports a change.
    const CapitalisedAnswer capitalised = capitaliseFirst(box->text());
    box->setText(capitalised.text);
    if (capitalised.changed)
        widgets::showMessage(m_values.windowTitle, QStringLiteral("Attention to capital letters!"),
                              MessageIcon::Exclamation, true);
}

void PictureQuestionsWindow::showWrongAnswer()
{
    widgets::showMessage(m_values.windowTitle, shell::kWrongAnswerText, MessageIcon::Exclamation);
}

void PictureQuestionsWindow::next()
{
    const int k = m_values.currentItem;
    widgets::TextBox *box = currentBox();
    // A locked box belongs to an already solved picture, so Next on it does nothing. After load()
    // or completeRun(), currentItem is 0, so it is picture 0's box that is checked.
    if (box->isLocked())
        return;
    // Spaces are collapsed and then the first letter is capitalised, both before the check, so the
    // text judged and recorded is the tidied one.
    platform::guarded([box] { collapseDoubleSpaces(*box); });
    platform::guarded([this, box] { capitaliseAnswer(box); });
    // The expected answers are rebuilt for k at every check, not only when the picture is picked.
    buildExpectedAnswers(k);
    const PictureQuestion &picture = pictureTable().at(std::size_t(k));
    widgets::PictureBox *image = m_images.at(std::size_t(k));
    // On a wrong answer the run records the Wrong verdict and whether the text was only a slip.
    // The picture stays a line drawing and the box stays open, so the learner can try again.
    if (!m_values.answers.accepts(box->text())) {
        m_run.answer(k, box->text(), events::Verdict::Wrong, {}, picture.question,
                     m_values.answers.isSlip(box->text()));
        showWrongAnswer();
        return;
    }
    // On a right answer the picture is switched to colour and the box locked before the run
    // records the Right verdict and the spoken answer.
    image->setPicture(&picture.scene, widgets::PictureVariant::Colour);
    lockAnswerBox(box, true);
    m_run.answer(k, box->text(), events::Verdict::Right, spokenAnswer(m_values.answers), picture.question);
    ++m_values.solvedCount;
    // A screen reader hears the picture turn answered and how far the run has come.
    image->setAccessibleName(image->accessibleName() + QStringLiteral(", answered"));
    box->setAccessibleDescription(
        QStringLiteral("Right: %1 of %2 pictures answered").arg(m_values.solvedCount).arg(kPictureCount));
    // Pictures that came solved in practice mode count toward this total too, so a practice run
    // ends after its open pictures alone.
    if (m_values.solvedCount == kPictureCount)
        completeRun();
}

void PictureQuestionsWindow::completeRun()
{
    m_run.complete();
    // The counters go back to 0, so currentBox() points at picture 0 until the next pick.
    m_values.solvedCount = 0;
    m_values.currentItem = 0;
    widgets::showMessage(m_values.windowTitle,
                          QStringLiteral("This exercise has been accomplished. If you want to restart it, click the "
                                         "\"Restart\" button."),
                          MessageIcon::Stop);
    // start() looks for exactly this caption to turn Next back on.
    m_start->setText(QStringLiteral("&Restart"));
    clearDefaultButton();
    m_next->setEnabled(false);
    m_start->setEnabled(true);
    // Focus moves to the Restart button, the only way forward from here.
    platform::guarded([this] { platform::focusOrFail(m_start); });
}

void PictureQuestionsWindow::showSolution()
{
    // Only a picked picture's solution counts against it.
    const auto k = std::size_t(m_values.currentItem);
    // The solution is recorded as Shown only for an open box whose question label is filled, which
    // means its picture was picked in this run.
    if (!currentBox()->isLocked() && !m_questions.at(k)->text().isEmpty())
        m_run.answer(int(k), {}, events::Verdict::Shown, spokenAnswer(m_values.answers), pictureTable().at(k).question);
    widgets::showMessage(m_values.windowTitle,
                          QStringLiteral("The correct solution is: ") + m_values.answers.answerFull
                              + QStringLiteral(" / ") + m_values.answers.answerShort,
                          MessageIcon::Information);
    // After the message, focus goes back to the current box, even a locked one.
    platform::guarded([this] { platform::focusOrFail(currentBox()); });
}

void PictureQuestionsWindow::showHowTo()
{
    widgets::showMessage(m_values.windowTitle,
                          QStringLiteral("Click the \"Start\" button. Then choose a picture and click the check box "
                                         "in its upper left hand corner. Answer the question and press \"Enter\". "
                                         "Go on.")
                              + shell::kLineBreak + shell::kLineBreak + input::kCharHelpSentence,
                          MessageIcon::Information);
    // A disabled Start means a run is going on, so only then does focus go back to the current
    // answer box.
    if (!m_start->isEnabled())
        focusCurrentBoxUnlessLocked();
}

void PictureQuestionsWindow::toggleCharHelp()
{
    input::toggleCharHelp(m_charHelp);
    focusCurrentBoxUnlessLocked();
}

widgets::TextBox *PictureQuestionsWindow::currentBox() const
{
    // currentItem indexes the answer boxes directly. It is 0 until a picture is picked.
    return m_answers.at(std::size_t(m_values.currentItem));
}

void PictureQuestionsWindow::focusCurrentBoxUnlessLocked()
{
    widgets::TextBox *box = currentBox();
    // A locked box keeps no caret and gets no focus, so focus stays where it is.
    if (!box->isLocked())
        platform::guarded([box] { platform::focusOrFail(box); });
}

} // namespace exercises::picture_questions
