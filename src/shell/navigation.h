// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving between windows: the target is always opened first, then the current window closes.
#pragma once

#include "shell/window_names.h"

class QPushButton;
class QWidget;

namespace widgets {
class Form;
}

namespace shell {

// Opens the window of an exercise (1 to 5) as the lesson menu and the jump buttons do: Exercises 3
// and 4 set exerciseMode before opening the gap-fill window; the window then hears openedAs.
widgets::Form *openExercise(int exercise);

// A jump button or Close of an exercise window: opens the target, sets switchingFlag, closes
// the current window. A target that is not built (yet) leaves everything as it is.
void switchFromExercise(widgets::Form *current, int targetExercise);
void switchFromExerciseToMenu(widgets::Form *current);

// Wires a jump button to switchFromExercise.
void connectJump(widgets::Form *current, QPushButton *button, int targetExercise);

// The "About" item of the Help menus: the About window in about mode. The caller's pointer is set
// back to the default shape; without a caller, the About window's own.
void openAboutWindow(QWidget *callerPointerOwner);

} // namespace shell
