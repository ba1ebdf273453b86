// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Layouts are written in twips, as the lesson's window designs give them; 15 twips make one
// logical pixel.
#pragma once

#include <QRect>
#include <QSize>

namespace widgets {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Rounded to the nearest pixel; the designs use multiples of 15 almost everywhere.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const
    {
        return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
    }
};

struct TwipsSize {
    int width = 0;
    int height = 0;

    constexpr QSize toPixels() const { return {twipsToPixels(width), twipsToPixels(height)}; }
};

} // namespace widgets
