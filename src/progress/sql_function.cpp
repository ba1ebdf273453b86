// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/sql_function.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <dlfcn.h>
#include <sqlite3.h>

#include <memory>
#include <new>

namespace progress {

namespace {

// Only the statements themselves may call it, never a trigger or a view the file holds.
constexpr int kFlags = SQLITE_UTF8 | SQLITE_DIRECTONLY;

// SQLite's entry points, from the very library the Qt driver has loaded: the connection's handle
// belongs to it, and another copy must never touch it. Looked up rather than linked, so that the
// program itself loads nothing of SQLite at its start.
struct SqliteApi {
    decltype(&sqlite3_create_function_v2) createFunction = nullptr;
    decltype(&sqlite3_user_data) userData = nullptr;
    decltype(&sqlite3_value_int64) valueInt64 = nullptr;
    decltype(&sqlite3_value_text) valueText = nullptr;
    decltype(&sqlite3_value_bytes) valueBytes = nullptr;
    decltype(&sqlite3_value_text16) valueText16 = nullptr;
    decltype(&sqlite3_value_bytes16) valueBytes16 = nullptr;
    decltype(&sqlite3_result_int64) resultInt64 = nullptr;
    decltype(&sqlite3_result_null) resultNull = nullptr;
    decltype(&sqlite3_result_error_nomem) resultNoMemory = nullptr;
    decltype(&sqlite3_result_error) resultError = nullptr;

    bool complete() const
    {
        return createFunction && userData && valueInt64 && valueText && valueBytes && valueText16 && valueBytes16
               && resultInt64 && resultNull && resultNoMemory && resultError;
    }
};

template <typename F>
void resolve(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
}

const SqliteApi &sqliteApi()
{
    static const SqliteApi api = [] {
        SqliteApi found;
        // RTLD_NOLOAD: only a library already in the process, the one the driver uses; a driver
        // built with its own SQLite inside leaves the functions unknown rather than mixed.
        void *library = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return found;
        resolve(library, "sqlite3_create_function_v2", found.createFunction);
        resolve(library, "sqlite3_user_data", found.userData);
        resolve(library, "sqlite3_value_int64", found.valueInt64);
        resolve(library, "sqlite3_value_text", found.valueText);
        resolve(library, "sqlite3_value_bytes", found.valueBytes);
        resolve(library, "sqlite3_value_text16", found.valueText16);
        resolve(library, "sqlite3_value_bytes16", found.valueBytes16);
        resolve(library, "sqlite3_result_int64", found.resultInt64);
        resolve(library, "sqlite3_result_null", found.resultNull);
        resolve(library, "sqlite3_result_error_nomem", found.resultNoMemory);
        resolve(library, "sqlite3_result_error", found.resultError);
        return found; // the library stays loaded: the driver holds it
    }();
    return api;
}

void call(sqlite3_context *context, int, sqlite3_value **values)
{
    const SqliteApi &api = sqliteApi();
    const auto &body = *static_cast<const SqlFunction::Body *>(api.userData(context));
    // No exception may cross SQLite's frames: the statement fails instead.
    try {
        if (const std::optional<qint64> result = body(SqlArguments(values)))
            api.resultInt64(context, *result);
        else
            api.resultNull(context);
    } catch (const std::bad_alloc &) {
        api.resultNoMemory(context);
    } catch (...) {
        api.resultError(context, "the program's function failed", -1);
    }
}

void destroy(void *body)
{
    delete static_cast<SqlFunction::Body *>(body);
}

QSqlError unavailable(const QString &why)
{
    return QSqlError(QString(), why, QSqlError::ConnectionError);
}

} // namespace

qint64 SqlArguments::integer(int index) const
{
    return sqliteApi().valueInt64(m_values[index]);
}

QByteArrayView SqlArguments::utf8(int index) const
{
    const SqliteApi &api = sqliteApi();
    const auto *bytes = reinterpret_cast<const char *>(api.valueText(m_values[index]));
    return QByteArrayView(bytes, api.valueBytes(m_values[index]));
}

QString SqlArguments::text(int index) const
{
    const SqliteApi &api = sqliteApi();
    const auto *units = static_cast<const QChar *>(api.valueText16(m_values[index]));
    return QString(units, api.valueBytes16(m_values[index]) / qsizetype(sizeof(QChar)));
}

SqlFunction::SqlFunction(const QSqlDatabase &db, const char *name, int arguments, Body body)
    : m_name(name), m_arguments(arguments)
{
    const SqliteApi &api = sqliteApi();
    const QVariant handle = db.driver()->handle();
    if (!api.complete() || !handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        m_error = unavailable(QStringLiteral("SQLite's functions are out of reach"));
        return;
    }
    auto *connection = *static_cast<sqlite3 *const *>(handle.data());
    // SQLite owns the body: should the function outlive this object (a statement still running
    // keeps it from being taken back), the body it calls is still there.
    auto owned = std::make_unique<Body>(std::move(body));
    const int code = api.createFunction(connection, name, arguments, kFlags, owned.release(), call, nullptr, nullptr,
                                        destroy); // destroys the body itself when it refuses
    if (code != SQLITE_OK) {
        m_error = unavailable(QStringLiteral("SQLite refused the function %1 (%2)").arg(QLatin1String(name)).arg(code));
        return;
    }
    m_connection = connection;
}

SqlFunction::~SqlFunction()
{
    if (m_connection) {
        sqliteApi().createFunction(static_cast<sqlite3 *>(m_connection), m_name, m_arguments, kFlags, nullptr, nullptr,
                                   nullptr, nullptr, nullptr);
    }
}

} // namespace progress
