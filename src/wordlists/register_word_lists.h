// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word lists' place in the program: the drill window in the window registry, the File menu
// and dropped or named files on the lesson menu.
#pragma once

namespace shell {
class WindowRegistry;
}

namespace wordlists {

void registerWordLists(shell::WindowRegistry &registry);

} // namespace wordlists
