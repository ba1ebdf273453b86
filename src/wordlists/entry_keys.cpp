// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/entry_keys.h"

#include "input/answer_check.h"
#include "progress/item_key.h"
#include "progress/item_sides.h"

#include <algorithm>

namespace wordlists {

// Directions are handed to the progress code as plain ints, so FromHungarian must equal the value
// that code reads as asked from Hungarian; the build stops if the two differ.
static_assert(int(Direction::FromHungarian) == progress::kAskedFromHungarian,
              "the Progress window tells the sides of a missed entry by its direction");

events::ItemText itemTextOf(const Question &question, Direction direction)
{
    return {question.item, question.other, int(direction)};
}

qint64 entryKey(const listfiles::WordList &list, Direction direction, int entry)
{
    const EntrySides sides = entrySides(list, direction, entry);
    return progress::listItemKey(int(direction), sides.item, sides.other);
}

qint64 olderEntryKey(const listfiles::WordList &list, int entry)
{
    // Only the item side as seen in ToHungarian is keyed, with an empty other side and
    // kNoDirection.
    return progress::listItemKey(progress::kNoDirection, entrySides(list, Direction::ToHungarian, entry).item, {});
}

void forEachEntryKey(const listfiles::WordList &list,
                     const std::function<void(int entry, std::optional<Direction> direction, qint64 key)> &f)
{
    // A list with no directions hands nothing to f.
    const std::vector<Direction> directions = directionsOf(list);
    if (directions.empty())
        return;
    for (int entry = 0; entry < int(list.entries.size()); ++entry) {
        // A list's directions pair the same two sides (a monolingual list has one direction).
        const EntrySides sides = entrySides(list, directions.front(), entry);
        // Built once per entry from the first direction's sides; every direction's key and the
        // no-direction key below come from this one object.
        const progress::ListItemKeys keys(input::tidied(sides.item), input::tidied(sides.other));
        for (const Direction direction : directions)
            f(entry, direction, keys.in(int(direction)));
        f(entry, std::nullopt, keys.in(progress::kNoDirection));
    }
}

std::vector<qint64> listKeys(const listfiles::WordList &list)
{
    std::vector<qint64> keys;
    // Three keys per entry fits a list with two directions plus the older key; more directions
    // only make the vector grow.
    keys.reserve(list.entries.size() * 3);
    forEachEntryKey(list, [&keys](int, std::optional<Direction>, qint64 key) { keys.push_back(key); });
    std::sort(keys.begin(), keys.end());
    // Entries with the same sides give equal keys; sorting, then unique and erase, leaves each key
    // once, e.g. {7, 3, 7} becomes {3, 7}.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace wordlists
