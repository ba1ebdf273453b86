// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record.h"

#include "progress/record_connection.h"

#include <QDir>
#include <QStandardPaths>

namespace progress {

namespace {
// Shared by every Record; atomic, so that records made on different threads still get distinct
// serials.
QAtomicInt g_serials;
}

// fetchAndAddRelaxed returns the value before adding, so the first record gets 1, the second 2.
Record::Record(const QString &path) : m_path(path), m_serial(g_serials.fetchAndAddRelaxed(1) + 1)
{
    open();
}

Record::~Record() = default;

bool Record::isRecording() const
{
    return m_db && m_db->recording;
}

// Moving the problem to m_told keeps reportProblem from queuing the same text again until
// resumed() clears it.
QString Record::takeProblem()
{
    const QString text = m_pending;
    m_pending.clear();
    if (!text.isEmpty())
        m_told = text;
    return text;
}

// A problem already told is not told again while it lasts; a new one is.
void Record::reportProblem(const QString &text)
{
    // Once "disk full" has been taken, reporting "disk full" again is dropped, while "file locked"
    // would be queued.
    if (text != m_told)
        m_pending = text;
}

// Working again: the problem told is over, and the next one is told.
void Record::resumed()
{
    if (m_db)
        m_db->recording = true;
    m_told.clear();
}

void Record::stopRecording(const QString &problem)
{
    reportProblem(problem);
    if (m_db)
        m_db->recording = false;
}

void Record::setBusyWait(int ms)
{
    m_busyWaitMs = ms;
    if (m_db)
        m_db->query().exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

void Record::limitToCurrentSize(bool limit)
{
    if (!m_db)
        return;
    QSqlQuery q = m_db->query();
    int pages = 0;
    if (limit && q.exec(QStringLiteral("PRAGMA page_count")) && q.next())
        pages = q.value(0).toInt();
    q.finish();
    // With the cap, a write that needs a page beyond the current count fails as on a full disk.
    q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(limit ? pages : 1073741823));
}

QString defaultRecordPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Used when Qt finds no writable application data folder.
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/Pitrenka");
    return folder + QStringLiteral("/progress.sqlite");
}

namespace {
Record *g_override = nullptr;
}

// The pointer is only stored: the caller keeps ownership and must call setRecord(nullptr) before
// deleting it.
void setRecord(Record *service)
{
    g_override = service;
}

Record *installedRecord()
{
    return g_override;
}

} // namespace progress
