// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/register_word_lists.h"

#include "shell/menu_hooks.h"
#include "shell/window_registry.h"
#include "wordlists/drill_values.h"
#include "wordlists/drill_window.h"
#include "wordlists/file_menu.h"
#include "wordlists/list_opening.h"

#include <memory>

namespace wordlists {

void registerWordLists(shell::WindowRegistry &registry)
{
    // One DrillValues is shared by the drill window factory and both menu hooks, so a list opened
    // from the menu is the one the drill window works on.
    auto values = std::make_shared<DrillValues>();
    registry.add(kDrillWindow, [values] { return std::make_unique<DrillWindow>(*values); });
    shell::setMenuHooks({
        [values](widgets::Form &menu) {
            // The first hook adds the File menu, and a path chosen there is opened against that
            // same menu; the second hook opens a path handed to the menu directly.
            addFileMenu(menu, [&menu, values](const QString &path) { openWordList(menu, path, values); });
        },
        [values](widgets::Form &menu, const QString &path) { openWordList(menu, path, values); },
    });
}

} // namespace wordlists
