// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The mouse pointer shapes the windows use.
#pragma once

class QWidget;

namespace widgets {

enum class Pointer { Default, Hourglass, ArrowHourglass, PointingHand };

void setPointer(QWidget *widget, Pointer pointer);
Pointer pointerOf(const QWidget *widget);

} // namespace widgets
