// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// SQLite's result codes as the record meets them, and what they mean to the learner.
#pragma once

#include <QString>

class QSqlError;

// SQLite's primary result codes; the driver reports extended codes, whose low byte is the primary.
namespace progress::sqlite {
inline constexpr int kPermission = 3;
inline constexpr int kBusy = 5;
inline constexpr int kLocked = 6;
inline constexpr int kNoMemory = 7;
inline constexpr int kReadOnly = 8;
inline constexpr int kIoError = 10;
inline constexpr int kCorrupt = 11;
inline constexpr int kFull = 13;
inline constexpr int kCannotOpen = 14;
inline constexpr int kConstraint = 19;
inline constexpr int kNotADatabase = 26;
} // namespace progress::sqlite

namespace progress {

int primaryCode(const QSqlError &error);
// The file is not a database or is damaged: it is set aside and a new one started.
bool isDamage(const QSqlError &error);
// Another program holds the file for now.
bool isBusy(const QSqlError &error);
// SQLite's reason in the learner's words; its own text when there are none.
QString reasonOf(const QSqlError &error);

} // namespace progress
