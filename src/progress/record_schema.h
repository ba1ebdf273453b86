// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's tables, and the steps that take a record of any older version to this one.
#pragma once

#include <QSqlError>

class QSqlDatabase;

namespace progress {

// Whether the tables are those of version: every step up to it taken, none after it. A version
// above this program's is never asked about. false with error set when they could not be read.
bool tablesAreOfVersion(const QSqlDatabase &db, int version, QSqlError *error);

// Takes the tables from version to the current one, the memory states replayed from the answers
// when they are new, and stamps the current version, inside the caller's transaction. The error
// is empty on success.
QSqlError upgradeSchema(const QSqlDatabase &db, int version);
// The same up to the version target only: what a record of that version was made of.
QSqlError upgradeSchema(const QSqlDatabase &db, int version, int target);

} // namespace progress
