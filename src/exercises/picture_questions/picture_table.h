// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight pictures of Exercise 2 with their questions and the words the answers are built from.
#pragma once

#include "widgets/scene.h"

#include <QString>

#include <array>

namespace exercises::picture_questions {

inline constexpr int kPictureCount = 8;

enum class Reply { Yes, No };

struct PictureQuestion {
    QString question;
    QString subject;
    QString pronoun;
    QString predicate;
    Reply reply;
    widgets::Scene scene; // shown as a line drawing until solved, then in colour
};

const std::array<PictureQuestion, kPictureCount> &pictureTable();

} // namespace exercises::picture_questions
