// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/register_windows.h"

#include "exercises/lesson_items.h"
#include "progress/item_sides.h"

namespace exercises {

void registerExerciseWindows(shell::WindowRegistry &registry)
{
    // The Progress window's callback turns an exercise and position into the item's asked text and
    // its solution. There is no entry when the lesson has no such item, and an empty solution
    // shows as "(no word)".
    progress::setLessonItemSides([](int exercise, int position) -> std::optional<progress::ItemSides> {
        const std::optional<LessonItem> item = lessonItem(exercise, position);
        if (!item)
            return std::nullopt;
        return progress::ItemSides{item->asked, item->solution.isEmpty() ? QStringLiteral("(no word)") : item->solution};
    });
    // Each window unit adds its own windows to the registry.
    registerArticles(registry);
    registerPictureQuestions(registry);
    registerGapFill(registry);
    registerNounPictures(registry);
}

} // namespace exercises
