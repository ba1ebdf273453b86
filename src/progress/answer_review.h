// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The review a recorded answer makes of its item's memory state, and the history a list entry
// takes over from the answers older versions recorded for its Hungarian side alone.
#pragma once

#include "progress/record.h"

#include <QSqlError>

class QSqlDatabase;

namespace progress {

// Reviews the item of an answer just recorded (key: its item's key), inside the caller's
// transaction. The first answer to a list entry in a known direction takes over the answers and
// the state recorded for its Hungarian side in no known direction: the history stays one.
QSqlError reviewAnswer(const QSqlDatabase &db, qint64 run, const RecordedAnswer &answer, qint64 key);

} // namespace progress
