// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the gap-fill window that outlive its closing: the load handler does not reset
// them, so a reopened window goes on from the sentence and the count it last had.
#pragma once

namespace exercises::gap_fill {

struct GapFillValues {
    int plusFlag = 0;    // 1 once "Plus" has been pressed; Start then runs the extended range
    int currentItem = 0; // the position being asked
    int askedCount = 0;  // positions drawn in the current run, the one on screen included
};

} // namespace exercises::gap_fill
