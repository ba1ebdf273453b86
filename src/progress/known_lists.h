// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word lists the record knows, kept in memory so that a window gets a list's number at once:
// a list is found again by its content wherever it lies, or by its path once it has been edited.
#pragma once

#include "progress/list_identity.h"

#include <map>
#include <vector>

namespace progress {

class KnownLists {
public:
    // A new list is numbered from here on, far above any number a record holds, until the record
    // stores it and gives it its number there (see stored): only the record, inside its write
    // transaction, knows which numbers another running copy has taken.
    static constexpr int kFirstProvisional = 1'000'000'000;
    static bool isProvisional(int exercise) { return exercise >= kFirstProvisional; }

    KnownLists() = default;
    // The lists a record holds.
    explicit KnownLists(std::vector<KnownList> stored);

    // The list's number; a list found again takes the path, title and (found by path) the hash
    // given. now: ms since the epoch.
    int identify(const ListIdentity &list, qint64 now);
    // The list before was edited and is now after (its content, so its hash, changed): its number,
    // which keeps it, or 0 when before is no list known here.
    int edited(const ListIdentity &before, const ListIdentity &after, qint64 now);
    // Takes in the lists another register handed out numbers for; the numbers found here for
    // those it knows. The others come along with their provisional numbers.
    std::map<int, int> adopt(const KnownLists &other);
    // The record holds the list at version under number: a number of its own, or the number of a
    // list this register knows, which the two become.
    void stored(int exercise, int number, int version);

    KnownList *find(int exercise);
    const KnownList *find(int exercise) const;
    const std::vector<KnownList> &all() const { return m_lists; }
    // The lists with an answer, in the order first used.
    std::vector<ListInfo> answered() const;
    void markAnswered(int exercise);
    // The record was emptied (or replaced by a new file): nothing is answered, nothing stored.
    void forgotten();

private:
    KnownList *byHash(const ListIdentity &list);
    KnownList *byPath(const QString &path);

    std::vector<KnownList> m_lists;
    int m_next = kFirstProvisional;
};

} // namespace progress
