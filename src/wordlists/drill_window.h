// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window: a word list's questions one at a time, typed answers judged with the lesson's
// rules, a count and a transcript of what is done, and the Options of the exercise windows with
// the direction and the lesson besides.
#pragma once

#include "events/exercise_run.h"
#include "shell/exercise_form.h"
#include "wordlists/question_form.h"
#include "widgets/messages.h"
#include "wordlists/drill_questions.h"
#include "wordlists/asking_run.h"
#include "wordlists/drill_values.h"
#include "wordlists/transcript.h"

#include <QStringList>

#include <optional>
#include <set>

class QActionGroup;
class QLabel;
class QPushButton;

namespace widgets {
class TextBox;
}

namespace wordlists {

inline const QString kDrillWindow = QStringLiteral("szolista");

class DrillWindow final : public shell::ExerciseForm {
    Q_OBJECT
public:
    explicit DrillWindow(DrillValues &values);

    void load() override;
    int exerciseShown() const override { return m_values.exercise; }
    // The question asked now, null between runs.
    const Question *asked() const;

    // Asked of the learner (naming the change and the run's count) once the run has answers; yes
    // before the first answer and after the last.
    bool mayEndRun(const QString &change, const QString &question) override;

protected:
    void showHowTo() override;

private:
    void buildControls();
    void buildListItems();

    void start();
    void next();
    void showSolution();
    void ask();
    void finish();
    void chooseDirection(Direction direction);
    void chooseLesson(int lesson);
    // Asks first when a change would end a run the learner is in the middle of; change names it
    // ("Changing the direction"), question asks it.
    // The Options menu's ticks as the values have them.
    void showChoices();
    void showPicture(const QString &path);
    void showCount();
    // Shown at once while the window is up; before, kept for the first message over it.
    void tell(const QString &text, widgets::MessageIcon icon);

    DrillValues &m_values;
    QuestionSet m_set;
    // The question asked now, made when it is first wanted.
    mutable Question m_asked;
    mutable int m_askedPosition = -1;
    AskingRun m_round;
    events::ExerciseRun m_run;
    std::set<QString> m_notesTold;
    QStringList m_notes; // to tell once the window is up
    QActionGroup *m_directionItems = nullptr; // each item's data is its Direction
    QActionGroup *m_lessonItems = nullptr;    // each item's data is its lesson, -1 for all

    QuestionControls m_form; // Label4, Image1, Label1, Label2 (the comment), Text1
    std::optional<Transcript> m_transcript; // Label6
    QLabel *m_solution = nullptr;   // Label7
    QPushButton *m_start = nullptr;    // Command1
    QPushButton *m_next = nullptr;     // Command2
    QPushButton *m_solutionButton = nullptr; // Command3
    QPushButton *m_char = nullptr;     // Command11
    QLabel *m_charHelp = nullptr;      // Label5
};

} // namespace wordlists
