// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 1 (p01d1): the learner types "a" or "az" before each of 23 nouns; right answers go
// to the transcript and are not asked again in the run.
#pragma once

#include "exercises/articles/articles_values.h"
#include "shell/exercise_form.h"
#include "events/exercise_run.h"

class QLabel;
class QPushButton;

namespace widgets {
class TextBox;
}

namespace exercises::articles {

class ArticlesWindow final : public shell::ExerciseForm {
    Q_OBJECT
public:
    explicit ArticlesWindow(ArticlesValues &values);

    void load() override;

protected:
    void showHowTo() override;

private:
    void buildControls();

    void start();
    void next();
    void showSolution();
    void drawFreshItem();
    void nameAnswerBox();
    static QString itemText(int k);

    ArticlesValues &m_values;
    QPushButton *m_start = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_transcript = nullptr;
    widgets::TextBox *m_answer = nullptr;
    widgets::TextBox *m_noun = nullptr;
    events::ExerciseRun m_run{1};
};

} // namespace exercises::articles
