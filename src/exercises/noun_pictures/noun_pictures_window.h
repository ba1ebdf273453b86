// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 5, the window lex1: twenty pictures to name in any order, a hint from each picture's
// corner box, all solutions at once, and a new run from Start.
#pragma once

#include "exercises/noun_pictures/noun_pictures_values.h"
#include "shell/exercise_form.h"
#include "events/exercise_run.h"

#include <array>
#include <optional>
#include <set>

class QCheckBox;
class QLabel;
class QPushButton;

namespace widgets {
class PictureBox;
class TextBox;
}

namespace exercises::noun_pictures {

class NounPicturesWindow final : public shell::ExerciseForm {
    Q_OBJECT
public:
    static constexpr int kCellCount = 24; // 4 rows of 6; the last four have no picture

    explicit NounPicturesWindow(NounPicturesValues &values);

    void load() override;

protected:
    void showHowTo() override;

private:
    void buildControls();

    void start();
    void check();
    void showAllSolutions();
    void showHint(int cell);
    void announceSolved(int k);
    void markPictures(const std::optional<std::set<qint64>> &practise);

    NounPicturesValues &m_values;

    std::array<widgets::PictureBox *, kCellCount> m_pictures{}; // Image1(k)
    std::array<QCheckBox *, kCellCount> m_hintBoxes{};           // Check1(k)
    std::array<widgets::TextBox *, kCellCount> m_names{};       // Text2(k)
    widgets::TextBox *m_answer = nullptr;                       // Text1
    QPushButton *m_start = nullptr;                              // Command1
    QPushButton *m_ok = nullptr;                                 // Command2
    QPushButton *m_solutions = nullptr;                          // Command3
    QPushButton *m_close = nullptr;                              // Command4
    QPushButton *m_char = nullptr;                               // Command11
    QLabel *m_hint = nullptr;                                    // Label1
    QLabel *m_charHelp = nullptr;                                // Label5
    events::ExerciseRun m_run{5};
};

} // namespace exercises::noun_pictures
