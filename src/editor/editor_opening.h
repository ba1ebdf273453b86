// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways into the editor: the lesson menu's File menu ("&New word list...", "&Edit a word
// list...") and the drill window's "&Edit this list". The editor takes the place of the window it
// was opened from, as the drill does, and the lesson menu comes back when it is closed.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace shell {
class WindowRegistry;
}
namespace widgets {
class Form;
}

namespace editor {

struct EditorValues;

void registerEditor(shell::WindowRegistry &registry);

// Once the lesson menu is on screen, offers the newest list left with changes not saved by a
// program that crashed or was killed (see listfiles/recovery_copy.h). Called once, at start.
void offerRecoveredListAtStart();

// Reads the list and opens the editor on it; a list that cannot be read is told over from.
void editList(widgets::Form &from, const QString &path, EditorValues &values);

// The list to edit, chosen by the learner; nullopt when none was. Tests put their own in place
// of the file dialog.
using ListChooser = std::function<std::optional<QString>(QWidget *parent)>;
void setListChooser(ListChooser chooser); // an empty one brings the file dialog back

} // namespace editor
