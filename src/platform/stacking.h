// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Window placement and stacking: centring on the screen by the outer frame, and the topmost
// state, changed without moving, resizing, hiding or re-creating the native window.
#pragma once

class QAction;
class QWidget;

namespace platform {

// Moves the window so that its outer frame (caption, border and menu bar included) is centred
// on the screen; the size is unchanged.
void centreWindow(QWidget *window);

void setTopmost(QWidget *window, bool topmost);
bool isTopmost(const QWidget *window);

// Makes the window topmost, without a menu item.
void makeTopmost(QWidget *window);

// The always-on-top switch behind a checkable menu item: an unchecked item makes the window
// topmost and becomes checked; a checked one returns the window to the normal order.
void toggleOnTop(QWidget *window, QAction *item);

} // namespace platform
