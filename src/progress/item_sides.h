// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Progress window shows of an item the learner missed: what was asked and its answer.
// A list entry's sides come from the record; the lesson's items are read by a reader the lesson
// gives when the program is set up, its tables lying above this folder.
#pragma once

#include "progress/record.h"

#include <QString>

#include <functional>
#include <optional>

namespace progress {

// The direction a list entry is recorded with when its Hungarian side was asked for the other
// (the list's others ask the other side, or the definition, for the Hungarian).
inline constexpr int kAskedFromHungarian = 1;

struct ItemSides {
    QString asked;
    QString answer;
};

// A lesson item's sides by its exercise and position; nothing for a position it never asks.
using LessonItemSides = std::function<std::optional<ItemSides>(int exercise, int position)>;
void setLessonItemSides(LessonItemSides read);

// The sides of a missed item of the exercise or list: a lesson item without a reader (or one
// it does not know) answers with its text alone.
ItemSides sidesOf(int exercise, const MissedItem &item);

} // namespace progress
