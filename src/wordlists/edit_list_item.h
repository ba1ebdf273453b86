// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window's way to the word-list editor, which lives above the word lists: the editor
// fills the hook in when the program is set up.
#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace widgets {
class Form;
}

namespace wordlists {

// Opens the editor on the list at path, from the window from.
using EditListHook = std::function<void(widgets::Form &from, const QString &path)>;
void setEditListHook(EditListHook hook);

// "&Edit this list" at the end of menu, when the hook is set: path() names the list drilled now.
void addEditListItem(widgets::Form &window, QMenu *menu, std::function<QString()> path);

} // namespace wordlists
