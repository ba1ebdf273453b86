// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list's entries as the learner's record knows them: by both sides as shown, in the
// direction asked, wherever they stand in the file.
#pragma once

#include "events/exercise_events.h"
#include "wordlists/drill_questions.h"

#include <functional>
#include <optional>
#include <vector>

namespace wordlists {

// What an answer to the question tells the record the item is.
events::ItemText itemTextOf(const Question &question, Direction direction);

// The record's key of the entry asked in direction (see progress/item_key.h).
qint64 entryKey(const listfiles::WordList &list, Direction direction, int entry);

// The key older versions gave the entry: its Hungarian side alone, in no known direction.
qint64 olderEntryKey(const listfiles::WordList &list, int entry);

// Hands every entry's keys to f, each side tidied and hashed once: f(entry, direction, key) for
// each of the list's directions, then f(entry, std::nullopt, key) with the key older versions
// gave it.
void forEachEntryKey(const listfiles::WordList &list,
                     const std::function<void(int entry, std::optional<Direction> direction, qint64 key)> &f);

// Every key the list's entries have, in each of its directions and as older versions knew them:
// sorted, each once.
std::vector<qint64> listKeys(const listfiles::WordList &list);

} // namespace wordlists
