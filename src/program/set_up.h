// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What every start of Pitrenka shares (the program, the tour, the test sessions, the bench): the
// application's name, look and icon, and every window it can open.
#pragma once

namespace shell {
class WindowRegistry;
}

namespace program {

// Once the application object exists and before the first window is built.
void setUpApplication();

// The shell's windows (About, background, lesson menu) and the exercise windows.
void registerAllWindows(shell::WindowRegistry &registry);

} // namespace program
