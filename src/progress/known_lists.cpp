// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/known_lists.h"

#include <algorithm>

namespace progress {

// The counter for new numbers stays at kFirstProvisional here; only adopt moves it, past any
// provisional number it takes in.
KnownLists::KnownLists(std::vector<KnownList> stored) : m_lists(std::move(stored)) {}

// Copies of one file in two places share a history; of several lists with that content, the
// one at this very path, else the one used last.
KnownList *KnownLists::byHash(const ListIdentity &list)
{
    KnownList *best = nullptr;
    for (KnownList &known : m_lists) {
        if (known.identity.hash != list.hash)
            continue;
        // An exact path match wins at once, even over a copy elsewhere that was used later, so a
        // list at its usual place keeps its own history.
        if (known.identity.path == list.path)
            return &known;
        // The comparison is strict, so when two copies have the same lastUsed, the one earlier in
        // m_lists is kept.
        if (!best || known.lastUsed > best->lastUsed)
            best = &known;
    }
    return best;
}

// Of the lists at this path, the one used last (ties go to the earlier entry); nullptr when none
// lies there.
KnownList *KnownLists::byPath(const QString &path)
{
    KnownList *best = nullptr;
    for (KnownList &known : m_lists) {
        if (known.identity.path == path && (!best || known.lastUsed > best->lastUsed))
            best = &known;
    }
    return best;
}

int KnownLists::identify(const ListIdentity &list, qint64 now)
{
    // Content is tried first, so a file that is copied or moved keeps its number. An edited file
    // (new hash) is then found by its path.
    KnownList *known = byHash(list);
    if (!known)
        known = byPath(list.path);
    if (!known) {
        // An unknown list takes the next provisional number. It starts with firstUsed and lastUsed
        // both now, unanswered, at version 1 with storedVersion 0, so the record has yet to store
        // it.
        m_lists.push_back({m_next++, list, now, now, false, 1, 0});
        return m_lists.back().exercise;
    }
    // Any change of path, title or hash is a new version. version then exceeds storedVersion until
    // the record stores the list again.
    if (known->identity != list) {
        known->identity = list;
        ++known->version;
    }
    // The max keeps lastUsed from going back when now is older, as it is when adopt passes in the
    // other register's lastUsed.
    known->lastUsed = std::max(known->lastUsed, now);
    return known->exercise;
}

int KnownLists::edited(const ListIdentity &before, const ListIdentity &after, qint64 now)
{
    // The list is looked up by its old identity, so its number passes to the new content. No list
    // is created here, which is why an unknown before gives 0.
    KnownList *known = byHash(before);
    if (!known)
        known = byPath(before.path);
    if (!known)
        return 0;
    if (known->identity != after) {
        known->identity = after;
        ++known->version;
    }
    known->lastUsed = std::max(known->lastUsed, now);
    return known->exercise;
}

std::map<int, int> KnownLists::adopt(const KnownLists &other)
{
    std::map<int, int> numbers;
    for (const KnownList &list : other.m_lists) {
        // A list this register knows neither by content nor by path is copied whole. Raising
        // m_next past its provisional number keeps the next new list from taking the same number.
        if (!byHash(list.identity) && !byPath(list.identity.path)) {
            m_lists.push_back(list);
            m_next = std::max(m_next, list.exercise + 1);
            continue;
        }
        // Found lists go through identify with the other's lastUsed, so they take its path, title
        // and hash and keep the later of the two lastUsed values.
        const int exercise = identify(list.identity, list.lastUsed);
        KnownList &here = *find(exercise);
        here.firstUsed = std::min(here.firstUsed, list.firstUsed);
        here.answered = here.answered || list.answered;
        // The other's number maps to ours, which may be the same number; lists that were copied
        // whole get no entry.
        numbers[list.exercise] = exercise;
    }
    return numbers;
}

void KnownLists::stored(int exercise, int number, int version)
{
    KnownList *list = find(exercise);
    // An exercise this register does not know is ignored.
    if (!list)
        return;
    // The max keeps a store that reports an older version from lowering storedVersion.
    list->storedVersion = std::max(list->storedVersion, version);
    if (number == exercise)
        return;
    KnownList *same = find(number);
    // No list here has that number, so this list simply takes it, for example giving up 1000000000
    // for the record's 1003.
    if (!same) {
        list->exercise = number;
        return;
    }
    // Another copy stored this list under a number this register gave another list of this path or
    // content: the record holds one list there, as it was stored now.
    same->identity = list->identity;
    same->firstUsed = std::min(same->firstUsed, list->firstUsed);
    same->lastUsed = std::max(same->lastUsed, list->lastUsed);
    same->answered = same->answered || list->answered;
    // The merged list counts as stored at a version above both of its own. For example, version 3
    // and storedVersion 2 both become 4.
    same->storedVersion = same->version = std::max(same->version, same->storedVersion) + 1;
    // The index comes from the pointer's offset into m_lists. Erasing shifts the later entries, so
    // KnownList pointers taken earlier from find no longer point at the same lists.
    m_lists.erase(m_lists.begin() + (list - m_lists.data()));
}

KnownList *KnownLists::find(int exercise)
{
    // A linear search that returns the first list with the number; nullptr when none has it.
    const auto found = std::find_if(m_lists.begin(), m_lists.end(),
                                    [exercise](const KnownList &list) { return list.exercise == exercise; });
    return found == m_lists.end() ? nullptr : &*found;
}

const KnownList *KnownLists::find(int exercise) const
{
    // The non-const find changes nothing, so the const overload reuses it.
    return const_cast<KnownLists *>(this)->find(exercise);
}

std::vector<ListInfo> KnownLists::answered() const
{
    std::vector<const KnownList *> used;
    for (const KnownList &list : m_lists) {
        if (list.answered)
            used.push_back(&list);
    }
    // Lists are ordered by firstUsed, and lists first used at the same instant by number. This
    // gives a fixed order for equal times.
    std::stable_sort(used.begin(), used.end(), [](const KnownList *a, const KnownList *b) {
        return a->firstUsed != b->firstUsed ? a->firstUsed < b->firstUsed : a->exercise < b->exercise;
    });
    std::vector<ListInfo> infos;
    infos.reserve(used.size());
    for (const KnownList *list : used)
        infos.push_back({list->exercise, list->identity.title, list->identity.path, list->identity.hash});
    return infos;
}

void KnownLists::markAnswered(int exercise)
{
    if (KnownList *list = find(exercise))
        list->answered = true;
}

// The lists and their numbers are kept. With storedVersion 0 and every version at least 1, each
// list counts as not yet stored.
void KnownLists::forgotten()
{
    for (KnownList &list : m_lists) {
        list.answered = false;
        list.storedVersion = 0;
    }
}

} // namespace progress
