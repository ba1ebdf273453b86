// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/shell_windows.h"

#include "shell/about_window.h"
#include "shell/background_window.h"
#include "shell/menu_window.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

namespace shell {

// Each factory builds a fresh window per call; the registry calls it only when no open or prepared
// window of that name can be reused.
void registerShellWindows(WindowRegistry &registry)
{
    registry.add(kAbout, [] { return std::make_unique<AboutWindow>(); });
    registry.add(kBackground, [] { return std::make_unique<BackgroundWindow>(); });
    registry.add(kMenu, [] { return std::make_unique<MenuWindow>(); });
}

} // namespace shell
