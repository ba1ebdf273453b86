// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns what the learner typed into a review grade of the memory model.
#pragma once

#include "progress/fsrs.h"
#include "progress/record.h"

namespace progress {

// Right is Good; right but for accents or case (a slip) is Hard; wrong or a solution shown is Again.
fsrs::Grade gradeFor(AnswerVerdict verdict, bool slip);

} // namespace progress
