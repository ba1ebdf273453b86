// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's look: its widget style, its fonts and the default font of its controls.
#pragma once

#include <QPalette>

namespace widgets {

// One palette object for every palette with the same colours. The style caches the pixmaps of a
// push button under its palette's cache key, and a palette set on a widget gets a new key on
// every window built: without this, each opening of a window with coloured buttons adds its own
// cache entries (about 2 KB a window) that are never found again.
QPalette sharedPalette(const QPalette &palette);

// Everything a window of the program relies on before it is built, for the program and for every
// tool and test that shows its windows: the font substitutions, the classic dialog font for controls
// that name no font of their own, and the program's style.
void installAppearance();

// Installs the platform's default style with one change: the menu bar's overflow button gets a
// drawn chevron. The default style loads that icon from PNG files, and its first image load scans
// and loads every image-format plugin while the first window with a menu is built; the button only
// shows when a menu bar is narrower than its menus, which the program's never are.
void installProgramStyle();

} // namespace widgets
