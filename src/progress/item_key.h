// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the learner's record knows an item: a lesson item by its place in its exercise's table,
// a word-list item by what it says (its two sides as the learner sees them, in the direction it
// is asked), so that its history stays with the word whatever is done to the rest of the file.
#pragma once

#include <QString>

namespace progress {

// A list answer in no known direction: older versions recorded the Hungarian side alone.
inline constexpr int kNoDirection = -1;

// A list item's key: both sides compared as the answer check compares answers, so that spaces
// and composed or decomposed accents make no new item. Two directions are two keys.
qint64 listItemKey(int direction, const QString &item, const QString &other);

// An entry's keys in each direction, from its sides already tidied (input::tidied): a list's
// many keys tidy and hash each side once.
class ListItemKeys {
public:
    ListItemKeys(const QString &tidiedItem, const QString &tidiedOther);
    qint64 in(int direction) const;

private:
    quint64 m_item; // the hash of the Hungarian side
    quint64 m_pair; // and of the other side after it
};

// The key of the item an answer is given to: its position for a lesson item. item: the Hungarian
// text (a list's Hungarian side, or the side in its place); other: a list entry's other side (or
// its definition); direction: the list's direction asked.
qint64 itemKey(int exercise, int position, const QString &item, const QString &other, int direction);

// An item whose text was edited: its answers and memory state go from one key to the other.
struct KeyMove {
    qint64 from = 0;
    qint64 to = 0;
    bool operator==(const KeyMove &) const = default;
};

} // namespace progress
