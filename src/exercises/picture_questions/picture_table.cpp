// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/picture_questions/picture_table.h"

namespace exercises::picture_questions {

namespace {

using widgets::Drawing;
using widgets::Scene;

// The pictures are about 150 x 105 pixels: a canvas of the same shape keeps the drawings round.
constexpr QSizeF kCanvas{128, 90};

// Every scene shares the same canvas and a white background, so the drawings' rectangles are all
// given in this 128 by 90 space.
Scene scene(const QString &description, std::vector<Drawing> drawings)
{
    return Scene{description, std::move(drawings), kCanvas, Qt::white};
}

Drawing own(const char *name, QRectF place, bool mirrored = false)
{
    // The picture's name is joined to a fixed prefix. For example, own("chair", ...) names the
    // drawing "own:p01d2-chair".
    return {QStringLiteral("own:p01d2-") + QString::fromLatin1(name), place, mirrored};
}

// This rectangle covers the whole canvas, for drawings that fill the picture.
const QRectF kWhole{0, 0, 128, 90};
// The car seen from ahead, clear of the picture's edges.
const QRectF kCarBody{5, 3, 118, 83};

} // namespace

const std::array<PictureQuestion, kPictureCount> &pictureTable()
{
    // The table is a function-local static, made once on the first call and kept for the program's
    // life. The windows and the named scene list keep pointers to its scenes. Each row's position
    // is the picture's k, which the window lays out as k mod 4 for the column and k / 4 for the
    // row. Where subject and pronoun differ, both words are passed on to build the expected
    // answers.
    static const std::array<PictureQuestion, kPictureCount> table{{
        {QStringLiteral("Ez aut\u00f3?"), QStringLiteral("ez"), QStringLiteral("ez"), QStringLiteral("aut\u00f3"),
         Reply::Yes,
         scene(QStringLiteral("A car on a road"),
               {own("road", kWhole), {QStringLiteral("own:car-side"), {8, 7.5, 112, 84}}})},
        {QStringLiteral("Ez sz\u00e1lloda?"), QStringLiteral("ez"), QStringLiteral("ez"),
         QStringLiteral("sz\u00e1lloda"), Reply::No,
         scene(QStringLiteral("A building with columns and steps, a banner with an old vase on it"),
               {own("lawn", kWhole), {QStringLiteral("own:museum"), {8, 0, 112, 84}}})},
        {QStringLiteral("Ez f\u00fcrd\u0151szoba?"), QStringLiteral("ez"), QStringLiteral("ez"),
         QStringLiteral("f\u00fcrd\u0151szoba"), Reply::No,
         scene(QStringLiteral("A room with a table, two chairs and a wardrobe"),
               {own("room", kWhole), own("chair", {44, 39, 36, 36}), own("chair", {92.5, 39, 36, 36}, true),
                own("table", {60, 48.5, 52, 26})})},
        {QStringLiteral("Ez h\u00edd?"), QStringLiteral("ez"), QStringLiteral("ez"), QStringLiteral("h\u00edd"),
         Reply::Yes, scene(QStringLiteral("A suspension bridge over a river"), {own("suspension-bridge", kWhole)})},
        {QStringLiteral("Anna magyar?"), QStringLiteral("Anna"), QStringLiteral("\u0151"),
         QStringLiteral("magyar"), Reply::No,
         scene(QStringLiteral("A young woman pointing at a map of France, the French flag beside it"),
               {own("france-map", kWhole), own("anna", kWhole)})},
        {QStringLiteral("\u0150 m\u00e9rn\u00f6k?"), QStringLiteral("\u0151"), QStringLiteral("\u0151"),
         QStringLiteral("m\u00e9rn\u00f6k"), Reply::No,
         scene(QStringLiteral("A man in a white coat with a stethoscope"),
               {own("surgery-wall", kWhole), own("doctor", kWhole)})},
        {QStringLiteral("Szab\u00f3 S\u00e1ndor sof\u0151r?"), QStringLiteral("Szab\u00f3 S\u00e1ndor"),
         QStringLiteral("\u0151"), QStringLiteral("sof\u0151r"), Reply::Yes,
         scene(QStringLiteral("A driver in a cap at the steering wheel of a car"),
               {own("windscreen", kCarBody), own("driver", kCarBody), own("car-front", kCarBody)})},
        {QStringLiteral("\u0150 di\u00e1k?"), QStringLiteral("\u0151"), QStringLiteral("\u0151"),
         QStringLiteral("di\u00e1k"), Reply::Yes,
         scene(QStringLiteral("A student at a desk reading a book"),
               {own("student", kWhole)})},
    }};
    // The same reference is returned on every call.
    return table;
}

} // namespace exercises::picture_questions
