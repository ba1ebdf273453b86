// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/review_grades.h"

#include <set>
#include <utility>

namespace progress {

fsrs::Grade gradeFor(AnswerVerdict verdict, bool slip)
{
    if (verdict == AnswerVerdict::Shown)
        return fsrs::Grade::Again;
    if (slip)
        return fsrs::Grade::Hard;
    return verdict == AnswerVerdict::Right ? fsrs::Grade::Good : fsrs::Grade::Again;
}

std::vector<ItemReview> reviewsOfRun(const std::vector<JudgedAnswer> &answers)
{
    std::vector<ItemReview> reviews;
    std::set<std::pair<int, int>> reviewed;
    for (const JudgedAnswer &answer : answers) {
        if (reviewed.insert({answer.exercise, answer.position}).second)
            reviews.push_back({answer.exercise, answer.position, gradeFor(answer.verdict, answer.slip), answer.at});
    }
    return reviews;
}

} // namespace progress
