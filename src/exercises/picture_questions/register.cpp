// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/register_windows.h"

#include "exercises/picture_questions/picture_questions_window.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <memory>

namespace exercises {

void registerPictureQuestions(shell::WindowRegistry &registry)
{
    // The values object is made once, when this is registered, and is owned by the factory's
    // shared pointer. Each window the factory builds binds to that same object.
    registry.add(shell::kExercise2, [values = std::make_shared<picture_questions::PictureQuestionsValues>()] {
        return std::make_unique<picture_questions::PictureQuestionsWindow>(*values);
    });
}

std::vector<NamedScene> pictureQuestionScenes()
{
    std::vector<NamedScene> scenes;
    const auto &table = picture_questions::pictureTable();
    for (int k = 0; k < picture_questions::kPictureCount; ++k)
        scenes.push_back({QStringLiteral("p01d2 picture %1").arg(k), &table.at(std::size_t(k)).scene});
    return scenes;
}

} // namespace exercises
