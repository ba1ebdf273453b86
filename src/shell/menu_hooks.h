// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the lesson menu offers beyond the lesson: features above the shell (the word lists) fill
// these in when the program is set up, so the menu reaches them without knowing them.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace widgets {
class Form;
}

namespace shell {

struct MenuHooks {
    // Adds the menus that come before Help on the menu's bar.
    std::function<void(widgets::Form &menu)> addMenus;
    // Opens a file the learner dropped on the menu or named on the command line.
    std::function<void(widgets::Form &menu, const QString &path)> openFile;
};

void setMenuHooks(MenuHooks hooks);
const MenuHooks &menuHooks();

// A file named on the command line, opened once the lesson menu is on screen; taken once.
void setFileToOpenAtStart(const QString &path);
QString takeFileToOpenAtStart();

} // namespace shell
