// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/entry_keys.h"

#include "input/answer_check.h"
#include "progress/item_key.h"

#include <algorithm>

namespace wordlists {

events::ItemText itemTextOf(const Question &question, Direction direction)
{
    return {question.item, question.other, int(direction)};
}

qint64 entryKey(const WordList &list, Direction direction, int entry)
{
    const EntrySides sides = entrySides(list, direction, entry);
    return progress::listItemKey(int(direction), sides.item, sides.other);
}

qint64 olderEntryKey(const WordList &list, int entry)
{
    return progress::listItemKey(progress::kNoDirection, entrySides(list, Direction::ToHungarian, entry).item, {});
}

std::vector<qint64> listKeys(const WordList &list)
{
    const std::vector<Direction> directions = directionsOf(list);
    std::vector<qint64> keys;
    if (directions.empty())
        return keys;
    keys.reserve(list.entries.size() * (directions.size() + 1));
    for (int entry = 0; entry < int(list.entries.size()); ++entry) {
        // A list's directions pair the same two sides (a monolingual list has one direction):
        // each side is tidied once for all its keys.
        const EntrySides sides = entrySides(list, directions.front(), entry);
        const progress::ListItemKeys entryKeys(input::tidied(sides.item), input::tidied(sides.other));
        for (const Direction direction : directions)
            keys.push_back(entryKeys.in(int(direction)));
        keys.push_back(entryKeys.in(progress::kNoDirection));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace wordlists
