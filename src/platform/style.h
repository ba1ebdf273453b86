// The program's widget style.
#pragma once

namespace platform {

// Installs the platform's default style with one change: the menu bar's overflow button gets a
// drawn chevron. The default style loads that icon from PNG files, and its first image load scans
// and loads every image-format plugin while the first window with a menu is built; the button only
// shows when a menu bar is narrower than its menus, which the program's never are.
void installProgramStyle();

} // namespace platform
