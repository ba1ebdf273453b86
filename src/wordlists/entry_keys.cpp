// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/entry_keys.h"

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
    keys.reserve(list.entries.size() * (directions.size() + 1));
    for (int entry = 0; entry < int(list.entries.size()); ++entry) {
        for (const Direction direction : directions)
            keys.push_back(entryKey(list, direction, entry));
        keys.push_back(olderEntryKey(list, entry));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace wordlists
