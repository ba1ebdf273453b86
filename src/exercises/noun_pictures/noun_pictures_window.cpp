// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/noun_pictures/noun_pictures_window.h"

#include "exercises/answer_text.h"
#include "exercises/content_table.h"
#include "speech/spoken_text.h"
#include "input/char_help.h"
#include "input/hungarian_keys.h"
#include "widgets/controls.h"
#include "platform/guarded.h"
#include "widgets/messages.h"
#include "widgets/picture_box.h"
#include "widgets/pointer.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "progress/practice_item.h"
#include "shell/shared_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace exercises::noun_pictures {

using widgets::designFont;
using platform::focusIfPossible;
using platform::focusOrFail;
using widgets::FontStyle;
using platform::guarded;
using widgets::indexedName;
using widgets::LabelStyle;
using widgets::makeCheckBox;
using widgets::makeLabel;
using widgets::makePicture;
using widgets::makeTextBox;
using widgets::MessageIcon;
using widgets::PictureBox;
using widgets::PictureVariant;
using widgets::Pointer;
using widgets::setBackground;
using widgets::showMessage;
using widgets::systemWindowColour;
using widgets::systemWindowTextColour;
using widgets::TextBox;
using widgets::TextBoxStyle;
using widgets::TwipsRect;
using widgets::TwipsSize;

namespace {

// left, top, width, height in twips
constexpr TwipsRect kGrid{120, 120, 9255, 5655};            // Picture1
constexpr int kCellWidth = 1560;                              // a cell's step to the right
constexpr int kCellHeight = 1440;                             // and down
constexpr int kColumns = 6;
constexpr TwipsRect kCellPicture{0, 0, 1455, 1095};           // Image1(k), within its cell
constexpr TwipsRect kCellHintBox{0, 0, 255, 255};             // Check1(k)
constexpr TwipsRect kCellName{0, 1080, 1455, 285};            // Text2(k)
constexpr TwipsRect kAnswerBox{120, 5880, 2295, 420};         // Text1
constexpr TwipsRect kStartButton{2880, 5880, 1215, 495};      // Command1
constexpr TwipsRect kOkButton{4080, 5880, 975, 495};          // Command2
constexpr TwipsRect kSolutionsButton{5040, 5880, 1815, 495};  // Command3
constexpr TwipsRect kCloseButton{7920, 5880, 1455, 495};      // Command4
constexpr TwipsRect kHintLabel{360, 6360, 1815, 375};         // Label1
constexpr TwipsRect kCharButton{0, 6720, 1215, 375};          // Command11
constexpr TwipsRect kCharHelpLine{1200, 6720, 8295, 375};     // Label5
constexpr TwipsSize kClientSize{9510, 7110};

const QColor kBackground(0xC0, 0xC0, 0xC0);
// The name boxes of the pictures a practice run asks for.
const QColor kPractiseMark(0xFF, 0xE0, 0x8A);

constexpr TwipsRect inCell(TwipsRect part, int cell)
{
    return {part.left + kCellWidth * (cell % kColumns), part.top + kCellHeight * (cell / kColumns),
            part.width, part.height};
}

} // namespace

NounPicturesWindow::NounPicturesWindow(NounPicturesValues &values)
    : shell::ExerciseForm(shell::kExercise5, kClientSize,
                          {QStringLiteral("&OnTop"), QStringLiteral("mnuOnTop"), QStringLiteral("mnuHow"),
                           QStringLiteral("mnuAbout")}),
      m_values(values)
{
    setBackground(client(), kBackground);
    buildControls();
}

void NounPicturesWindow::buildControls()
{
    QFrame *grid = makeFrame(client(), QStringLiteral("Picture1"), kGrid, systemWindowColour());
    for (int k = 0; k < kCellCount; ++k) {
        PictureBox *picture =
            makePicture(grid, indexedName(QStringLiteral("Image1"), k), inCell(kCellPicture, k), true);
        QCheckBox *hintBox = makeCheckBox(grid, indexedName(QStringLiteral("Check1"), k), inCell(kCellHintBox, k));
        TextBoxStyle nameStyle;
        nameStyle.font = designFont(QStringLiteral("MS Sans Serif"), 8.25, FontStyle::Bold);
        nameStyle.alignment = Qt::AlignHCenter;
        nameStyle.readOnly = true;
        TextBox *name = makeTextBox(grid, indexedName(QStringLiteral("Text2"), k), inCell(kCellName, k), nameStyle);
        hintBox->setAccessibleName(QStringLiteral("Ask for the word of picture %1").arg(k + 1));
        name->setAccessibleName(QStringLiteral("Name of picture %1").arg(k + 1));
        connect(hintBox, &QCheckBox::clicked, this, [this, k] { showHint(k); });
        // A click on a named picture says its name again.
        picture->setClickable(true);
        connect(picture, &widgets::PictureBox::clicked, this, [this, k, name] {
            if (k < kNounCount)
                m_run.pick(k, speech::spokenText(name->text()));
        });
        m_pictures.at(std::size_t(k)) = picture;
        m_hintBoxes.at(std::size_t(k)) = hintBox;
        m_names.at(std::size_t(k)) = name;
    }

    TextBoxStyle answerStyle;
    answerStyle.font = designFont(QStringLiteral("MS Serif"), 12, FontStyle::Bold);
    answerStyle.alignment = Qt::AlignHCenter;
    m_answer = makeTextBox(client(), QStringLiteral("Text1"), kAnswerBox, answerStyle);
    // The answer is one word: Enter belongs to "O&K", and while that is hidden it does nothing.
    m_answer->setAcceptsLineBreaks(false);
    input::attachHungarianKeys(m_answer);
    m_answer->setAccessibleName(QStringLiteral("Answer: the noun of a picture"));
    m_answer->hide();

    m_start = makeCommandButton(QStringLiteral("Command1"), kStartButton, QStringLiteral("S&tart"));
    m_ok = makeCommandButton(QStringLiteral("Command2"), kOkButton, QStringLiteral("O&K"));
    m_ok->hide();
    m_solutions = makeCommandButton(QStringLiteral("Command3"), kSolutionsButton, QStringLiteral("&Solutions (All)"));
    m_solutions->hide();
    m_close = makeCommandButton(QStringLiteral("Command4"), kCloseButton, QStringLiteral("C&lose"));

    LabelStyle hintStyle;
    hintStyle.font = shell::exerciseButtonFont();
    hintStyle.alignment = Qt::AlignCenter;
    hintStyle.border = true;
    hintStyle.background = systemWindowColour();
    hintStyle.textColour = systemWindowTextColour();
    m_hint = makeLabel(client(), QStringLiteral("Label1"), kHintLabel, QString(), hintStyle);
    m_hint->hide();

    m_char = input::makeCharButton(client(), QStringLiteral("Command11"), kCharButton);
    m_char->hide();
    m_charHelp = input::makeCharHelpLine(client(), kCharHelpLine);

    connect(m_start, &QPushButton::clicked, this, [this] { guarded([this] { start(); }); });
    connect(m_ok, &QPushButton::clicked, this, [this] { guarded([this] { check(); }); });
    connect(m_solutions, &QPushButton::clicked, this, [this] { guarded([this] { showAllSolutions(); }); });
    connectClose(m_close);
    connect(m_char, &QPushButton::clicked, this, [this] { input::toggleCharHelp(m_charHelp); });
    connect(m_answer, &QTextEdit::textChanged, this, [this] { m_hint->hide(); });
}

void NounPicturesWindow::load()
{
    m_values.windowTitle = QStringLiteral("    Pitrenka! --- 1. Lecke: 5.");
    loadFrame(m_values.windowTitle);
    m_values.nounTable = columnOf(nounPictures(), &NounPicture::noun);
}

void NounPicturesWindow::start()
{
    setPointer(this, Pointer::Hourglass);
    m_char->show();
    m_values.currentItem = 0;
    m_values.solvedCount = 0;
    m_answer->setAccessibleDescription(QString());
    for (int k = 0; k < kNounCount; ++k) {
        m_pictures.at(std::size_t(k))->setPicture(&nounPictures().at(std::size_t(k)).scene, PictureVariant::Grey);
        m_names.at(std::size_t(k))->setText(QString());
        m_hintBoxes.at(std::size_t(k))->setChecked(false); // unticking is no click: it asks for no hint
    }
    for (int k = kNounCount; k < kCellCount; ++k) {
        m_hintBoxes.at(std::size_t(k))->hide();
        m_names.at(std::size_t(k))->hide();
        m_pictures.at(std::size_t(k))->hide();
    }
    m_start->hide();
    m_ok->show();
    setDefaultButton(m_ok);
    m_solutions->show();
    m_answer->show();
    markPictures(practiceItem()->takeForRun());
    setPointer(this, Pointer::Default);
    focusOrFail(m_answer);
}

void NounPicturesWindow::markPictures(const std::optional<std::set<qint64>> &practise)
{
    // The grid stays as it is in a practice run: the name boxes of the pictures to practise are
    // marked, and every picture is still to be named.
    for (int k = 0; k < kNounCount; ++k) {
        const bool toPractise = practise && practise->contains(k);
        TextBox *name = m_names.at(std::size_t(k));
        name->setBackgroundColour(toPractise ? kPractiseMark : QColor(Qt::white));
        name->setAccessibleDescription(toPractise ? QStringLiteral("to practise") : QString());
    }
    m_run.start(practise ? progress::kPracticeMode : 0);
}

void NounPicturesWindow::check()
{
    m_values.currentItem = 0;
    m_values.foundFlag = 0;
    // Typed or pasted letters may arrive decomposed (a + combining acute); the table is composed.
    const QString answer = composedAnswer(m_answer->text());
    while (m_values.currentItem < kNounCount) {
        const auto k = std::size_t(m_values.currentItem);
        const QString &noun = m_values.nounTable.at(k);
        if (noun != answer) {
            ++m_values.currentItem;
            continue;
        }
        // A picture already named is not named twice: the answer counts as wrong.
        if (m_names.at(k)->text().isEmpty()) {
            m_names.at(k)->setText(noun);
            m_pictures.at(k)->setPicture(&nounPictures().at(k).scene, PictureVariant::Colour);
            ++m_values.solvedCount;
            announceSolved(int(k));
            m_values.foundFlag = 1;
            m_run.answer(int(k), answer, events::Verdict::Right, speech::spokenText(noun), noun);
        }
        break;
    }
    if (m_values.foundFlag == 0) {
        // A word naming a picture named before, or none, is a mistake about no picture still to name;
        // one that names a picture still to name but for its accents or case was nearly known.
        QStringList toName;
        for (int k = 0; k < kNounCount; ++k)
            toName.append(m_names.at(std::size_t(k))->text().isEmpty() ? m_values.nounTable.at(std::size_t(k)) : QString());
        const auto slipped = int(slipOf(answer, toName));
        if (slipped >= 0)
            m_run.answer(slipped, answer, events::Verdict::Wrong, {}, toName.at(slipped), true);
        else
            m_run.answer(events::ExerciseRun::kNoItem, answer, events::Verdict::Wrong);
        showMessage(m_values.windowTitle, shell::kWrongAnswerText, MessageIcon::Exclamation);
    } else {
        m_answer->setText(QString());
    }
    focusOrFail(m_answer);
    if (m_values.solvedCount == kNounCount) {
        m_run.complete();
        showMessage(QStringLiteral("Words --- Exercise"),
                    QStringLiteral("Congratulations! You have accomplished the exercise. If you want to "
                                   "restart it, click the \"Restart\" button."),
                    MessageIcon::None);
        m_start->setText(QStringLiteral("Res&tart"));
        m_start->show();
        clearDefaultButton();
        m_ok->hide();
        m_solutions->hide();
        m_answer->hide();
    }
}

// A screen reader hears which picture the word named and how far the run has come: the picture's
// name and the answer box's description change, and Qt tells the reader of both.
void NounPicturesWindow::announceSolved(int k)
{
    PictureBox *picture = m_pictures.at(std::size_t(k));
    picture->setAccessibleName(
        QStringLiteral("%1: %2, named").arg(picture->accessibleName(), m_values.nounTable.at(std::size_t(k))));
    m_answer->setAccessibleDescription(
        QStringLiteral("%1 of %2 pictures named").arg(m_values.solvedCount).arg(kNounCount));
}

void NounPicturesWindow::showAllSolutions()
{
    for (int k = 0; k < kNounCount; ++k) {
        TextBox *name = m_names.at(std::size_t(k));
        const QString &noun = m_values.nounTable.at(std::size_t(k));
        if (m_run.isRunning() && name->text().isEmpty())
            m_run.answer(k, {}, events::Verdict::Shown, {}, noun);
        name->setText(noun);
    }
    m_answer->setText(QString());
    m_start->setText(QStringLiteral("&Restart"));
    m_start->show();
    m_ok->hide();
    m_solutions->hide();
    showMessage(QStringLiteral("Solutions (All)"),
                QStringLiteral("If you want to restart the exercise, click the \"Restart\" button."),
                MessageIcon::Exclamation);
    focusOrFail(m_start);
}

void NounPicturesWindow::showHint(int cell)
{
    m_hint->show();
    // The four spare cells have no noun: the hint keeps its text and the focus stays.
    if (cell >= kNounCount)
        return;
    const QString &noun = m_values.nounTable.at(std::size_t(cell));
    m_hint->setText(noun);
    if (m_run.isRunning() && m_names.at(std::size_t(cell))->text().isEmpty())
        m_run.answer(cell, {}, events::Verdict::Shown, {}, noun);
    // Before Start (and after a completed run) the answer box is hidden: the focus stays where it is.
    focusIfPossible(m_answer);
}

void NounPicturesWindow::showHowTo()
{
    showMessage(m_values.windowTitle,
                QStringLiteral("Click the \"Start\" button. Then choose a picture and put the noun it refers to "
                               "in the blank square at the bottom. Press \"Enter\". Go on.")
                    + shell::kLineBreak + shell::kLineBreak
                    + QStringLiteral("If you want to get the right word, click the box in the upper left hand "
                                     "corner of the picture in question.")
                    + shell::kLineBreak + shell::kLineBreak + input::kCharHelpSentence,
                MessageIcon::Information);
    focusIfPossible(m_answer);
}

} // namespace exercises::noun_pictures
