// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/gap_fill/sentences.h"

namespace exercises::gap_fill {

// Holds the forty sentences in a function-local static table that is built on the first call and
// returned by reference afterwards. Callers index it by position and copy columns from it. Each
// row is cut at its gap, and transcriptAddition joins the parts again with a space before the end
// only where the end starts with a word. So position 10 yields "Én nem vagyok szép." and position
// 0 yields "Én újságíró vagyok.". Where the answer is empty, as at position 19, the joined text
// has two spaces, "Ön  az orvos?", which spokenSentence makes one and which a lesson item's
// finished line simplifies. Positions 2 and 14 hold the same sentence yet are separate positions,
// each drawn and solved on its own; only a Plus run reaches 14.
const std::array<Sentence, kSentenceCount> &sentences()
{
    // Positions 0 to 23 drill "vagyok" / "vagy" / no verb (Exercise 3 asks 0 to 11, its Plus run
    // 0 to 23); 24 to 39 drill antonyms (Exercise 4 asks 24 to 31, its Plus run 24 to 39).
    static const std::array<Sentence, kSentenceCount> table{{
        {QStringLiteral("Én újságíró"), QStringLiteral("vagyok"), QStringLiteral(".")},             // 0
        {QStringLiteral("Te nem mérnök"), QStringLiteral("vagy"), QStringLiteral("?")},             // 1
        {QStringLiteral("Ő bolgár"), QString(), QStringLiteral(".")},                               // 2
        {QStringLiteral("Nagy János magyar"), QString(), QStringLiteral(".")},                      // 3
        {QStringLiteral("Te magas"), QStringLiteral("vagy"), QStringLiteral(".")},                  // 4
        {QStringLiteral("Én alacsony"), QStringLiteral("vagyok"), QStringLiteral(".")},             // 5
        {QStringLiteral("Ön orvos"), QString(), QStringLiteral("?")},                               // 6
        {QStringLiteral("John nem amerikai"), QString(), QStringLiteral(".")},                      // 7
        {QStringLiteral("Te német"), QStringLiteral("vagy"), QStringLiteral(", ugye?")},            // 8
        {QStringLiteral("Karin nem lengyel"), QString(), QStringLiteral(".")},                      // 9
        {QStringLiteral("Én nem"), QStringLiteral("vagyok"), QStringLiteral("szép.")},              // 10
        {QStringLiteral("Ő nem sofőr"), QString(), QStringLiteral(".")},                            // 11
        {QStringLiteral("Te nem újságíró"), QStringLiteral("vagy"), QStringLiteral(".")},           // 12
        {QStringLiteral("Te Viktor"), QStringLiteral("vagy"), QStringLiteral("?")},                 // 13
        {QStringLiteral("Ő bolgár"), QString(), QStringLiteral(".")},                               // 14
        {QStringLiteral("Anna francia"), QString(), QStringLiteral("?")},                           // 15
        {QStringLiteral("A sofőr nem német"), QString(), QStringLiteral(".")},                      // 16
        {QStringLiteral("Én Kati"), QStringLiteral("vagyok"), QStringLiteral(".")},                 // 17
        {QStringLiteral("Te nem"), QStringLiteral("vagy"), QStringLiteral("angol?")},               // 18
        {QStringLiteral("Ön"), QString(), QStringLiteral("az orvos?")},                             // 19
        {QStringLiteral("Ön nem Kis József"), QString(), QStringLiteral("?")},                      // 20
        {QStringLiteral("Ki"), QString(), QStringLiteral("ön?")},                                   // 21
        {QStringLiteral("Te mi"), QStringLiteral("vagy"), QStringLiteral("?")},                     // 22
        {QStringLiteral("Nem én"), QStringLiteral("vagyok"), QStringLiteral("a tanár.")},           // 23
        {QStringLiteral("Ez a lány szép, az"), QStringLiteral("csúnya"), QStringLiteral(".")},      // 24
        {QStringLiteral("Ez a fiú"), QStringLiteral("magas"), QStringLiteral(", az alacsony.")},    // 25
        {QStringLiteral("Ez a szálloda olcsó, az"), QStringLiteral("drága"), QStringLiteral(".")},  // 26
        {QStringLiteral("Ez a szoba"), QStringLiteral("világos"), QStringLiteral(", az sötét.")},   // 27
        {QStringLiteral("Ez az autó új, az"), QStringLiteral("régi"), QStringLiteral(".")},         // 28
        {QStringLiteral("Ez a ház kényelmes, az"), QStringLiteral("kényelmetlen"), QStringLiteral(".")}, // 29
        {QStringLiteral("Ez a fürdőszoba tiszta, az"), QStringLiteral("piszkos"), QStringLiteral(".")},  // 30
        {QStringLiteral("Ez a szekrény"), QStringLiteral("kicsi"), QStringLiteral(", az nagy.")},   // 31
        {QStringLiteral("Ez a híd szép, az"), QStringLiteral("csúnya"), QStringLiteral(".")},       // 32
        {QStringLiteral("Ez az orvos"), QStringLiteral("rossz"), QStringLiteral(", az jó.")},       // 33
        {QStringLiteral("Ez a sziget kicsi, az"), QStringLiteral("nagy"), QStringLiteral(".")},     // 34
        {QStringLiteral("Ez az étterem drága, az"), QStringLiteral("olcsó"), QStringLiteral(".")},  // 35
        {QStringLiteral("Ez a kulcs régi, az"), QStringLiteral("új"), QStringLiteral(".")},         // 36
        {QStringLiteral("Ez a templom magas, az"), QStringLiteral("alacsony"), QStringLiteral(".")}, // 37
        {QStringLiteral("Ez a szoba"), QStringLiteral("kényelmes"), QStringLiteral(", az kényelmetlen.")}, // 38
        {QStringLiteral("Ez az autó"), QStringLiteral("tiszta"), QStringLiteral(", az piszkos.")},  // 39
    }};
    // The window's lists, its item and spoken texts, and the lesson items all read this one table.
    // Editing a row changes what is asked, checked, shown as the solution and spoken. Moving a row
    // changes which run asks it.
    return table;
}

} // namespace exercises::gap_fill
