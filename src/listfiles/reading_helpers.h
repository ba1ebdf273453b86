// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What both readers need: the file's name in messages, the fallback title, which language is
// Hungarian, and a picture or sound path that is safe to open.
#pragma once

#include "platform/memory_hints.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace listfiles {

// The file's name as messages quote it: “animals.kvtml”.
QString quotedFileName(const QString &path);

// The file's name without its extension.
QString titleFromPath(const QString &path);

// A locale "hu" or "hu_HU", or a name Hungarian / magyar, in any case.
bool namesHungarian(const QString &name, const QString &locale);

// reference as the file gives it (relative to the file's folder, or a file: URL): the absolute
// path when it names an existing file inside that folder, else "". A web address, a path that
// climbs out of the folder or a link pointing out of it never counts.
QString mediaInsideFolder(const QString &reference, const QString &listPath);

// A large list is read in two halves at once, on two threads, where the file allows it (the
// readers check that the halves make the list read in order). Tests have it done for lists of
// any size, to see that they do.
void setTwoHalvesAlways(bool always);
bool twoHalvesWorthIt(qsizetype size, qsizetype from);

// Room for what the next entries of a large vector will take, ahead of them: call after each one
// added, with how far the room goes already (0 at first). For a large list's entries, on a virtual
// machine, the page faults of the first writes cost more than reading them.
template <typename T>
void prefaultAhead(std::vector<T> &items, std::size_t &readyUpTo)
{
    constexpr std::size_t kStep = 1024 * 1024 / sizeof(T);
    if (items.size() < readyUpTo || items.capacity() < kStep)
        return;
    const std::size_t upTo = std::min(items.capacity(), items.size() + kStep);
    platform::prefault(items.data() + items.size(), (upTo - items.size()) * sizeof(T));
    readyUpTo = upTo;
}

} // namespace listfiles
