// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/set_up.h"

#include "exercises/register_windows.h"
#include "widgets/scene.h"
#include "widgets/style.h"
#include "shell/program_pictures.h"
#include "progress/progress_recorder.h"
#include "shell/shell_windows.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QIcon>

namespace program {

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Pitrenka"));
    widgets::installAppearance();
    QApplication::setWindowIcon(widgets::sceneIcon(shell::programIconScene()));
}

void registerAllWindows(shell::WindowRegistry &registry)
{
    shell::registerShellWindows(registry);
    exercises::registerExerciseWindows(registry);
}

int runFromSplash()
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    registerAllWindows(registry);
    progress::startRecordingProgress();
    if (!registry.open(shell::kAbout))
        return 1;
    return QApplication::exec();
}

} // namespace program
