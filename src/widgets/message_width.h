// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes as wide as their title bar needs, so the window manager never cuts the title.
#pragma once

#include <QString>

class QMessageBox;

namespace widgets {

// The narrowest box whose title bar shows the whole title: the title in the window manager's bold
// title font plus room for the window icon and the title bar's buttons.
int minimumWidthForTitle(const QString &title);

// Holds the box at least that wide (a box sizes itself to its text and would ignore a minimum
// width set on it, so the width is given to its layout).
void keepTitleWhole(QMessageBox &box);

} // namespace widgets
