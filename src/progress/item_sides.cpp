// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/item_sides.h"

#include "progress/list_identity.h"

#include <utility>

namespace progress {

namespace {

LessonItemSides &lessonReader()
{
    static LessonItemSides read;
    return read;
}

} // namespace

void setLessonItemSides(LessonItemSides read)
{
    lessonReader() = std::move(read);
}

ItemSides sidesOf(int exercise, const MissedItem &item)
{
    if (isListExercise(exercise)) {
        // Older versions recorded the Hungarian side alone, as the answer to the other side.
        if (item.direction == kAskedFromHungarian)
            return {item.item, item.other};
        return {item.other, item.item};
    }
    if (lessonReader()) {
        if (std::optional<ItemSides> sides = lessonReader()(exercise, int(item.key)))
            return std::move(*sides);
    }
    return {QString(), item.item};
}

} // namespace progress
