// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listediting/history_moves.h"

#include "wordlists/drill_questions.h"
#include "wordlists/entry_keys.h"

#include <algorithm>
#include <optional>

namespace listediting {

namespace {

// Each entry's keys, in the order forEachEntryKey gives them: the list's directions, then none.
std::vector<std::vector<qint64>> keysOf(const listfiles::WordList &list)
{
    // One vector per entry, filled by the callback through the entry index it is given; an entry
    // that yields no key keeps an empty vector.
    std::vector<std::vector<qint64>> keys(list.entries.size());
    wordlists::forEachEntryKey(list, [&keys](int entry, std::optional<wordlists::Direction>, qint64 key) {
        keys[std::size_t(entry)].push_back(key);
    });
    return keys;
}

} // namespace

listfiles::WordList asWordList(const ListContents &contents)
{
    listfiles::WordList list;
    list.title = contents.title;
    // The list counts as having a second language when the other side has a name or a locale, or
    // any entry has text on that side; otherwise it has one language and every entry one
    // translation.
    const bool bilingual = !contents.other.name.isEmpty() || !contents.other.locale.isEmpty()
        || std::any_of(contents.entries.cbegin(), contents.entries.cend(),
                       [](const ListEntry &e) { return !e.other.isEmpty(); });
    list.languages.push_back({contents.hungarian.name, contents.hungarian.locale});
    if (bilingual)
        list.languages.push_back({contents.other.name, contents.other.locale});
    // The Hungarian side is always language 0 here, and the comment is kept on its translation
    // only.
    list.hungarian = 0;
    list.entries.reserve(contents.entries.size());
    for (const ListEntry &source : contents.entries) {
        listfiles::Entry entry;
        entry.translations.resize(list.languages.size());
        entry.translations[0].text = source.hungarian;
        entry.translations[0].setComment(source.comment);
        if (bilingual)
            entry.translations[1].text = source.other;
        list.entries.push_back(std::move(entry));
    }
    return list;
}

std::vector<progress::KeyMove> historyMoves(const ListContents &before, const ListContents &after)
{
    const listfiles::WordList was = asWordList(before);
    const listfiles::WordList now = asWordList(after);
    // A list that gained or lost its second language is asked in other directions: its keys
    // before name no item it has now.
    if (wordlists::directionsOf(was) != wordlists::directionsOf(now))
        return {};
    const std::vector<std::vector<qint64>> keysBefore = keysOf(was);
    const std::vector<std::vector<qint64>> keysNow = keysOf(now);
    std::vector<progress::KeyMove> moves;
    for (std::size_t i = 0; i < after.entries.size(); ++i) {
        const int origin = after.entries[i].origin;
        // origin is negative for an entry added in the editor; such an entry, like one whose
        // origin lies outside before, had no history to carry.
        if (origin < 0 || origin >= int(keysBefore.size()))
            continue;
        const std::vector<qint64> &from = keysBefore[std::size_t(origin)];
        const std::vector<qint64> &to = keysNow[i];
        // Only differing keys make a move: an entry whose texts did not change gives none. Pairing
        // stops at the shorter of the two vectors.
        for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) {
            if (from[k] != to[k])
                moves.push_back({from[k], to[k]});
        }
    }
    return moves;
}

} // namespace listediting
