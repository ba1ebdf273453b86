// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/review_grades.h"

namespace progress {

fsrs::Grade gradeFor(AnswerVerdict verdict, bool slip)
{
    if (verdict == AnswerVerdict::Shown)
        return fsrs::Grade::Again;
    if (slip)
        return fsrs::Grade::Hard;
    return verdict == AnswerVerdict::Right ? fsrs::Grade::Good : fsrs::Grade::Again;
}

} // namespace progress
