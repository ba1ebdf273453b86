// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "events/exercise_events.h"

namespace events {

ExerciseEvents &exerciseEvents()
{
    static ExerciseEvents hub;
    return hub;
}

} // namespace events
