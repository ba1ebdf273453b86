// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns what the learner typed into reviews of the memory model: a grade from each verdict, and one
// review per item and run, from the item's first judged answer in that run.
#pragma once

#include "progress/fsrs.h"
#include "progress/record.h"

#include <vector>

namespace progress {

// Right is Good; right but for accents or case (a slip) is Hard; wrong or a solution shown is Again.
fsrs::Grade gradeFor(AnswerVerdict verdict, bool slip);

struct JudgedAnswer {
    int exercise = 0;
    int position = 0;
    AnswerVerdict verdict = AnswerVerdict::Wrong;
    bool slip = false;
    fsrs::Instant at = 0;
};

struct ItemReview {
    int exercise = 0;
    int position = 0;
    fsrs::Grade grade = fsrs::Grade::Again;
    fsrs::Instant at = 0;
    bool operator==(const ItemReview &) const = default;
};

// The reviews one run makes, in the order of the items' first answers; the answers come in the
// order they were given, and later answers to an item already reviewed in the run change nothing.
std::vector<ItemReview> reviewsOfRun(const std::vector<JudgedAnswer> &answers);

} // namespace progress
