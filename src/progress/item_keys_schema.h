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

// The step's statements; the answers recorded before it are then keyed by keyOlderAnswers, and
// the memory states replayed from them.
const std::vector<const char *> &itemKeysSchema();

// Gives every answer its item's key from the texts it holds: a lesson item's position, and for a
// list entry its Hungarian side in no known direction, since older answers hold no more of it.
// Inside the caller's transaction.
QSqlError keyOlderAnswers(const QSqlDatabase &db);

} // namespace progress
