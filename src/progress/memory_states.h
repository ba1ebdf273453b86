// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's memory states: one row per item the learner has been judged on, updated by the
// writer with each review and rebuilt from the answers alone whenever it must be.
#pragma once

#include "progress/fsrs.h"

#include <QSqlError>

#include <optional>
#include <vector>

class QDateTime;
class QSqlDatabase;

namespace progress {

// An item the learner is to be asked again, and when.
struct DueItem {
    int exercise = 0;
    qint64 key = 0; // the item's key (see item_key.h): a lesson item's position
    fsrs::Instant due = 0;
    bool operator==(const DueItem &) const = default;
};

// The schema step that added the table, by position; the answers already recorded were then replayed.
const std::vector<const char *> &memoryStatesSchema();
// The table again, by the items' keys, made by the step that keys items by what they say once the
// table by position is out of the way; and its index by due, made once the states are in it.
const char *keyedMemoryStatesTable();
const char *memoryStatesByDue();

// Reviews the item (by its key) an answer of the run was given to, unless the run has reviewed it
// already. run 0 is an answer given outside a run, which always reviews. The error is empty on success.
QSqlError reviewItem(const QSqlDatabase &db, qint64 run, int exercise, qint64 key, fsrs::Grade grade,
                     fsrs::Instant at);
// Makes one item's state again from its recorded answers, in the order recorded.
QSqlError replayItem(const QSqlDatabase &db, int exercise, qint64 key);

// Replaces every memory state by the states the recorded answers make, replayed in the order they
// were recorded, inside the caller's transaction.
QSqlError rebuildMemoryStates(const QSqlDatabase &db);

// Reads leave their error, if any, in error.
std::optional<fsrs::MemoryState> memoryState(const QSqlDatabase &db, int exercise, qint64 key, QSqlError *error);
// The states of an exercise's items, in no particular order.
std::vector<fsrs::MemoryState> memoryStates(const QSqlDatabase &db, int exercise, QSqlError *error);
// The items due before until.
int dueCount(const QSqlDatabase &db, fsrs::Instant until, QSqlError *error);
// The items due before until, the most overdue first (ties in exercise and key order).
std::vector<DueItem> dueItems(const QSqlDatabase &db, fsrs::Instant until, QSqlError *error);
// The earliest due instant at or after from, if any item is due then.
std::optional<fsrs::Instant> firstDue(const QSqlDatabase &db, fsrs::Instant from, QSqlError *error);

// The end of now's day in now's time zone: what is due before it is due today.
fsrs::Instant endOfDay(const QDateTime &now);

} // namespace progress
