// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The file's life: the folder and rights it is made with, opening it and taking it to this
// version, checking it whole, and setting a damaged one aside for a new one.

#include "progress/record_file.h"

#include "progress/record.h"
#include "progress/record_codes.h"
#include "progress/record_connection.h"
#include "progress/record_schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <utility>

namespace progress {

namespace {

const QString kNewerSchema = QStringLiteral("was written by a newer version of Pitrenka");

// The record holds every typed answer and its time: only the learner may read it.
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kOwnerFolder = kOwnerOnly | QFileDevice::ExeOwner;

} // namespace

bool makeFolder(const QString &folder)
{
    const QDir dir(folder);
    if (dir.exists())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !makeFolder(parent))
        return false;
    return QDir().mkdir(folder, kOwnerFolder) || dir.exists();
}

void createPrivateFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        file.setPermissions(kOwnerOnly);
}

QString asideName(const QString &path)
{
    return path + QStringLiteral(".damaged-")
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void Record::mend()
{
    if (m_damageFound && m_db) {
        setAside();
        return;
    }
    if (m_db && m_db->readOnly) {
        openAgain();
        return;
    }
    if (!m_db)
        open();
}

// The same file on a new connection, which SQLite opens read-write once it may. The journal files
// SQLite made while the file could only be read took its rights, and would keep the new connection
// read-only: made writable again, they follow the file.
void Record::openAgain()
{
    m_db.reset();
    if (QFileInfo(m_path).isWritable()) {
        for (const char *suffix : {"-wal", "-shm"}) {
            QFile companion(m_path + QLatin1String(suffix));
            if (companion.exists() && !QFileInfo(companion).isWritable())
                companion.setPermissions(kOwnerOnly);
        }
    }
    if (!openFile(Opening::Again) && m_db)
        setAside();
}

void Record::open()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        reportProblem(QStringLiteral("Pitrenka cannot keep your progress: its SQLite database driver is missing. "
                                     "The lessons work, but nothing is recorded."));
        return;
    }
    const bool inMemory = m_path == QLatin1String(":memory:");
    if (!inMemory && !makeFolder(QFileInfo(m_path).absolutePath())) {
        reportProblem(QStringLiteral("Pitrenka cannot create the folder of your progress record (%1). "
                                     "The lessons work, but nothing is recorded.")
                          .arg(nativePath(QFileInfo(m_path).absolutePath())));
        return;
    }
    // Not a regular file (a pipe, a folder): opening it could wait for ever or fail obscurely.
    const QFileInfo file(m_path);
    if (!inMemory && file.exists() && !file.isFile()) {
        reportProblem(QStringLiteral("Pitrenka cannot open your progress record %1 (it is not a file). The lessons "
                                     "work, but nothing is recorded.")
                          .arg(nativePath(m_path)));
        return;
    }
    if (!inMemory)
        createPrivateFile(m_path);
    if (openFile() || inMemory || !m_db)
        return;
    setAside();
}

// A damaged file is the learner's: it is kept beside the new one, never deleted, with its journal
// files. Everything is copied while the connection is still open: closing it would let SQLite
// write the journal into the file (and remove it), and the fresh record must not apply it.
void Record::setAside()
{
    m_damageFound = false;
    const QString aside = asideName(m_path);
    bool copied = QFile::copy(m_path, aside);
    QStringList companions;
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFile::exists(companion)) {
            copied = copied && QFile::copy(companion, aside + QLatin1String(suffix));
            companions << companion;
        }
    }
    m_db.reset();
    bool moved = copied && QFile::remove(m_path);
    for (const QString &companion : std::as_const(companions)) {
        if (moved && QFile::exists(companion))
            moved = QFile::remove(companion);
    }
    if (!moved) {
        stopRecording(QStringLiteral("Your progress record %1 is damaged and could not be moved aside. "
                                     "The lessons work, but nothing is recorded.")
                          .arg(nativePath(m_path)));
        return;
    }
    createPrivateFile(m_path);
    const QString because = std::exchange(m_asideBecause, QString());
    const QString keptAs = QStringLiteral("Your progress record %1. It has been kept as %2")
                               .arg(because.isEmpty() ? QStringLiteral("was damaged") : because, nativePath(aside));
    m_pending.clear();
    if (openFile()) {
        m_told.clear();
        reportProblem(keptAs + QStringLiteral(" and a new record has been started."));
        return;
    }
    // Said with what stopped the new one, never as a record started.
    const QString why = m_pending;
    m_pending.clear();
    m_told.clear();
    reportProblem(keptAs + QStringLiteral(", but a new record could not be started. ") + why);
}

// True when the database is open and at this version. False with m_db kept when the file is
// not a database or is damaged (the caller sets it aside); false with m_db gone otherwise.
bool Record::openFile(Opening opening)
{
    m_db = std::make_unique<Connection>(m_path);
    const QString cannotOpen = QStringLiteral("Pitrenka cannot open your progress record %1 (%2). The lessons "
                                              "work, but nothing is recorded.");
    if (!m_db->db.open()) {
        reportProblem(cannotOpen.arg(nativePath(m_path), reasonOf(m_db->db.lastError())));
        m_db.reset();
        return false;
    }
    QSqlQuery q = m_db->query();
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyWaitMs));
    if (opening == Opening::New && !isWholeInside())
        return false;
    int version = 0;
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        const QSqlError error = q.lastError();
        if (isDamage(error))
            return false;
        reportProblem(cannotOpen.arg(nativePath(m_path), reasonOf(error)));
        m_db.reset();
        return false;
    }
    version = q.value(0).toInt();
    q.finish();
    // A version this program does not know cannot be taken further: the file is set aside whole,
    // as damage is, and a newer Pitrenka finds its history there.
    if (version > kSchemaVersion) {
        m_asideBecause = kNewerSchema;
        return false;
    }
    if (!isKnownVersion(version))
        return false;
    // WAL keeps every committed answer through a kill; NORMAL syncs at checkpoints only, which
    // loses nothing when the program dies and keeps an answer's write well under a millisecond.
    // A file already in WAL takes neither pragma as a write.
    if (q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next()
        && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        q.finish();
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    q.finish();
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (version < kSchemaVersion && !migrate())
        return false;
    // Opened again, the file is known to refuse writes until one succeeds.
    m_db->recording = opening == Opening::New;
    if (opening == Opening::New) {
        ++m_openings;
        m_runStarts.clear();
    }
    return true;
}

// Looks at every page once, so that damage anywhere is found when the record opens rather than
// at the answer that first touches it. False with a problem reported when the file is damaged.
bool Record::isWholeInside()
{
    QSqlQuery q = m_db->query();
    if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next()) {
        const bool whole = q.value(0).toString() == QLatin1String("ok");
        q.finish();
        return whole;
    }
    const QSqlError error = q.lastError();
    if (isDamage(error))
        return false;
    // Unreadable for another reason (a lock taken while the file is made WAL): the first write tells.
    return true;
}

// A version below 0 was never written by Pitrenka, and one that its own tables deny cannot be
// taken further by the steps that follow it: either is damage, and the file is set aside.
bool Record::isKnownVersion(int version)
{
    if (version < 0)
        return false;
    QSqlError error;
    if (tablesAreOfVersion(m_db->db, version, &error))
        return true;
    // Unreadable for another reason than damage: the first write tells.
    return error.isValid() && !isDamage(error);
}

bool Record::migrate()
{
    QSqlQuery q = m_db->query();
    // IMMEDIATE: two copies starting at once on a new file must not both create the tables.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const QSqlError error = q.lastError();
        if (isDamage(error))
            return false;
        // Another copy is writing: the update is tried again when the record is next used.
        if (isBusy(error)) {
            m_db.reset();
            return false;
        }
        reportProblem(QStringLiteral("Pitrenka cannot write your progress record %1 (%2). The lessons work, but "
                                     "nothing is recorded.")
                          .arg(nativePath(m_path), reasonOf(error)));
        m_db.reset();
        return false;
    }
    int version = 0;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        version = q.value(0).toInt();
    q.finish();
    if (version > kSchemaVersion) {
        q.exec(QStringLiteral("ROLLBACK"));
        m_asideBecause = kNewerSchema;
        return false;
    }
    // Read again inside the transaction: another copy may have written it meanwhile.
    if (!isKnownVersion(version)) {
        q.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    QSqlError error = upgradeSchema(m_db->db, version);
    if (!error.isValid() && q.exec(QStringLiteral("COMMIT")))
        return true;
    if (!error.isValid())
        error = q.lastError();
    QSqlQuery(m_db->db).exec(QStringLiteral("ROLLBACK"));
    if (isDamage(error))
        return false;
    reportProblem(QStringLiteral("Pitrenka cannot update your progress record %1 (%2). The lessons work, but "
                                 "nothing is recorded.")
                      .arg(nativePath(m_path), reasonOf(error)));
    m_db.reset();
    return false;
}

} // namespace progress
