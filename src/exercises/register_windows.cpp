// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/register_windows.h"

#include "shell/program_pictures.h"
#include "shell/shell_windows.h"

namespace exercises {

void registerWindows(shell::WindowRegistry &registry)
{
    shell::registerShellWindows(registry);
    registerArticles(registry);
    registerPictureQuestions(registry);
    registerGapFill(registry);
    registerNounPictures(registry);
}

std::vector<NamedScene> allScenes()
{
    std::vector<NamedScene> scenes{
        {QStringLiteral("program icon"), &shell::programIconScene()},
        {QStringLiteral("menu notebook"), &shell::notebookScene()},
        {QStringLiteral("about notepad"), &shell::notepadScene()},
    };
    for (std::size_t k = 0; k < shell::logoFrames().size(); ++k)
        scenes.push_back({QStringLiteral("logo frame %1").arg(k + 1), &shell::logoFrames()[k]});
    for (auto unit : {pictureQuestionScenes, nounPictureScenes}) {
        const auto more = unit();
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    return scenes;
}

} // namespace exercises
