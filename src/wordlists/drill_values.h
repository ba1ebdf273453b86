// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the drill window that outlive closing: the list opened last, its number in the
// learner's record and the direction and lesson chosen for it.
#pragma once

#include "wordlists/drill_questions.h"
#include "wordlists/word_list.h"

#include <algorithm>
#include <memory>

namespace wordlists {

struct DrillValues {
    std::shared_ptr<const WordList> list;
    int exercise = 0; // the list's runs and answers go onto the event hub under this number
    Direction direction = Direction::ToHungarian;
    int lesson = -1;  // an index into the list's lessons, -1 for all

    // A list opened again keeps the direction and lesson chosen for it; another starts in its
    // first direction (towards the Hungarian where it has one), with all its lessons.
    void setList(std::shared_ptr<const WordList> opened, int exerciseNumber)
    {
        const bool same = list && exercise == exerciseNumber && lesson < int(opened->lessons.size());
        list = std::move(opened);
        exercise = exerciseNumber;
        const std::vector<Direction> directions = directionsOf(*list);
        if (same && std::find(directions.begin(), directions.end(), direction) != directions.end())
            return;
        direction = directions.empty() ? Direction::ToHungarian : directions.front();
        lesson = -1;
    }
};

} // namespace wordlists
