// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's one SQLite connection, shared by the files that open, write and read the record.
#pragma once

#include "progress/record.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>

namespace progress {

struct Record::Connection {
    explicit Connection(const QString &path)
        : name(QStringLiteral("pitrenka-record-%1").arg(counter.fetchAndAddRelaxed(1)))
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
    }
    ~Connection()
    {
        statements.clear();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    QSqlQuery query() const { return QSqlQuery(db); }

    // Statements prepared once: recording an answer is then one bound insert.
    QSqlQuery &prepared(const char *sql)
    {
        auto found = statements.find(sql);
        if (found == statements.end()) {
            found = statements.emplace(sql, QSqlQuery(db)).first;
            found->second.prepare(QString::fromLatin1(sql));
        }
        return found->second;
    }

    static inline QAtomicInt counter;
    QString name;
    QSqlDatabase db;
    std::map<const char *, QSqlQuery> statements;
    bool recording = false;
    // A write met a file that can only be read. SQLite opened it read-only and keeps it so after
    // the file is made writable again: only a new connection can write.
    bool readOnly = false;
};

} // namespace progress
