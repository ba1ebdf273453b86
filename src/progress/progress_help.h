// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The Progress window's "&Help" menu: what its figures are and where they come from.
#pragma once

class QBoxLayout;
class QWidget;

namespace progress {

// A menu bar at the top of layout, with "&How to ..." in its "&Help" menu.
void addProgressHelp(QWidget *window, QBoxLayout *layout);

} // namespace progress
