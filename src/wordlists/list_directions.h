// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The direction the learner chose for each word list, kept in the settings so that a list opens
// the next time, after a restart too, the way it was drilled last.
#pragma once

#include "wordlists/drill_questions.h"

#include <QString>

#include <optional>

namespace wordlists {

inline const QString kListDirectionsSetting = QStringLiteral("wordlists/directions");
// The lists remembered, the one chosen for last first; the others are forgotten.
inline constexpr int kListDirectionsKept = 200;

// By the list's absolute path; nothing when no direction was chosen for it.
std::optional<Direction> rememberedDirection(const QString &path);
void rememberDirection(const QString &path, Direction direction);

} // namespace wordlists
