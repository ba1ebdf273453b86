// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's own windows: the About window and splash, the background and the lesson menu.
#pragma once

namespace shell {

class WindowRegistry;

void registerShellWindows(WindowRegistry &registry);

} // namespace shell
