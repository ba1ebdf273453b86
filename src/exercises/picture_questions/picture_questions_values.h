// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the Exercise 2 window that outlive closing; load resets solvedCount and
// currentItem only, so the lists and answers keep what they held when the window last closed.
#pragma once

#include "exercises/picture_questions/answer_rules.h"
#include "exercises/picture_questions/picture_table.h"

#include <QString>

#include <array>

namespace exercises::picture_questions {

struct PictureQuestionsValues {
    QString windowTitle;
    // Filled by Start from the picture table; empty until the first Start.
    std::array<QString, kPictureCount> questionList;
    std::array<QString, kPictureCount> subjectList;
    std::array<QString, kPictureCount> pronounList;
    std::array<QString, kPictureCount> predicateList;
    int currentItem = 0;
    int solvedCount = 0;
    // yesNoPrefix, negation and the four accepted answers, built for the picture last picked or
    // checked; empty until then.
    ExpectedAnswers answers;
};

} // namespace exercises::picture_questions
