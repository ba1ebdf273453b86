// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/entry_keys.h"

#include "progress/item_key.h"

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

} // namespace wordlists
