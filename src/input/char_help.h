// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "&Char" button and the key reminder line it shows and hides.
#pragma once

#include "widgets/twips.h"

class QLabel;
class QPushButton;
class QWidget;

namespace input {

// The help line Label5: hidden at design, white, single border, centred, "MS Serif" 12 pt bold.
QLabel *makeCharHelpLine(QWidget *parent, widgets::TwipsRect place);

// The "&Char" button, "MS Sans Serif" 9.75 pt bold.
QPushButton *makeCharButton(QWidget *parent, const QString &name, widgets::TwipsRect place);

// Shows the help line if it was hidden, hides it if it was shown.
void toggleCharHelp(QLabel *helpLine);

} // namespace input
