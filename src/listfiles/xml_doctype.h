// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A document type declaration, read but never fetched: the general entities of its internal subset,
// each expanded as its references will be replaced; everything else in it is skipped.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace listfiles::xml {

// No entity of a word list needs more (bytes of UTF-8 that one entity expands to); a "billion
// laughs" file stops at the first one past it. The entities a document declares together, and
// the references in a document together, expand to no more than the total.
inline constexpr qsizetype kEntityExpansionLimit = 1024;
inline constexpr qsizetype kEntityExpansionTotal = 1024 * 1024;
// Entities that refer to others this deep are no word list's; the limit also bounds the recursion.
inline constexpr std::size_t kMaxEntityNesting = 16;

// An entity as its references are replaced: UTF-8 text in which only the five predefined
// references are left (a character reference to "<" or "&" is text, not markup), or why it is
// refused.
struct Entity {
    enum class State { Text, TooLarge, Recursive, TooDeep, Markup, Undeclared };
    State state = State::Text;
    QByteArray text;
    QByteArray undeclared; // for Undeclared: the name it refers to
};

struct Entities {
    QHash<QByteArray, Entity> declared; // an external entity stands for nothing
    // An external subset or a parameter entity this reader does not read may declare what is
    // referred to: an undeclared reference is then left out rather than refused.
    bool moreElsewhere = false;
};

// What is malformed, and where from the declaration's start.
struct DoctypeFault {
    qsizetype at = 0;
    QString reason;
};

// rest begins with "<!DOCTYPE": true with the declaration's length and its entities, false with
// the fault.
bool readDoctype(QByteArrayView rest, qsizetype &length, Entities &entities, DoctypeFault &fault);

} // namespace listfiles::xml
