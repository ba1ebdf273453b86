// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program_pictures.h"

namespace shell {

using widgets::Drawing;
using widgets::Scene;

// Each scene is built once, on the first call, as a function-local static; every later call
// returns a reference to that same object, so callers may keep the reference for the whole run.
const Scene &programIconScene()
{
    static const Scene scene{QStringLiteral("A telephone"), {{QStringLiteral("260E"), {0, 0, 72, 72}}}};
    return scene;
}

const Scene &notebookScene()
{
    // Two pictures share this scene: the second box starts at 30, 26 against the first's 0, 4 and
    // is smaller, 44 against 60, so it sits lower and to the right, overlapping part of the first.
    static const Scene scene{QStringLiteral("A notebook with a pen"),
                             {{QStringLiteral("1F4D4"), {0, 4, 60, 60}},
                              {QStringLiteral("1F58A"), {30, 26, 44, 44}}}};
    return scene;
}

const Scene &notepadScene()
{
    static const Scene scene{QStringLiteral("A notepad"), {{QStringLiteral("1F5D2"), {0, 0, 72, 72}}}};
    return scene;
}

const std::array<Scene, 3> &logoFrames()
{
    // The three frames differ only in their picture key; description and box are the same in each,
    // so the description stays unchanged whichever frame is shown.
    static const std::array<Scene, 3> frames{
        Scene{QStringLiteral("Pitrenka logo"), {{QStringLiteral("own:logo-1"), {0, 0, 32, 32}}}, {32, 32}},
        Scene{QStringLiteral("Pitrenka logo"), {{QStringLiteral("own:logo-2"), {0, 0, 32, 32}}}, {32, 32}},
        Scene{QStringLiteral("Pitrenka logo"), {{QStringLiteral("own:logo-3"), {0, 0, 32, 32}}}, {32, 32}},
    };
    return frames;
}

} // namespace shell
