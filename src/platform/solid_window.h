// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window whose whole content is one colour, left to the window system to paint: on X11 the
// server fills it from the window's background pixel, so the window needs no backing store (a
// maximised background would otherwise hold megabytes of pixels that never change).
#pragma once

#include <QColor>

class QWidget;

namespace platform {

// Elsewhere than on X11 the window keeps painting its background itself.
void paintBySystem(QWidget *window, const QColor &colour);

} // namespace platform
