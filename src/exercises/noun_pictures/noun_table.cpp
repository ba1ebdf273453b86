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

// Pairs a source string with its rectangle on the 96 by 72 canvas, given as left, top, width and
// height in canvas units. The source is only turned from UTF-16 into a QString. For example, the
// washbasin drawing at 53, 18, 42, 48 covers x 53 to 95 and y 18 to 66, just inside the canvas.
Drawing draw(const char16_t *source, qreal left, qreal top, qreal width, qreal height, bool mirrored = false)
{
    return {QString::fromUtf16(source), {left, top, width, height}, mirrored};
}

// Every scene gets the same kCanvas size and Qt::transparent as its last field; only the
// description and the list of drawings differ from one picture to the next.
Scene scene(const char16_t *description, std::vector<Drawing> drawings)
{
    return {QString::fromUtf16(description), std::move(drawings), kCanvas, Qt::transparent};
}

} // namespace

// The table is built once, on the first call, as a function-local static and returned by
// reference. Pointers into it, such as those nounPictureScenes hands out, therefore stay valid for
// the rest of the program.
const std::array<NounPicture, kNounCount> &nounPictures()
{
    // Entry k fills grid cell k of the window (column k % 6, row k / 6), is the item number a
    // practice run marks, and is the k in the scene name "lex1 picture k", so reordering the
    // entries changes all three; entry 6, kulcs, for example, sits at column 0 of row 1. Accented
    // nouns use precomposed code points because the window compares them with the learner's answer
    // after composing it. The braces hold exactly kNounCount entries; with fewer, the rest would
    // be default-constructed with an empty noun.
    static const std::array<NounPicture, kNounCount> table{{
        {QStringLiteral("aut\u00f3"),
         scene(u"A car", {draw(u"own:car-side", 0, 0, 96, 72)})},
        {QStringLiteral("di\u00e1k"),
         scene(u"A student carrying books and a school bag before a university building",
               {draw(u"own:lex1-university", 0, 0, 96, 72), draw(u"own:lex1-student", 0, 0, 96, 72)})},
        {QStringLiteral("fi\u00fa"),
         scene(u"A boy waving, his football beside him", {draw(u"own:lex1-boy", 0, 0, 96, 72)})},
        {QStringLiteral("f\u00fcrd\u0151szoba"),
         scene(u"A bathroom with a bathtub, a washbasin and a mirror",
               {draw(u"own:lex1-tiles", 0, 0, 96, 72), draw(u"own:lex1-bathtub", 0, 0, 96, 72),
                draw(u"1FA9E", 63, 0, 22, 26), draw(u"own:lex1-washbasin", 53, 18, 42, 48)})},
        {QStringLiteral("h\u00e1z"),
         scene(u"A house", {draw(u"1F3E0", 12, 0, 72, 72)})},
        {QStringLiteral("h\u00edd"),
         scene(u"A suspension bridge over a river", {draw(u"own:lex1-bridge", 0, 0, 96, 72)})},
        {QStringLiteral("kulcs"),
         scene(u"A key", {draw(u"own:lex1-key", 0, 0, 96, 72)})},
        {QStringLiteral("l\u00e1ny"),
         scene(u"A girl in a meadow bending to pick a tulip", {draw(u"own:lex1-girl", 0, 0, 96, 72)})},
        {QStringLiteral("m\u00e9rn\u00f6k"),
         scene(u"An engineer in a white safety helmet, shirt and tie, a rolled blueprint under his arm, turning the nut of a large gear with a wrench",
               {draw(u"own:lex1-engineer", 0, 0, 96, 72)})},
        {QStringLiteral("m\u00fazeum"),
         scene(u"A building with columns, a banner with an old vase on it hanging in its entrance",
               {draw(u"own:lex1-lawn", 0, 0, 96, 72), draw(u"own:museum", 0, 0, 96, 72)})},
        {QStringLiteral("orvos"),
         scene(u"A doctor in a white coat with a stethoscope and a bag", {draw(u"own:lex1-doctor", 0, 0, 96, 72)})},
        {QStringLiteral("sof\u0151r"),
         scene(u"A driver in a cap at the steering wheel",
               {draw(u"own:lex1-driver", 4, 3, 88, 66), draw(u"own:lex1-car-front", 4, 3, 88, 66)})},
        {QStringLiteral("sz\u00e1lloda"),
         scene(u"A tall hotel building", {draw(u"own:lex1-hotel", 4, 3.5, 88, 66)})},
        {QStringLiteral("szekr\u00e9ny"),
         scene(u"A wardrobe", {draw(u"own:lex1-wardrobe-open", 18, 0, 72, 72)})},
        {QStringLiteral("sziget"),
         scene(u"An island with palm trees in the sea",
               {draw(u"own:lex1-island", 0, 0, 96, 72)})},
        {QStringLiteral("szoba"),
         scene(u"A room with a window, a table and a wardrobe",
               {draw(u"own:lex1-room", 0, 0, 96, 72), draw(u"1FA9F", 27, 8, 26, 26),
                draw(u"own:lex1-wardrobe", 55, 10, 24, 50), draw(u"own:lex1-table", 11, 36, 42, 30)})},
        {QStringLiteral("tan\u00e1r"),
         scene(u"A man teaching at a desk before a blackboard",
               {draw(u"own:lex1-teacher", 0, 0, 96, 72)})},
        {QStringLiteral("tan\u00e1rn\u0151"),
         scene(u"A woman teaching at a blackboard",
               {draw(u"own:lex1-woman-teacher", 0, 0, 96, 72)})},
        {QStringLiteral("templom"),
         scene(u"A church on a green hill",
               {draw(u"own:lex1-church", 0, 0, 96, 72)})},
        {QStringLiteral("\u00fajs\u00e1g\u00edr\u00f3"),
         scene(u"A reporter holding a microphone in front of a camera",
               {draw(u"own:lex1-reporter", 0, 0, 96, 72)})},
    }};
    return table;
}

} // namespace exercises::noun_pictures
