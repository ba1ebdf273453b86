// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of the drill window that outlive closing: the list opened last, its number in the
// learner's record and the direction and lesson chosen for it.
#pragma once

#include "wordlists/drill_questions.h"
#include "listfiles/word_list.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace wordlists {

struct DrillValues {
    std::shared_ptr<const listfiles::WordList> list;
    int exercise = 0; // the list's runs and answers go onto the event hub under this number
    Direction direction = Direction::ToHungarian;
    int lesson = -1;  // an index into the list's lessons, -1 for all
    // The questions made while the list was read, for the direction and lesson it opens with: the
    // window's first run takes them rather than make them again.
    std::optional<QuestionSet> prepared;

    // A list opened again keeps the direction and lesson chosen for it; another starts with all
    // its lessons, in the direction remembered for it when it still has that one, else in its
    // first (towards the Hungarian where it has one).
    void setList(std::shared_ptr<const listfiles::WordList> opened, int exerciseNumber,
                 std::optional<Direction> remembered = std::nullopt)
    {
        const bool same = list && exercise == exerciseNumber && lesson < int(opened->lessons.size());
        list = std::move(opened);
        exercise = exerciseNumber;
        prepared.reset();
        const std::vector<Direction> directions = directionsOf(*list);
        const auto offered = [&directions](Direction d) {
            return std::find(directions.begin(), directions.end(), d) != directions.end();
        };
        const bool keep = same && offered(direction);
        if (!keep)
            lesson = -1;
        if (remembered && offered(*remembered))
            direction = *remembered;
        else if (!keep)
            direction = directions.empty() ? Direction::ToHungarian : directions.front();
    }

    // The questions of the direction and lesson chosen now: the prepared ones when they are those.
    QuestionSet takeQuestions()
    {
        std::optional<QuestionSet> ready = std::exchange(prepared, std::nullopt);
        if (ready && ready->direction == direction && lesson < 0)
            return std::move(*ready);
        return makeQuestions(*list, direction, lesson);
    }
};

} // namespace wordlists
