// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/register_windows.h"

namespace exercises {

void registerExerciseWindows(shell::WindowRegistry &registry)
{
    registerArticles(registry);
    registerPictureQuestions(registry);
    registerGapFill(registry);
    registerNounPictures(registry);
}

} // namespace exercises
