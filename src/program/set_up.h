// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What every start of Pitrenka shares (the program, the tour, the test sessions, the bench): the
// application's name, look and icon, and every window it can open.
#pragma once

#include <QString>

namespace shell {
class WindowRegistry;
}

namespace program {

// Once the application object exists and before the first window is built. A start from the
// splash may leave the window icon to runFromSplash, which gives it once the splash is drawn.
enum class WindowIcon { Now, AfterSplash };
void setUpApplication(WindowIcon icon = WindowIcon::Now);

// The shell's windows (About, background, lesson menu), the exercise windows and the word lists'.
void registerAllWindows(shell::WindowRegistry &registry);

// A learner's start: every window registered, the progress record listening, the About window up
// as the splash, then the event loop until the program ends; returns the exit code. The program
// and the bench's probed copy of it both start here. fileToOpen: a word list opened once the
// lesson menu is up.
int runFromSplash(const QString &fileToOpen = {});

} // namespace program
