// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The short names of the program's windows: each is the window's objectName and its key in the
// window registry.
#pragma once

#include <QString>

namespace shell {

inline const QString kAbout = QStringLiteral("sobre");
inline const QString kMenu = QStringLiteral("alap");
inline const QString kBackground = QStringLiteral("hatter");
inline const QString kExercise1 = QStringLiteral("p01d1");
inline const QString kExercise2 = QStringLiteral("p01d2");
inline const QString kGapFill = QStringLiteral("p01d3");
inline const QString kExercise5 = QStringLiteral("lex1");

} // namespace shell
