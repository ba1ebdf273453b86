// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty nouns of the picture exercise, each beside the picture that asks for it.
#pragma once

#include "widgets/scene.h"

#include <QString>

#include <array>

namespace exercises::noun_pictures {

struct NounPicture {
    QString noun;
    widgets::Scene scene; // grey until the noun is named, then in colour
};

inline constexpr int kNounCount = 20;

const std::array<NounPicture, kNounCount> &nounPictures();

} // namespace exercises::noun_pictures
