// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/gap_fill/gap_fill_window.h"

#include "exercises/answer_text.h"
#include "exercises/content_table.h"
#include "input/char_help.h"
#include "input/hungarian_keys.h"
#include "widgets/controls.h"
#include "platform/draw.h"
#include "platform/guarded.h"
#include "widgets/messages.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "progress/practice_item.h"
#include "shell/shared_state.h"

#include <QLabel>
#include <QPushButton>

namespace exercises::gap_fill {

using widgets::LabelStyle;
using widgets::makeLabel;
using widgets::makeTextBox;
using widgets::TextBoxStyle;
using widgets::TwipsRect;

namespace {

// left, top, width, height in twips
constexpr TwipsRect kStartButton{0, 0, 1215, 495};
// Runs Exercises 3 and 4 in one window. It copies the sentence table into three column lists,
// shows one sentence around an answer box and builds a transcript of the solved sentences. Start
// turns the exercise shown and the Plus flag into a mode kept in shared state, and rangeOfMode
// turns that mode into the positions asked. drawFreshItem then picks among positions whose begin
// entry is still non-empty. Next checks the answer, adds the sentence to the transcript, empties
// its begin entry and draws again until the count is reached or nothing is left; finishRun then
// refills the lists and offers Restart. The counts live in GapFillValues, held by reference, so
// they outlast the window.
constexpr TwipsRect kCloseButton{1200, 0, 1215, 495};
constexpr TwipsRect kSolutionButton{2400, 0, 1215, 495};
constexpr TwipsRect kGoToLabel{4800, 120, 2055, 375};
constexpr TwipsRect kInstruction{240, 600, 6255, 375};
constexpr TwipsRect kTranscript{240, 960, 8775, 2655};
constexpr TwipsRect kBeginBox{240, 3720, 3495, 495};
constexpr TwipsRect kAnswerBox{3720, 3720, 2535, 495};
constexpr TwipsRect kEndBox{6240, 3720, 2655, 495};
constexpr TwipsRect kNextButton{4320, 4320, 1215, 495};
constexpr TwipsRect kPlusLabel{2880, 4920, 5055, 615};
constexpr TwipsRect kPlusButton{7920, 4920, 975, 495};
constexpr TwipsRect kCharButton{360, 5040, 855, 495};
constexpr TwipsRect kCharHelpLine{360, 5520, 8295, 375};
constexpr widgets::TwipsSize kClientSize{9210, 5880};

const QColor kBackground(0xFF, 0xFF, 0xE0);
const QColor kPlusGreen(0xC0, 0xFF, 0xC0);
const QColor kAnswerRed(0xFF, 0x00, 0x00);

const QString kStartCaption = QStringLiteral("&Start");
// The trailing "&" marks a view reset by a switch; Start only looks for "&Restart".
const QString kResetStartCaption = QStringLiteral("&Start&");
// finishRun sets this caption, and start clears the transcript only when it finds it, so the
// solved sentences stay on screen after a run until Restart.
const QString kRestartCaption = QStringLiteral("&Restart");

const QString kTitle3 = QStringLiteral("Pitrenka! --- 1. Lecke: 3.");
const QString kTitle4 = QStringLiteral("Pitrenka! --- 1. Lecke: 4.");
// Entering from another window and switching inside this one give differently worded instructions.
const QString kLoadInstruction3 = QStringLiteral(" 3. Put in the right form of verb if needed.");
const QString kLoadInstruction4 = QStringLiteral(" 4. Put in the missing adjective.  (!!  Antonyms)");
const QString kSwitchInstruction3 = QStringLiteral("3. Put in the right form of the verb if needed.");
const QString kSwitchInstruction4 = QStringLiteral("4. Put in the missing word. (Antonyms)");

const QString kPlusText = QStringLiteral(
    "If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button.");
const QString kAccomplished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");
const QString kSolutionPrefix = QStringLiteral("The correct solution is: ");
const QString kHowTo = QStringLiteral(
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");

// The transcript and all three sentence boxes use this font, so a sentence looks the same in the
// boxes and once solved.
QFont sentenceFont()
{
    return widgets::designFont(QStringLiteral("MS Serif"), 12, widgets::FontStyle::Bold);
}

QFont headingFont()
{
    return widgets::designFont(QStringLiteral("Arial"), 12, widgets::FontStyle::Bold);
}

} // namespace

// m_values is a reference and must outlive the window. The lists stay empty until load fills them,
// so before then every position counts as solved.
GapFillWindow::GapFillWindow(GapFillValues &values)
    : shell::ExerciseForm(shell::kGapFill, kClientSize,
                          {QStringLiteral("On&Top"), QStringLiteral("mnuOntop"), QStringLiteral("menuHow"),
                           QStringLiteral("mnuAbout")}),
      m_values(values)
{
    widgets::setBackground(client(), kBackground);
    buildControls();
}

void GapFillWindow::buildControls()
{
    QWidget *area = client();

    m_start = makeCommandButton(QStringLiteral("Command1"), kStartButton, kStartCaption);
    m_close = makeCommandButton(QStringLiteral("Command3"), kCloseButton, QStringLiteral("Cl&ose"));
    m_solution = makeCommandButton(QStringLiteral("Command8"), kSolutionButton, QStringLiteral("So&lution"));

    // "&3" and "&4" switch exercises inside this window; the one shown is disabled.
    const shell::JumpButtons jumps = buildJumpFrame(kGoToLabel, QStringLiteral("Command11"), {3, 4});
    m_switch3 = jumps.at(2);
    m_switch4 = jumps.at(3);

    LabelStyle instruction;
    instruction.font = headingFont();
    m_instruction = makeLabel(area, QStringLiteral("Label2"), kInstruction, QString(), instruction);

    LabelStyle transcript;
    transcript.font = sentenceFont();
    transcript.alignment = Qt::AlignHCenter | Qt::AlignTop;
    transcript.border = true;
    transcript.background = QColor(Qt::white);
    transcript.wordWrap = true;
    m_transcript = makeLabel(area, QStringLiteral("Label3"), kTranscript, QString(), transcript);
    m_transcript->setMargin(2); // keeps the sentences off the frame

    TextBoxStyle begin;
    begin.font = sentenceFont();
    // Right-aligned, so the text before the gap sits against the answer box.
    begin.alignment = Qt::AlignRight;
    begin.readOnly = true;
    m_beginBox = makeTextBox(area, QStringLiteral("Text2"), kBeginBox, begin);

    TextBoxStyle answer;
    answer.font = sentenceFont();
    answer.alignment = Qt::AlignHCenter;
    answer.textColour = kAnswerRed;
    m_answerBox = makeTextBox(area, QStringLiteral("Text1"), kAnswerBox, answer);
    // An answer is one line: Enter while Next is disabled must not slip a line break into it.
    m_answerBox->setAcceptsLineBreaks(false);
    input::attachHungarianKeys(m_answerBox);

    TextBoxStyle end;
    end.font = sentenceFont();
    end.readOnly = true;
    m_endBox = makeTextBox(area, QStringLiteral("Text3"), kEndBox, end);
    m_beginBox->setAccessibleName(QStringLiteral("Sentence before the gap"));
    m_endBox->setAccessibleName(QStringLiteral("Sentence after the gap"));
    // The transcript's text is its accessible name, so a screen reader reads what has been put in
    // and hears of each addition (Qt tells of a label's new text while no name is set by hand);
    // the description says what the box is.
    m_transcript->setAccessibleDescription(QStringLiteral("Sentences completed so far"));
    // The answer box reads out the sentence around its gap, so a screen reader user hears the
    // question on reaching the box.
    nameAnswerBox();
    // showSentence sets the begin box and then the end box, so the name is rebuilt twice. The
    // first call pairs the new beginning with the old end, and the second settles it.
    connect(m_beginBox, &QTextEdit::textChanged, this, &GapFillWindow::nameAnswerBox);
    connect(m_endBox, &QTextEdit::textChanged, this, &GapFillWindow::nameAnswerBox);

    m_next = makeCommandButton(QStringLiteral("Command2"), kNextButton, QStringLiteral("&Next"));
    // Enter presses Next, which checks the answer.
    setDefaultButton(m_next);

    LabelStyle plusLabel;
    plusLabel.font = shell::exerciseButtonFont();
    plusLabel.alignment = Qt::AlignHCenter | Qt::AlignTop;
    plusLabel.border = true;
    plusLabel.background = kPlusGreen;
    plusLabel.wordWrap = true;
    m_plusLabel = makeLabel(area, QStringLiteral("Label1"), kPlusLabel, kPlusText, plusLabel);
    m_plus = makeCommandButton(QStringLiteral("Plus"), kPlusButton, QStringLiteral("&Plus"));

    m_char = input::makeCharButton(area, QStringLiteral("Command9"), kCharButton);
    m_charHelp = input::makeCharHelpLine(area, kCharHelpLine);

    connect(m_start, &QPushButton::clicked, this, &GapFillWindow::start);
    connectClose(m_close);
    connect(m_solution, &QPushButton::clicked, this, &GapFillWindow::solution);
    connect(m_switch3, &QPushButton::clicked, this, [this] { switchToExercise(3); });
    connect(m_switch4, &QPushButton::clicked, this, [this] { switchToExercise(4); });
    connect(m_next, &QPushButton::clicked, this, &GapFillWindow::next);
    connect(m_plus, &QPushButton::clicked, this, &GapFillWindow::plus);
    connect(m_char, &QPushButton::clicked, this, [this] { input::toggleCharHelp(m_charHelp); });
}

// The mode left in shared state picks the title and the instruction. The lists are refilled on
// every load, so positions solved in an earlier opening are asked again, while GapFillValues keeps
// its counts.
void GapFillWindow::load()
{
    const bool exercise4 = exerciseOfMode(shell::shared().exerciseMode) == 4;
    m_windowTitle = exercise4 ? kTitle4 : kTitle3;
    loadFrame(m_windowTitle);
    fillLists();
    m_instruction->setText(exercise4 ? kLoadInstruction4 : kLoadInstruction3);
}

// Any other number leaves the exercise shown, and its disabled switch button, as they were.
void GapFillWindow::openedAs(int exercise)
{
    if (exercise == 3 || exercise == 4)
        markExerciseShown(exercise);
}

void GapFillWindow::markExerciseShown(int exercise)
{
    m_exerciseShown = exercise;
    m_switch3->setEnabled(exercise != 3);
    m_switch4->setEnabled(exercise != 4);
}

// Mode 0 is not in the mode table, so the next load shows Exercise 3's title and instruction, and
// asks 0 to 11, unless the opener sets a mode first.
void GapFillWindow::beforeClose()
{
    shell::shared().exerciseMode = 0;
}

// Only the begin list is ever emptied, as the mark of a solved position. The answer and end lists
// stay whole, so Solution and the transcript can still read them.
void GapFillWindow::fillLists()
{
    m_beginList = columnOf(sentences(), &Sentence::begin);
    m_answerList = columnOf(sentences(), &Sentence::answer);
    m_endList = columnOf(sentences(), &Sentence::end);
}

// m_windowTitle is also the caption of every message box, so it is kept in step with the title
// bar.
void GapFillWindow::setWindowTitleText(const QString &title)
{
    m_windowTitle = title;
    setWindowTitle(title);
}

bool GapFillWindow::drawFreshItem(int lo, int hi)
{
    // Only unsolved positions are drawn, and the draw gives up when none is left instead of
    // spinning: solved positions stay empty across a switch or answers given before Start.
    const auto drawn = platform::drawFresh(platform::draw(), lo, hi, [this](int k) {
        return !m_beginList.at(std::size_t(k)).isEmpty();
    });
    // On failure, currentItem keeps the last position drawn, and Solution still refers to it.
    if (!drawn)
        return false;
    m_values.currentItem = *drawn;
    return true;
}

// Pads the beginning with a trailing space and the end with a leading one, so position 0 shows "Én
// újságíró " and " ." around the box; nameAnswerBox trims the padding off again.
void GapFillWindow::showSentence()
{
    const auto k = std::size_t(m_values.currentItem);
    m_beginBox->setText(m_beginList.at(k) + u' ');
    m_endBox->setText(u' ' + m_endList.at(k));
}

void GapFillWindow::nameAnswerBox()
{
    const QString begin = m_beginBox->text().trimmed();
    const QString end = m_endBox->text().trimmed();
    if (begin.isEmpty() && end.isEmpty()) {
        m_answerBox->setAccessibleName(QStringLiteral("Answer: the missing word"));
        return;
    }
    // For position 19 this reads: Answer: the missing word in “Ön … az orvos?”.
    m_answerBox->setAccessibleName(QStringLiteral("Answer: the missing word in \u201c%1 \u2026 %2\u201d")
                                       .arg(begin, end));
}

// A switch calls this. It leaves the lists, askedCount and currentItem alone, so positions solved
// before the switch stay solved.
void GapFillWindow::resetExerciseView()
{
    m_transcript->clear();
    m_answerBox->setText(QString());
    m_beginBox->setText(QString());
    m_endBox->setText(QString());
    m_start->setText(kResetStartCaption);
    m_start->setEnabled(true);
    m_values.plusFlag = 0;
}

// switchToExercise then disables the switch button of the exercise shown, so this call must come
// first.
void GapFillWindow::enableSwitchButtons()
{
    m_switch3->setEnabled(true);
    m_switch4->setEnabled(true);
    m_solution->setEnabled(true);
}

// Joins the typed answer, as composedAnswer gives it, with the stored beginning and end. next
// calls this before it empties that beginning.
void GapFillWindow::appendTranscript()
{
    const auto k = std::size_t(m_values.currentItem);
    const QString answer = composedAnswer(m_answerBox->text());
    m_transcript->setText(m_transcript->text() + transcriptAddition(m_beginList.at(k), answer, m_endList.at(k)));
}

void GapFillWindow::showWrongAnswer()
{
    widgets::showMessage(m_windowTitle, shell::kWrongAnswerText, widgets::MessageIcon::Exclamation, true);
}

void GapFillWindow::switchToExercise(int exercise)
{
    resetExerciseView();
    enableSwitchButtons();
    markExerciseShown(exercise);
    m_instruction->setText(exercise == 3 ? kSwitchInstruction3 : kSwitchInstruction4);
    setWindowTitleText(exercise == 3 ? kTitle3 : kTitle4);
}

// Takes effect at the next Start, where modeOfRun then picks the Plus range, for example 24 to 39
// for Exercise 4; resetExerciseView sets the flag back to 0.
void GapFillWindow::plus()
{
    m_values.plusFlag = 1;
    m_plusLabel->hide();
}

void GapFillWindow::start()
{
    m_next->setEnabled(true);
    setDefaultButton(m_next);
    // After a switch the caption is "&Start&", and the switch's reset has already cleared the
    // transcript.
    if (m_start->text() == kRestartCaption) {
        m_values.askedCount = 0;
        m_transcript->clear();
    }
    const auto practise = practiceItem()->takeForRun();
    // A practice run takes the Plus range, which holds the normal one: the mistakes of both count.
    shell::shared().exerciseMode = modeOfRun(m_exerciseShown, practise || m_values.plusFlag == 1);
    run().start(practise ? progress::kPracticeMode : m_values.plusFlag == 1 ? 1 : 0);
    const PositionRange range = rangeOfMode(shell::shared().exerciseMode);
    // Positions in the range that are outside the practice set get an empty beginning.
    // drawFreshItem takes these as solved, so only practice positions are drawn.
    if (practise) {
        for (int k = range.lo; k <= range.hi; ++k) {
            if (!practise->contains(k))
                m_beginList.at(std::size_t(k)).clear();
        }
    }
    // The run ends at once when nothing fresh is left in the range, as when every position was
    // solved before Start or the practice set misses the range.
    if (!drawFreshItem(range.lo, range.hi)) {
        finishRun();
        return;
    }
    m_values.askedCount = 1;
    showSentence();
    platform::focusIfPossible(m_answerBox);
    // Start stays disabled until finishRun or a switch re-enables it, and Plus stays hidden until
    // finishRun shows it.
    m_start->setEnabled(false);
    m_plus->hide();
    m_plusLabel->hide();
}

void GapFillWindow::next()
{
    platform::guarded([this] {
        const auto k = std::size_t(m_values.currentItem);
        // A wrong answer leaves the sentence and the typed text in place for another try, and
        // askedCount does not move.
        if (!sameAnswer(m_answerBox->text(), m_answerList.at(k))) {
            run().answer(int(k), trimSpaces(m_answerBox->text()), events::Verdict::Wrong, {}, itemText(int(k)),
                         isSlipOfAny(m_answerBox->text(), {m_answerList.at(k)}));
            showWrongAnswer();
            return;
        }
        run().answer(int(k), trimSpaces(m_answerBox->text()), events::Verdict::Right, spokenSentenceAt(k),
                     itemText(int(k)));
        // The transcript step comes first because it reads the beginning that the next line
        // empties.
        appendTranscript();
        m_beginList.at(k).clear();
        m_answerBox->setText(QString());
        m_beginBox->setText(QString());
        m_endBox->setText(QString());

        const PositionRange range = rangeOfMode(shell::shared().exerciseMode);
        // The count check comes first, so no draw happens once the count is reached. With mode 3
        // (positions 0 to 11), the twelfth right answer makes askedCount 12, which is not below
        // 12, and ends the run. After a switch, positions already solved can make the draw fail
        // sooner.
        if (m_values.askedCount < range.count() && drawFreshItem(range.lo, range.hi)) {
            ++m_values.askedCount;
            showSentence();
            m_answerBox->setText(QString());
            platform::focusOrFail(m_answerBox);
        } else {
            finishRun();
        }
    });
}

void GapFillWindow::finishRun()
{
    // With Next disabled and no default button, Enter no longer answers once the run is over.
    clearDefaultButton();
    m_next->setEnabled(false);
    run().complete();
    widgets::showMessage(m_windowTitle, kAccomplished, widgets::MessageIcon::Stop, true);
    m_start->setEnabled(true);
    m_start->setText(kRestartCaption);
    m_beginBox->setText(QString());
    m_answerBox->setText(QString());
    m_endBox->setText(QString());
    m_plus->show();
    m_plusLabel->show();
    platform::focusIfPossible(m_start);
    // Refilling the lists makes every position fresh for a Restart.
    fillLists();
    m_values.askedCount = 0;
}

// Reports the sentence as shown without moving on, so the learner still types the answer. For a
// position with no verb, such as 2, the message is the prefix alone.
void GapFillWindow::solution()
{
    const auto k = std::size_t(m_values.currentItem);
    run().answer(int(k), {}, events::Verdict::Shown, spokenSentenceAt(k), itemText(int(k)));
    widgets::showMessage(m_windowTitle, kSolutionPrefix + m_answerList.at(k), widgets::MessageIcon::Information);
    platform::focusIfPossible(m_answerBox);
}

QString GapFillWindow::itemText(int k)
{
    // Read from the table so that solved positions keep their text; position 0 gives "Én újságíró
    // vagyok.".
    const Sentence &sentence = sentences().at(std::size_t(k));
    return transcriptAddition(sentence.begin, sentence.answer, sentence.end).trimmed();
}

void GapFillWindow::showHowTo()
{
    widgets::showMessage(m_windowTitle, kHowTo + shell::kLineBreak + shell::kLineBreak + input::kCharHelpSentence,
                          widgets::MessageIcon::Information);
    platform::focusIfPossible(m_answerBox);
}

events::ExerciseRun &GapFillWindow::run()
{
    // Set on every call, so reports after a switch go under the exercise now shown.
    m_run.setExercise(m_exerciseShown);
    return m_run;
}

QString GapFillWindow::spokenSentenceAt(std::size_t position)
{
    // From the table: the window's own list loses a sentence's beginning once it is solved.
    const Sentence &sentence = sentences().at(position);
    return spokenSentence(sentence.begin, sentence.answer, sentence.end);
}

} // namespace exercises::gap_fill
