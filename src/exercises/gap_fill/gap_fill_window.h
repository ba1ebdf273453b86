// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of Exercises 3 and 4 (p01d3): a sentence in three boxes around its gap, a
// transcript of the solved sentences, and a normal and a "Plus" run for each exercise.
#pragma once

#include "exercises/gap_fill/gap_fill_rules.h"
#include "exercises/gap_fill/gap_fill_values.h"
#include "exercises/gap_fill/sentences.h"
#include "shell/exercise_form.h"
#include "events/exercise_run.h"

#include <array>

class QLabel;
class QPushButton;

namespace widgets {
class TextBox;
}

namespace exercises::gap_fill {

class GapFillWindow final : public shell::ExerciseForm {
    Q_OBJECT
public:
    explicit GapFillWindow(GapFillValues &values);

    void load() override;
    // Exercise 3 or 4 as the opener asked: its switch button is disabled.
    void openedAs(int exercise) override;
    int exerciseShown() const override { return m_exerciseShown; }

    const GapFillValues &values() const { return m_values; }

protected:
    void beforeClose() override;
    void showHowTo() override;

private:
    void buildControls();

    void start();
    void next();
    void plus();
    void solution();
    void switchToExercise(int exercise);

    // The operations the handlers share.
    bool drawFreshItem(int lo, int hi);
    static QString itemText(int k);
    void showSentence();
    void nameAnswerBox();
    void resetExerciseView();
    void enableSwitchButtons();
    void appendTranscript();
    void showWrongAnswer();
    void finishRun();
    // The run as the event hub hears of it, for the exercise shown now.
    events::ExerciseRun &run();
    static QString spokenSentenceAt(std::size_t position);
    void fillLists();
    void setWindowTitleText(const QString &title);
    void markExerciseShown(int exercise);

    GapFillValues &m_values;
    QString m_windowTitle;
    // The exercise on screen, 3 or 4; its switch button is the disabled one. A window opened
    // without an exercise runs Exercise 3.
    int m_exerciseShown = 3;
    std::array<QString, kSentenceCount> m_beginList;
    std::array<QString, kSentenceCount> m_answerList;
    std::array<QString, kSentenceCount> m_endList;

    QPushButton *m_start = nullptr;      // Command1
    QPushButton *m_close = nullptr;      // Command3
    QPushButton *m_solution = nullptr;   // Command8
    QPushButton *m_switch3 = nullptr;    // Command6
    QPushButton *m_switch4 = nullptr;    // Command7
    QLabel *m_instruction = nullptr;     // Label2
    QLabel *m_transcript = nullptr;      // Label3
    widgets::TextBox *m_beginBox = nullptr;  // Text2
    widgets::TextBox *m_answerBox = nullptr; // Text1
    widgets::TextBox *m_endBox = nullptr;    // Text3
    QPushButton *m_next = nullptr;       // Command2
    QLabel *m_plusLabel = nullptr;       // Label1
    QPushButton *m_plus = nullptr;       // Plus
    QPushButton *m_char = nullptr;       // Command9
    QLabel *m_charHelp = nullptr;        // Label5
    events::ExerciseRun m_run{3};
};

} // namespace exercises::gap_fill
