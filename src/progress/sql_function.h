// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A function of the program that the record's SQL calls by name: what a statement over a million
// rows needs from C++ is worked out as SQLite walks the rows, instead of in a second pass.
#pragma once

#include <QByteArrayView>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>

class QSqlDatabase;
struct sqlite3_value;

namespace progress {

// The values a call is given.
class SqlArguments {
public:
    explicit SqlArguments(sqlite3_value **values) : m_values(values) {}
    qint64 integer(int index) const;
    // A text as stored, read without a copy: valid until the call returns or text() reads it.
    QByteArrayView utf8(int index) const;
    // The same text as the driver reads it from a column.
    QString text(int index) const;

private:
    sqlite3_value **m_values;
};

// Known to db's statements as name (a literal) while the object lives. The body gives an integer,
// or SQL's NULL without one.
class SqlFunction {
public:
    using Body = std::function<std::optional<qint64>(const SqlArguments &)>;

    SqlFunction(const QSqlDatabase &db, const char *name, int arguments, Body body);
    ~SqlFunction();
    SqlFunction(const SqlFunction &) = delete;
    SqlFunction &operator=(const SqlFunction &) = delete;

    // Set when the function could not be given to the connection.
    QSqlError error() const { return m_error; }

private:
    void *m_connection = nullptr;
    const char *m_name;
    int m_arguments;
    QSqlError m_error;
};

} // namespace progress
