// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record_codes.h"

#include <QSqlError>

namespace progress {

using namespace sqlite;

int primaryCode(const QSqlError &error)
{
    // An extended code keeps the primary in its low byte: 266 & 0xFF gives 10, kIoError. A native
    // code that is empty or not a number reads as 0, which matches none of the constants.
    return error.nativeErrorCode().toInt() & 0xFF;
}

bool isDamage(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kCorrupt || code == kNotADatabase;
}

bool isBusy(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kBusy || code == kLocked;
}

QString reasonOf(const QSqlError &error)
{
    // Codes that share a cause share one wording; any other code, kConstraint included, falls
    // through to SQLite's own text.
    switch (primaryCode(error)) {
    case kFull:
        return QStringLiteral("the disk is full");
    case kReadOnly:
        return QStringLiteral("the file can only be read");
    case kPermission:
    case kCannotOpen:
        return QStringLiteral("the file cannot be opened; check that its folder exists and may be written");
    case kIoError:
        return QStringLiteral("the disk could not be read or written");
    case kNoMemory:
        return QStringLiteral("the computer is out of memory");
    case kBusy:
    case kLocked:
        return QStringLiteral("another program is using it");
    case kCorrupt:
    case kNotADatabase:
        return QStringLiteral("the file is damaged");
    default:
        break;
    }
    // The database's text is preferred over the driver's; when both are blank after trimming, a
    // fixed phrase stands in.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed().isEmpty() ? QStringLiteral("an unknown error") : text.trimmed();
}

} // namespace progress
