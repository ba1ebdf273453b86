// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/all_scenes.h"

#include "shell/program_pictures.h"

namespace program {

std::vector<exercises::NamedScene> allScenes()
{
    // The three fixed shell pictures come first, then the logo frames, then every scene of the two
    // exercise units, in that order.
    std::vector<exercises::NamedScene> scenes{
        {QStringLiteral("program icon"), &shell::programIconScene()},
        {QStringLiteral("menu notebook"), &shell::notebookScene()},
        {QStringLiteral("about notepad"), &shell::notepadScene()},
    };
    for (std::size_t k = 0; k < shell::logoFrames().size(); ++k)
        scenes.push_back({QStringLiteral("logo frame %1").arg(k + 1), &shell::logoFrames()[k]});
    for (auto unit : {exercises::pictureQuestionScenes, exercises::nounPictureScenes}) {
        const auto more = unit();
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    return scenes;
}

} // namespace program
