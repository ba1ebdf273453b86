// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/articles/articles_window.h"

#include "exercises/answer_text.h"
#include "exercises/articles/article_rules.h"
#include "exercises/content_table.h"
#include "widgets/controls.h"
#include "platform/draw.h"
#include "widgets/fonts.h"
#include "platform/guarded.h"
#include "widgets/messages.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "progress/practice_item.h"
#include "shell/shared_state.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace exercises::articles {

using widgets::designFont;
using widgets::FontStyle;
using widgets::TwipsRect;

namespace {

// left, top, width, height in twips
constexpr TwipsRect kStartButton{0, 0, 1215, 495};
// The command buttons stand in a row 1200 twips apart. The answer box stands just left of the noun
// box on one row, so the article reads before its noun, with Next below them.
constexpr TwipsRect kCloseButton{1200, 0, 1215, 495};
constexpr TwipsRect kSolutionButton{2400, 0, 1215, 495};
constexpr TwipsRect kGoToLabel{4920, 120, 1935, 375};
constexpr TwipsRect kTaskLabel{120, 960, 5535, 375};
constexpr TwipsRect kFormsLabel{5400, 840, 1575, 495};
constexpr TwipsRect kTranscript{360, 1440, 8535, 2655};
constexpr TwipsRect kAnswerBox{2880, 4440, 975, 495};
constexpr TwipsRect kNounBox{3840, 4440, 2775, 495};
constexpr TwipsRect kNextButton{3960, 5040, 1215, 495};
constexpr widgets::TwipsSize kClientSize{9210, 5880};

const QColor kBackground(0xCE, 0xDD, 0xDD);

// This window's command buttons sit on the system window colour.
QPushButton *onWindowColour(QPushButton *button)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, widgets::systemWindowColour());
    button->setPalette(p);
    return button;
}

} // namespace

// values is owned by the registry's factory and outlives this window, so whatever load() writes
// survives closing.
ArticlesWindow::ArticlesWindow(ArticlesValues &values)
    : ExerciseForm(shell::kExercise1, kClientSize,
                   {QStringLiteral("On&Top"), QStringLiteral("mnuOntop"), QStringLiteral("mnuHowto"),
                    QStringLiteral("MnuAbout")}),
      m_values(values)
{
    widgets::setBackground(client(), kBackground);
    buildControls();
}

void ArticlesWindow::buildControls()
{
    QWidget *area = client();

    m_start = onWindowColour(makeCommandButton(QStringLiteral("Command1"), kStartButton, QStringLiteral("&Start")));
    QPushButton *close = onWindowColour(makeCommandButton(QStringLiteral("Command3"), kCloseButton, QStringLiteral("&Close")));
    QPushButton *solution =
        onWindowColour(makeCommandButton(QStringLiteral("Command8"), kSolutionButton, QStringLiteral("So&lution")));

    // "&1" is this window's own and stays disabled.
    const shell::JumpButtons jumps = buildJumpFrame(kGoToLabel, QStringLiteral("Command9"), {1});
    jumps.at(0)->setEnabled(false);

    widgets::LabelStyle taskStyle;
    taskStyle.font = designFont(QStringLiteral("Arial"), 12, FontStyle::Bold);
    widgets::makeLabel(area, QStringLiteral("Label2"), kTaskLabel,
                        QStringLiteral("1.  Put in the right form of the definite article:"), taskStyle);

    widgets::LabelStyle formsStyle;
    formsStyle.font = designFont(QStringLiteral("MS Sans Serif"), 13.5, FontStyle::Bold);
    formsStyle.alignment = Qt::AlignCenter;
    formsStyle.border = true;
    formsStyle.background = Qt::white;
    widgets::makeLabel(area, QStringLiteral("Label1"), kFormsLabel, QStringLiteral("a  /  az"), formsStyle);

    widgets::LabelStyle transcriptStyle;
    transcriptStyle.font = designFont(QStringLiteral("Times New Roman"), 12, FontStyle::Bold);
    transcriptStyle.border = true;
    transcriptStyle.background = Qt::white;
    transcriptStyle.wordWrap = true;
    m_transcript = widgets::makeLabel(area, QStringLiteral("Label3"), kTranscript, QString(), transcriptStyle);

    const QFont boxFont = designFont(QStringLiteral("MS Serif"), 13.5, FontStyle::Bold);
    // The answer box is centred; the noun box to its right is left-aligned, so the two read as one
    // phrase.
    m_answer = widgets::makeTextBox(area, QStringLiteral("Text2"), kAnswerBox, {boxFont, Qt::AlignHCenter});
    // An article is one line: Enter while "&Next" is disabled must not slip a line break into
    // the next answer, which would then never match.
    m_answer->setAcceptsLineBreaks(false);
    m_noun = widgets::makeTextBox(area, QStringLiteral("Text1"), kNounBox, {boxFont, Qt::AlignLeft, true});
    m_noun->setAccessibleName(QStringLiteral("Noun"));
    // The answer box says which noun its article goes before, so a screen reader user hears the
    // question on reaching the box.
    nameAnswerBox();
    // The noun changes with each item and is emptied between items, so the answer box's name
    // follows it.
    connect(m_noun, &QTextEdit::textChanged, this, &ArticlesWindow::nameAnswerBox);
    // The transcript's text is its accessible name, so a screen reader reads what has been put in
    // and hears of each addition (Qt tells of a label's new text while no name is set by hand);
    // the description says what the box is.
    m_transcript->setAccessibleDescription(QStringLiteral("Articles put in so far"));

    m_next = onWindowColour(makeCommandButton(QStringLiteral("Command2"), kNextButton, QStringLiteral("&Next")));
    // Enter in the answer box goes to Next, so typing and pressing Enter answers.
    setDefaultButton(m_next);

    connect(m_start, &QPushButton::clicked, this, &ArticlesWindow::start);
    connect(m_next, &QPushButton::clicked, this, &ArticlesWindow::next);
    connect(solution, &QPushButton::clicked, this, &ArticlesWindow::showSolution);
    connectClose(close);
}

void ArticlesWindow::load()
{
    m_values.windowTitle = QStringLiteral("  Pitrenka! --- 1. Lecke: 1.");
    loadFrame(m_values.windowTitle);
    // Both lists are taken afresh from the word table, so a reopened window forgets the nouns
    // emptied in an earlier run.
    m_values.articleList = columnOf(wordTable(), &ArticleWord::article);
    m_values.nounList = columnOf(wordTable(), &ArticleWord::noun);
    m_values.solvedCount = 0;
    m_values.currentItem = 0;
}

void ArticlesWindow::drawFreshItem()
{
    const auto &nouns = m_values.nounList;
    // Only positions whose noun is still non-empty, that is, not yet solved in this run, qualify.
    const std::optional<int> drawn = platform::drawFresh(
        platform::draw(), kFirstAsked, kLastAsked, [&nouns](int k) { return !nouns.at(std::size_t(k)).isEmpty(); });
    // When nothing is drawn, currentItem keeps its last value.
    if (drawn)
        m_values.currentItem = *drawn;
}

void ArticlesWindow::start()
{
    // After a completed run, next() leaves Next disabled and the button reading "Restart". Only
    // then are Next re-enabled and the old transcript cleared.
    if (m_start->text() == QLatin1String("Restart")) {
        m_next->setEnabled(true);
        m_transcript->clear();
    }
    if (const auto practise = practiceItem()->takeForRun()) {
        // The nouns not to practise count as solved from the start: the run ends with the last
        // one to practise, in the usual way.
        for (int k = kFirstAsked; k <= kLastAsked; ++k) {
            QString &noun = m_values.nounList.at(std::size_t(k));
            // A noun already empty is not counted twice, so solvedCount stays the number of
            // emptied nouns.
            if (!practise->contains(k) && !noun.isEmpty()) {
                noun.clear();
                ++m_values.solvedCount;
            }
        }
        m_run.start(progress::kPracticeMode);
    } else {
        m_run.start(0);
    }
    drawFreshItem();
    // The noun box shows the drawn noun; the learner types only its article.
    m_noun->setText(m_values.nounList.at(std::size_t(m_values.currentItem)));
    platform::focusIfPossible(m_answer);
    m_start->setEnabled(false);
}

void ArticlesWindow::next()
{
    platform::guarded([this] {
        const auto k = std::size_t(m_values.currentItem);
        const QString trimmed = trimSpaces(m_answer->text());
        // The key joins article and noun with no space between them.
        const QString key = m_values.articleList.at(k) + m_values.nounList.at(k);
        // The noun box's text takes the noun's place, so "az" typed before "autó" gives "azautó",
        // equal to the key. A space left inside the answer, as in "az ", would not match.
        if (!sameAnswer(trimmed + m_noun->text(), key)) {
            m_run.answer(int(k), trimmed, events::Verdict::Wrong, {}, itemText(int(k)),
                         isSlipOfAny(trimmed, {m_values.articleList.at(k)}));
            widgets::showMessage(m_values.windowTitle, shell::kWrongAnswerText,
                                  widgets::MessageIcon::Exclamation, true);
            m_answer->setText(QString());
            platform::focusOrFail(m_answer);
            return;
        }
        // spokenAnswer is called before the noun is cleared below; afterwards it would give
        // nothing.
        m_run.answer(int(k), trimmed, events::Verdict::Right,
                     spokenAnswer(m_values.articleList.at(k), m_values.nounList.at(k)), itemText(int(k)));
        // An emptied noun marks the item as solved: drawFreshItem skips it, and the run ends once
        // solvedCount reaches kAskedCount.
        m_values.nounList.at(k).clear();
        // The transcript grows by the article and noun followed by "; ", for example "az autó; ".
        m_transcript->setText(m_transcript->text() + trimmed + QLatin1Char(' ') + m_noun->text()
                              + QStringLiteral("; "));
        m_noun->setText(QString());
        m_answer->setText(QString());
        ++m_values.solvedCount;
        if (m_values.solvedCount < kAskedCount) {
            drawFreshItem();
            m_noun->setText(m_values.nounList.at(std::size_t(m_values.currentItem)));
            platform::focusOrFail(m_answer);
            return;
        }
        // The run is completed before the lists are reset, so its error count and time cover the
        // finished run.
        m_run.complete();
        widgets::showMessage(
            m_values.windowTitle,
            QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button."),
            widgets::MessageIcon::Stop);
        m_next->setEnabled(false);
        // Only the nouns and the count are reset; the articles are never changed during a run.
        m_values.nounList = columnOf(wordTable(), &ArticleWord::noun);
        m_values.solvedCount = 0;
        m_start->setEnabled(true);
        m_start->setText(QStringLiteral("Restart"));
        platform::focusOrFail(m_start);
    });
}

void ArticlesWindow::nameAnswerBox()
{
    const QString noun = m_noun->text();
    m_answer->setAccessibleName(noun.isEmpty() ? QStringLiteral("Answer: the article")
                                               : QStringLiteral("Answer: the article before ") + noun);
}

void ArticlesWindow::showSolution()
{
    const auto k = std::size_t(m_values.currentItem);
    // The solution counts as Shown, so a later right answer to this item is no longer a first try.
    m_run.answer(int(k), {}, events::Verdict::Shown,
                 spokenAnswer(m_values.articleList.at(k), m_values.nounList.at(k)), itemText(int(k)));
    widgets::showMessage(m_values.windowTitle,
                          QStringLiteral("The correct solution is: ") + m_values.articleList.at(k)
                              + QLatin1Char(' ') + m_values.nounList.at(k),
                          widgets::MessageIcon::Information);
    platform::focusIfPossible(m_answer);
}

QString ArticlesWindow::itemText(int k)
{
    // The text comes from the word table, not from the run's lists, so it stays whole after the
    // noun is cleared.
    const auto &word = wordTable().at(std::size_t(k));
    // For position 0 this gives "az autó".
    return word.article + QLatin1Char(' ') + word.noun;
}

void ArticlesWindow::showHowTo()
{
    widgets::showMessage(m_values.windowTitle,
                          QStringLiteral("Click the \"Start\" button and type your solution in the blank textbox. "
                                         "Then press the \"Enter\" key. Go on."),
                          widgets::MessageIcon::Information);
}

} // namespace exercises::articles
