// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/noun_pictures/noun_table.h"

namespace exercises::noun_pictures {

namespace {

using widgets::Drawing;
using widgets::Scene;

// The grid cells are 4:3; every scene is drawn on the same canvas.
constexpr QSizeF kCanvas{96, 72};

Drawing draw(const char16_t *source, qreal left, qreal top, qreal width, qreal height, bool mirrored = false)
{
    return {QString::fromUtf16(source), {left, top, width, height}, mirrored};
}

Scene scene(const char16_t *description, std::vector<Drawing> drawings)
{
    return {QString::fromUtf16(description), std::move(drawings), kCanvas, Qt::transparent};
}

} // namespace

const std::array<NounPicture, kNounCount> &nounPictures()
{
    static const std::array<NounPicture, kNounCount> table{{
        {QStringLiteral("aut\u00f3"),
         scene(u"A car", {draw(u"1F697", 6, -6, 84, 84)})},
        {QStringLiteral("di\u00e1k"),
         scene(u"A student with a briefcase at a university entrance",
               {draw(u"1F3EB", -2, 4, 46, 46), draw(u"1F9D1-200D-1F393", 26, 6, 70, 70),
                draw(u"1F4BC", 22, 46, 26, 26)})},
        {QStringLiteral("fi\u00fa"),
         scene(u"A boy with a football", {draw(u"1F466", 8, 0, 72, 72), draw(u"26BD", 66, 44, 26, 26)})},
        {QStringLiteral("f\u00fcrd\u0151szoba"),
         scene(u"A bathroom with a bathtub, a washbasin and a mirror",
               {draw(u"own:lex1-tiles", 0, 0, 96, 72), draw(u"1F6C1", -2, 18, 56, 56),
                draw(u"1FA9E", 66, 0, 22, 26), draw(u"own:lex1-washbasin", 56, 18, 42, 48)})},
        {QStringLiteral("h\u00e1z"),
         scene(u"A house", {draw(u"1F3E0", 12, 0, 72, 72)})},
        {QStringLiteral("h\u00edd"),
         scene(u"A suspension bridge over a river", {draw(u"own:lex1-bridge", 0, 0, 96, 72)})},
        {QStringLiteral("kulcs"),
         scene(u"A key", {draw(u"1F511", 12, 0, 72, 72)})},
        {QStringLiteral("l\u00e1ny"),
         scene(u"A girl picking flowers",
               {draw(u"own:lex1-field", 0, 0, 96, 72), draw(u"E341", -2, 8, 66, 66),
                draw(u"1F33C", 64, 24, 26, 26), draw(u"1F337", 50, 42, 28, 30),
                draw(u"1F33B", 72, 44, 26, 28)})},
        {QStringLiteral("m\u00e9rn\u00f6k"),
         scene(u"An engineer at a drawing board",
               {draw(u"own:lex1-drawing-board", 36, 2, 62, 70), draw(u"1F468", -6, 12, 64, 64),
                draw(u"270F", 38, 30, 16, 16)})},
        {QStringLiteral("m\u00fazeum"),
         scene(u"A building with columns, an old vase and a painting",
               {draw(u"1F3DB", 16, -2, 64, 64), draw(u"1F3FA", 0, 32, 36, 36), draw(u"1F5BC", 66, 36, 30, 30)})},
        {QStringLiteral("orvos"),
         scene(u"A doctor in a white coat with a bag",
               {draw(u"1F468-200D-2695-FE0F", 2, 0, 72, 72), draw(u"E309", 58, 34, 36, 36)})},
        {QStringLiteral("sof\u0151r"),
         scene(u"A driver in a cap at the steering wheel",
               {draw(u"1F468", 29, 7, 38, 38), draw(u"own:p01d2-driver-cap", 29, 7, 38, 38),
                draw(u"own:lex1-steering-wheel", 31, 28, 34, 34), draw(u"own:lex1-car-front", 0, 0, 96, 72)})},
        {QStringLiteral("sz\u00e1lloda"),
         scene(u"A tall hotel building", {draw(u"1F3E8", 20, -14, 56, 96)})},
        {QStringLiteral("szekr\u00e9ny"),
         scene(u"A wardrobe", {draw(u"own:lex1-wardrobe-open", 18, 0, 72, 72)})},
        {QStringLiteral("sziget"),
         scene(u"An island with palm trees in the sea",
               {draw(u"own:lex1-sea", 0, 0, 96, 72), draw(u"1F334", 6, 16, 32, 32, true),
                draw(u"1F3DD", 10, -6, 80, 80)})},
        {QStringLiteral("szoba"),
         scene(u"A room with a window, a table and a wardrobe",
               {draw(u"own:lex1-room", 0, 0, 96, 72), draw(u"1FA9F", 32, 8, 26, 26),
                draw(u"own:lex1-wardrobe", 62, 10, 24, 50), draw(u"own:lex1-table", 12, 36, 44, 30)})},
        {QStringLiteral("tan\u00e1r"),
         scene(u"A man teaching at a desk before a blackboard",
               {draw(u"own:lex1-blackboard", 2, 0, 92, 58), draw(u"1F468-200D-1F3EB", 40, 6, 56, 56),
                draw(u"own:lex1-desk", 30, 46, 56, 26)})},
        {QStringLiteral("tan\u00e1rn\u0151"),
         scene(u"A woman teaching at a blackboard",
               {draw(u"own:lex1-blackboard", 2, 0, 92, 58), draw(u"1F469-200D-1F3EB", 36, 10, 58, 58)})},
        {QStringLiteral("templom"),
         scene(u"A church on a green hill",
               {draw(u"own:lex1-meadow", 0, 0, 96, 72), draw(u"1F333", 64, 18, 36, 36), draw(u"26EA", 14, -4, 68, 68)})},
        {QStringLiteral("\u00fajs\u00e1g\u00edr\u00f3"),
         scene(u"A reporter with a microphone in front of a camera",
               {draw(u"1F468", -2, 6, 64, 64), draw(u"1F3A4", 32, 32, 28, 28, true),
                draw(u"1F3A5", 58, 20, 38, 38, true)})},
    }};
    return table;
}

} // namespace exercises::noun_pictures
