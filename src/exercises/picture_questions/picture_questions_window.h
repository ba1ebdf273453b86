// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 2 (p01d2): eight pictures, each with a yes/no question answered in a full sentence; a
// solved picture turns from a line drawing into colour and its answer box locks.
#pragma once

#include "exercises/picture_questions/picture_questions_values.h"
#include "shell/exercise_form.h"
#include "events/exercise_run.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace widgets {
class PictureBox;
class TextBox;
} // namespace widgets

namespace exercises::picture_questions {

class PictureQuestionsWindow final : public shell::ExerciseForm {
    Q_OBJECT
public:
    explicit PictureQuestionsWindow(PictureQuestionsValues &values);

    void load() override;

protected:
    void showHowTo() override;

private:
    void buildControls();

    void start();
    void pickPicture(int k);
    void next();
    void showSolution();
    void toggleCharHelp();

    void buildExpectedAnswers(int k);
    void capitaliseAnswer(widgets::TextBox *box);
    void showWrongAnswer();
    void completeRun();
    widgets::TextBox *currentBox() const;
    void focusCurrentBoxUnlessLocked();

    PictureQuestionsValues &m_values;
    QPushButton *m_start = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_char = nullptr;
    QLabel *m_charHelp = nullptr;
    std::array<widgets::PictureBox *, kPictureCount> m_images{};
    std::array<QCheckBox *, kPictureCount> m_checks{};
    std::array<QLabel *, kPictureCount> m_questions{};
    std::array<widgets::TextBox *, kPictureCount> m_answers{};
    events::ExerciseRun m_run{2};
};

} // namespace exercises::picture_questions
