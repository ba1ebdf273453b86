// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/register_windows.h"

#include "exercises/noun_pictures/noun_pictures_window.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <memory>

namespace exercises {

void registerNounPictures(shell::WindowRegistry &registry)
{
    // The values are made once, when the exercise is registered, and shared by every window the
    // factory builds, so the title, nouns and counts carry over from one opening to the next.
    registry.add(shell::kExercise5, [values = std::make_shared<noun_pictures::NounPicturesValues>()] {
        return std::make_unique<noun_pictures::NounPicturesWindow>(*values);
    });
}

std::vector<NamedScene> nounPictureScenes()
{
    std::vector<NamedScene> scenes;
    const auto &table = noun_pictures::nounPictures();
    // Names count from 0, so the first picture is "lex1 picture 0".
    for (int k = 0; k < noun_pictures::kNounCount; ++k)
        scenes.push_back({QStringLiteral("lex1 picture %1").arg(k), &table.at(std::size_t(k)).scene});
    return scenes;
}

} // namespace exercises
