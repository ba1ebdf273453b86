// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The review run: every item due today, the most overdue first, each asked as its exercise or
// word list asks it, and every answer recorded under the item's own exercise so that it is reviewed.
#pragma once

#include "events/exercise_run.h"
#include "review/review_questions.h"
#include "shell/exercise_form.h"
#include "wordlists/asking_run.h"
#include "wordlists/question_form.h"
#include "wordlists/transcript.h"

#include <map>
#include <optional>

class QLabel;
class QPushButton;

namespace widgets {
class TextBox;
}

namespace review {

inline const QString kReviewWindow = QStringLiteral("ismetles");

class ReviewWindow final : public shell::ExerciseForm {
    Q_OBJECT
public:
    ReviewWindow();

    void load() override;
    // The question asked now, null once the run is over (or while the items are still read).
    const ReviewQuestion *asked() const;
    // While the word lists of the items due are read, away from the window.
    bool isReading() const { return m_reading; }

    // Asked of the learner once the review has answers, as the drill asks.
    bool mayEndRun(const QString &change, const QString &question) override;

protected:
    void showHowTo() override;

private:
    void buildControls();
    void begin(ReviewSet set);
    void ask();
    void next();
    void showSolution();
    void advance(wordlists::AskingRun::Step step);
    void finish();
    void showPicture(const ReviewQuestion &question);
    void showCount();
    events::ExerciseRun &runOf(int exercise);

    ReviewSet m_set;
    bool m_reading = false;
    // The items in the order given; one shown is done, and an empty answer is no answer.
    wordlists::AskingRun m_run{{wordlists::AskingOrder::AsGiven, false}};
    std::map<int, events::ExerciseRun> m_runs; // one per exercise or list met, begun with its first item

    wordlists::QuestionControls m_form; // its note says where the item comes from
    QLabel *m_task = nullptr;     // Label3: what to type for the item asked
    std::optional<wordlists::Transcript> m_transcript; // Label6
    QLabel *m_solution = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_solutionButton = nullptr;
    QPushButton *m_char = nullptr;
    QLabel *m_charHelp = nullptr;
};

} // namespace review
