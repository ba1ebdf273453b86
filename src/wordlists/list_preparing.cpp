// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_preparing.h"

#include "wordlists/entry_keys.h"

#include <algorithm>
#include <thread>

namespace wordlists {

namespace {

// Below this, a thread of its own costs more than the hash it would take aside.
constexpr std::size_t kHashAsideFromEntries = 4096;

} // namespace

PreparedList prepareList(const QString &path, std::optional<Direction> preferred)
{
    PreparedList prepared{listfiles::readWordList(path), {}, {}, {}};
    if (!prepared.read.list)
        return prepared;
    const listfiles::WordList &list = *prepared.read.list;
    std::vector<Direction> directions = directionsOf(list);
    if (preferred && std::find(directions.begin(), directions.end(), *preferred) != directions.end())
        directions.insert(directions.begin(), *preferred);
    if (list.entries.size() < kHashAsideFromEntries) {
        prepared.hash = listfiles::contentHash(list);
        prepared.keys = std::make_shared<const std::vector<qint64>>(listKeys(list));
        if (!directions.empty())
            prepared.questions = makeQuestions(list, directions.front());
        return prepared;
    }
    // Neither needs the other: on two cores a large list is ready in the time of the longer.
    std::thread hashing([&prepared, &list] {
        prepared.hash = listfiles::contentHash(list);
        prepared.keys = std::make_shared<const std::vector<qint64>>(listKeys(list));
    });
    if (!directions.empty())
        prepared.questions = makeQuestions(list, directions.front());
    hashing.join();
    return prepared;
}

} // namespace wordlists
