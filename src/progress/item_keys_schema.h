// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The schema step that keys the record's items by what they say instead of where they stand:
// the answers gain their item's key, a list entry's other side and the direction asked, and the
// memory states are kept by key.
#pragma once

#include <QSqlError>

#include <vector>

class QSqlDatabase;

namespace progress {

// The step's statements: the states by position are kept aside in memory_states_by_position.
const std::vector<const char *> &itemKeysSchema();

// Gives every answer its item's key from the texts it holds (a lesson item's position, and for a
// list entry its Hungarian side in no known direction, since older answers hold no more of it),
// indexes the answers by key, and moves the states kept aside onto the keys. A state no single
// place had (a word answered at two places, now one item) or that a clock far ahead stamped is
// made again from its answers; without statesKept (a record older than the states) every state
// is. Inside the caller's transaction.
QSqlError keyOlderAnswers(const QSqlDatabase &db, bool statesKept);

} // namespace progress
