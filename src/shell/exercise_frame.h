// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The top frame that Exercises 1 to 4 share: "Go to exercise:" and the five jump buttons.
#pragma once

#include "widgets/twips.h"

#include <QFont>
#include <QString>

#include <array>

class QPushButton;
class QWidget;

namespace shell {

// The jump buttons "&1" to "&5", in that order.
using JumpButtons = std::array<QPushButton *, 5>;

// The font of the exercise windows' command buttons (all but the jump buttons).
QFont exerciseButtonFont();

// What a screen reader calls an exercise's buttons: "Exercise 1: the definite article".
QString exerciseAccessibleName(int exercise);

// Builds the label Label4 at goToPlace and the buttons "&1" to "&5" in the top right corner. "&1" to
// "&4" are Command10, Command5, Command6 and Command7 in every exercise window; "&5" is named by the
// window. Each window decides which button is its own and what the others do.
JumpButtons buildExerciseFrame(QWidget *area, widgets::TwipsRect goToPlace, const QString &lastJumpName);

} // namespace shell
