// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record.h"

#include "progress/memory_states.h"
#include "progress/review_grades.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace progress {

namespace {

// SQLite's primary result codes; the driver reports extended codes, whose low byte is the primary.
constexpr int kPermission = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kNoMemory = 7;
constexpr int kReadOnly = 8;
constexpr int kIoError = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCannotOpen = 14;
constexpr int kConstraint = 19;
constexpr int kNotADatabase = 26;

int primaryCode(const QSqlError &error)
{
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

// SQLite's reason in the learner's words; its own text when there are none.
QString reasonOf(const QSqlError &error)
{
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
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed().isEmpty() ? QStringLiteral("an unknown error") : text.trimmed();
}

// Text columns are NOT NULL: an empty text is stored as one, never as NULL.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

const QString kNewerSchema = QStringLiteral("Your progress record %1 was written by a newer version of Pitrenka. "
                                            "This version leaves it as it is and records nothing.");

// Each version's step from the one before; a new database takes every step in order.
const std::array<std::vector<const char *>, Record::kSchemaVersion> kMigrations{{
    // 1: the runs and the answers
    {"CREATE TABLE runs ("
     " id INTEGER PRIMARY KEY,"
     " exercise INTEGER NOT NULL,"
     " mode INTEGER NOT NULL,"
     " started_at INTEGER NOT NULL,"  // ms since the epoch, UTC
     " completed_at INTEGER,"         // null while the run is unfinished
     " errors INTEGER,"
     " duration_ms INTEGER)",
     "CREATE TABLE answers ("
     " id INTEGER PRIMARY KEY,"
     " run_id INTEGER REFERENCES runs(id) ON DELETE CASCADE,"
     " exercise INTEGER NOT NULL,"
     " mode INTEGER NOT NULL,"
     " position INTEGER NOT NULL,"
     " item TEXT NOT NULL,"
     " typed TEXT NOT NULL,"
     " verdict INTEGER NOT NULL,"     // 0 right, 1 wrong, 2 solution shown
     " first_try INTEGER NOT NULL,"
     " answered_at INTEGER NOT NULL," // ms since the epoch, UTC
     " day TEXT NOT NULL)"},          // kept for version 2; days are worked out from answered_at
    // 2: indexes for the Progress window and the practice runs
    {"CREATE INDEX answers_by_day ON answers(exercise, first_try, day, verdict)",
     "CREATE INDEX answers_missed ON answers(exercise, verdict, position)",
     "CREATE INDEX answers_by_run ON answers(run_id, first_try, verdict)",
     "CREATE INDEX runs_by_exercise ON runs(exercise, completed_at)"},
    // 3: the chart reads the instants, in whatever zone the learner is in now
    {"CREATE INDEX answers_by_instant ON answers(exercise, first_try, answered_at, verdict)"},
    // 4: word lists, numbered from 1000, and answers right but for accents or upper/lower case
    {"CREATE TABLE lists ("
     " exercise INTEGER PRIMARY KEY,"
     " path TEXT NOT NULL,"
     " hash BLOB NOT NULL,"
     " title TEXT NOT NULL,"
     " first_used INTEGER NOT NULL," // ms since the epoch, UTC
     " last_used INTEGER NOT NULL)",
     "ALTER TABLE answers ADD COLUMN slip INTEGER NOT NULL DEFAULT 0"},
    // 5: the memory states of spaced review, made from the answers already recorded
    memoryStatesSchema(),
}};
constexpr int kFirstVersionWithMemoryStates = 5;

// The record holds every typed answer and its time: only the learner may read it.
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kOwnerFolder = kOwnerOnly | QFileDevice::ExeOwner;

// Creates the folders that are missing, each for the learner alone; folders already there keep
// the rights the learner gave them.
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

// An empty file made by the program itself, so that SQLite's journal files take its rights.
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

} // namespace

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
};

namespace {
QAtomicInt g_serials;
}

Record::Record(const QString &path) : m_path(path), m_serial(g_serials.fetchAndAddRelaxed(1) + 1)
{
    open();
}

Record::~Record() = default;

bool Record::isRecording() const
{
    return m_db && m_db->recording;
}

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
    q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(limit ? pages : 1073741823));
}

void Record::mend()
{
    if (m_damageFound && m_db) {
        setAside();
        return;
    }
    if (!m_db)
        open();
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
    const QString keptAs = QStringLiteral("Your progress record was damaged. It has been kept as %1")
                               .arg(nativePath(aside));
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
bool Record::openFile()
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
    if (!isWholeInside())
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
    // A newer Pitrenka's record stays exactly as it is, for that version to go on with.
    if (version > kSchemaVersion) {
        reportProblem(kNewerSchema.arg(nativePath(m_path)));
        m_db.reset();
        return false;
    }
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
    m_db->recording = true;
    ++m_openings;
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
        reportProblem(kNewerSchema.arg(nativePath(m_path)));
        m_db.reset();
        return false;
    }
    bool ok = true;
    for (int step = version; ok && step < kSchemaVersion; ++step) {
        for (const char *sql : kMigrations[std::size_t(step)])
            ok = ok && q.exec(QString::fromLatin1(sql));
    }
    QSqlError replayError;
    if (ok && version < kFirstVersionWithMemoryStates) {
        replayError = progress::rebuildMemoryStates(m_db->db);
        ok = !replayError.isValid();
    }
    if (ok && version < kSchemaVersion)
        ok = q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (ok && q.exec(QStringLiteral("COMMIT")))
        return true;
    const QSqlError error = replayError.isValid() ? replayError : q.lastError();
    QSqlQuery(m_db->db).exec(QStringLiteral("ROLLBACK"));
    if (isDamage(error))
        return false;
    reportProblem(QStringLiteral("Pitrenka cannot update your progress record %1 (%2). The lessons work, but "
                                 "nothing is recorded.")
                      .arg(nativePath(m_path), reasonOf(error)));
    m_db.reset();
    return false;
}

// The error must be read after the statement ran: read with it as a neighbouring argument, it
// may be taken before (the order of arguments is the compiler's) and be empty.
WriteOutcome Record::checkWrite(const QSqlError &error)
{
    // Another copy of the program holding the file only delays the write: it is tried again.
    if (isBusy(error))
        return m_lastOutcome = WriteOutcome::Busy;
    if (primaryCode(error) == kConstraint)
        return m_lastOutcome = WriteOutcome::Refused;
    if (isDamage(error)) {
        setAside();
        return m_lastOutcome = isRecording() ? WriteOutcome::Busy : WriteOutcome::Stopped;
    }
    stopRecording(QStringLiteral("Pitrenka cannot write your progress record %1 (%2). The lessons work; what you "
                                 "answer now is kept and written when the record can be written again.")
                      .arg(nativePath(m_path), reasonOf(error)));
    return m_lastOutcome = WriteOutcome::Stopped;
}

qint64 Record::startRun(int exercise, int mode, const QDateTime &at)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return 0;
    }
    QSqlQuery &q = m_db->prepared("INSERT INTO runs (exercise, mode, started_at) VALUES (?, ?, ?)");
    q.bindValue(0, exercise);
    q.bindValue(1, mode);
    q.bindValue(2, at.toMSecsSinceEpoch());
    if (!q.exec()) {
        checkWrite(q.lastError());
        return 0;
    }
    const qint64 id = q.lastInsertId().toLongLong();
    m_lastOutcome = WriteOutcome::Written;
    resumed();
    return id;
}

void Record::completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at)
{
    m_lastOutcome = WriteOutcome::Written;
    if (run == 0)
        return;
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    QSqlQuery &q = m_db->prepared("UPDATE runs SET completed_at = ?, errors = ?, duration_ms = ? WHERE id = ?");
    q.bindValue(0, at.toMSecsSinceEpoch());
    q.bindValue(1, errors);
    q.bindValue(2, durationMs);
    q.bindValue(3, run);
    if (!q.exec()) {
        checkWrite(q.lastError());
        return;
    }
    resumed();
}

void Record::addAnswer(qint64 run, const RecordedAnswer &answer)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    QSqlQuery &q = m_db->prepared(
        "INSERT INTO answers (run_id, exercise, mode, position, item, typed, verdict, first_try, answered_at, day, slip)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bindValue(0, run ? QVariant(run) : QVariant());
    q.bindValue(1, answer.exercise);
    q.bindValue(2, answer.mode);
    q.bindValue(3, answer.position);
    q.bindValue(4, text(answer.item));
    q.bindValue(5, text(answer.typed));
    q.bindValue(6, int(answer.verdict));
    q.bindValue(7, answer.firstTry ? 1 : 0);
    q.bindValue(8, answer.at.toMSecsSinceEpoch());
    q.bindValue(9, answer.at.toUTC().date().toString(kDayFormat));
    q.bindValue(10, answer.slip ? 1 : 0);
    // The answer and the review it makes are kept together or not at all.
    QSqlError error;
    {
        QSqlQuery transaction = m_db->query();
        if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE")))
            error = transaction.lastError();
        else if (!q.exec())
            error = q.lastError();
        else
            error = reviewItem(m_db->db, run, answer.exercise, answer.position, gradeFor(answer.verdict, answer.slip),
                               answer.at.toMSecsSinceEpoch());
        if (!error.isValid() && !transaction.exec(QStringLiteral("COMMIT")))
            error = transaction.lastError();
        if (error.isValid())
            transaction.exec(QStringLiteral("ROLLBACK"));
    }
    if (error.isValid()) {
        checkWrite(error);
        return;
    }
    m_lastOutcome = WriteOutcome::Written;
    resumed();
}

void Record::rememberList(const KnownList &list)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return;
    }
    QSqlQuery &q = m_db->prepared(
        "INSERT INTO lists (exercise, path, hash, title, first_used, last_used) VALUES (?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (exercise) DO UPDATE SET path = excluded.path, hash = excluded.hash, title = excluded.title,"
        " last_used = max(last_used, excluded.last_used)");
    q.bindValue(0, list.exercise);
    q.bindValue(1, text(list.identity.path));
    q.bindValue(2, list.identity.hash.isNull() ? QByteArray("") : list.identity.hash);
    q.bindValue(3, text(list.identity.title));
    q.bindValue(4, list.firstUsed);
    q.bindValue(5, list.lastUsed);
    if (!q.exec()) {
        checkWrite(q.lastError());
        return;
    }
    m_lastOutcome = WriteOutcome::Written;
    resumed();
}

namespace {

// Runs a prepared query and hands each row to f; the query is finished after, so that its
// statement holds no read lock while the learner answers. The error, if any, is returned.
template <typename F>
QSqlError forEachRow(QSqlQuery &q, F &&f)
{
    QSqlError error;
    if (q.exec()) {
        while (q.next())
            f(q);
    } else {
        error = q.lastError();
    }
    q.finish();
    return error;
}

} // namespace

void Record::checkRead(const QSqlError &error) const
{
    if (isDamage(error))
        m_damageFound = true;
}

std::vector<KnownList> Record::lists(bool *ok) const
{
    std::vector<KnownList> lists;
    if (ok)
        *ok = false;
    if (!m_db)
        return lists;
    QSqlQuery &q = m_db->prepared("SELECT exercise, path, hash, title, first_used, last_used,"
                                  " EXISTS (SELECT 1 FROM answers a WHERE a.exercise = lists.exercise)"
                                  " FROM lists ORDER BY first_used, exercise");
    const QSqlError error = forEachRow(q, [&lists](const QSqlQuery &row) {
        KnownList list;
        list.exercise = row.value(0).toInt();
        list.identity = {row.value(1).toString(), row.value(2).toByteArray(), row.value(3).toString()};
        list.firstUsed = row.value(4).toLongLong();
        list.lastUsed = row.value(5).toLongLong();
        list.answered = row.value(6).toBool();
        list.storedVersion = list.version;
        lists.push_back(std::move(list));
    });
    checkRead(error);
    if (ok)
        *ok = !error.isValid();
    return lists;
}

int Record::highestExercise(bool *ok) const
{
    int highest = 0;
    if (ok)
        *ok = false;
    if (!m_db)
        return highest;
    // Answers of a list forgotten by an older version still hold its number.
    QSqlQuery &q = m_db->prepared("SELECT max(coalesce((SELECT max(exercise) FROM lists), 0),"
                                  " coalesce((SELECT max(exercise) FROM runs), 0),"
                                  " coalesce((SELECT max(exercise) FROM answers), 0))");
    const QSqlError error = forEachRow(q, [&highest](const QSqlQuery &row) { highest = row.value(0).toInt(); });
    checkRead(error);
    if (ok)
        *ok = !error.isValid();
    return highest;
}

ExerciseSummary Record::summary(int exercise) const
{
    ExerciseSummary s;
    if (!m_db)
        return s;
    const auto accuracyOf = [this](QSqlQuery &q) {
        Accuracy a;
        checkRead(forEachRow(q, [&a](const QSqlQuery &row) { a = {row.value(0).toInt(), row.value(1).toInt()}; }));
        return a;
    };
    QSqlQuery &runs = m_db->prepared("SELECT count(*) FROM runs WHERE exercise = ? AND completed_at IS NOT NULL");
    runs.bindValue(0, exercise);
    checkRead(forEachRow(runs, [&s](const QSqlQuery &row) { s.runsCompleted = row.value(0).toInt(); }));

    QSqlQuery &all = m_db->prepared("SELECT count(*), coalesce(sum(verdict = 0), 0) FROM answers"
                                    " WHERE exercise = ? AND first_try = 1");
    all.bindValue(0, exercise);
    s.allRuns = accuracyOf(all);

    // The latest run with an answer is found among the runs, not by sorting the answers.
    QSqlQuery &last = m_db->prepared("SELECT count(*), coalesce(sum(verdict = 0), 0) FROM answers"
                                     " WHERE first_try = 1 AND run_id = (SELECT r.id FROM runs r WHERE r.exercise = ?"
                                     "  AND EXISTS (SELECT 1 FROM answers a WHERE a.run_id = r.id)"
                                     "  ORDER BY r.id DESC LIMIT 1)");
    last.bindValue(0, exercise);
    s.lastRun = accuracyOf(last);
    return s;
}

std::vector<MissedItem> Record::mostMissed(int exercise, int limit) const
{
    std::vector<MissedItem> missed;
    if (!m_db)
        return missed;
    // A list's entries move when its file is edited; their text is what stays.
    QSqlQuery &q = isListExercise(exercise)
                       ? m_db->prepared("SELECT min(position), item, count(*) AS misses FROM answers"
                                        " WHERE exercise = ? AND verdict IN (1, 2) AND position >= 0"
                                        " GROUP BY item ORDER BY misses DESC, min(position) LIMIT ?")
                       : m_db->prepared("SELECT position, max(item), count(*) AS misses FROM answers"
                                        " WHERE exercise = ? AND verdict IN (1, 2) AND position >= 0"
                                        " GROUP BY position ORDER BY misses DESC, position LIMIT ?");
    q.bindValue(0, exercise);
    q.bindValue(1, limit);
    checkRead(forEachRow(q, [&missed](const QSqlQuery &row) {
        missed.push_back({row.value(0).toInt(), row.value(1).toString(), row.value(2).toInt()});
    }));
    return missed;
}

std::vector<DayAccuracy> Record::dailyAccuracy(int exercise, QDate first, QDate last) const
{
    std::vector<DayAccuracy> days;
    for (QDate d = first; d <= last; d = d.addDays(1))
        days.push_back({d, {}});
    if (!m_db || days.empty())
        return days;
    // Days are those of the zone the learner is in now, whatever zone the answer was given in:
    // each day is the span of instants between two local midnights. An answer dated after the
    // last day (a clock that ran ahead) counts on the last day.
    QStringList spans;
    for (std::size_t k = 0; k < days.size(); ++k) {
        const bool last = k + 1 == days.size();
        spans << QStringLiteral("(%1, %2, %3)")
                     .arg(k)
                     .arg(days[k].day.startOfDay().toMSecsSinceEpoch())
                     .arg(last ? std::numeric_limits<qint64>::max()
                               : days[k].day.addDays(1).startOfDay().toMSecsSinceEpoch());
    }
    QSqlQuery q = m_db->query();
    q.prepare(QStringLiteral("WITH spans(k, lo, hi) AS (VALUES %1)"
                             " SELECT k, count(*), coalesce(sum(verdict = 0), 0) FROM spans JOIN answers"
                             " ON answers.exercise = ? AND answers.first_try = 1"
                             " AND answers.answered_at >= lo AND answers.answered_at < hi GROUP BY k")
                  .arg(spans.join(QLatin1Char(','))));
    q.bindValue(0, exercise);
    checkRead(forEachRow(q, [&days](const QSqlQuery &row) {
        const qint64 k = row.value(0).toLongLong();
        if (k >= 0 && k < qint64(days.size()))
            days[std::size_t(k)].accuracy = {row.value(1).toInt(), row.value(2).toInt()};
    }));
    return days;
}

std::optional<fsrs::MemoryState> Record::memoryState(int exercise, int position) const
{
    if (!m_db)
        return std::nullopt;
    QSqlError error;
    const std::optional<fsrs::MemoryState> state = progress::memoryState(m_db->db, exercise, position, &error);
    checkRead(error);
    return state;
}

std::vector<fsrs::MemoryState> Record::memoryStates(int exercise) const
{
    if (!m_db)
        return {};
    QSqlError error;
    std::vector<fsrs::MemoryState> states = progress::memoryStates(m_db->db, exercise, &error);
    checkRead(error);
    return states;
}

int Record::dueCount(const QDateTime &now) const
{
    if (!m_db)
        return 0;
    QSqlError error;
    const int count = progress::dueCount(m_db->db, endOfDay(now), &error);
    checkRead(error);
    return count;
}

std::vector<DueItem> Record::dueItems(fsrs::Instant until) const
{
    if (!m_db)
        return {};
    QSqlError error;
    std::vector<DueItem> items = progress::dueItems(m_db->db, until, &error);
    checkRead(error);
    return items;
}

std::optional<fsrs::Instant> Record::firstDue(fsrs::Instant from) const
{
    if (!m_db)
        return std::nullopt;
    QSqlError error;
    const std::optional<fsrs::Instant> due = progress::firstDue(m_db->db, from, &error);
    checkRead(error);
    return due;
}

bool Record::rebuildMemoryStates()
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        return false;
    }
    QSqlError error;
    {
        QSqlQuery transaction = m_db->query();
        if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE")))
            error = transaction.lastError();
        else
            error = progress::rebuildMemoryStates(m_db->db);
        if (!error.isValid() && !transaction.exec(QStringLiteral("COMMIT")))
            error = transaction.lastError();
        if (error.isValid())
            transaction.exec(QStringLiteral("ROLLBACK"));
    }
    if (error.isValid()) {
        checkWrite(error);
        return false;
    }
    m_lastOutcome = WriteOutcome::Written;
    resumed();
    return true;
}

std::set<int> Record::toPractise(int exercise, int runs) const
{
    std::set<int> positions;
    if (!m_db)
        return positions;
    // Runs without a single answer (started and left) do not push mistakes out of the window.
    QSqlQuery &q = m_db->prepared("SELECT DISTINCT position FROM answers WHERE verdict IN (1, 2) AND position >= 0 AND run_id IN"
                                  " (SELECT r.id FROM runs r WHERE r.exercise = ?"
                                  "  AND EXISTS (SELECT 1 FROM answers a WHERE a.run_id = r.id)"
                                  "  ORDER BY r.id DESC LIMIT ?)");
    q.bindValue(0, exercise);
    q.bindValue(1, runs);
    checkRead(forEachRow(q, [&positions](const QSqlQuery &row) { positions.insert(row.value(0).toInt()); }));
    return positions;
}

bool Record::forgetAll(QString *why)
{
    if (!m_db) {
        m_lastOutcome = WriteOutcome::Stopped;
        if (why)
            *why = QStringLiteral("The progress record could not be opened.");
        return false;
    }
    QSqlQuery q = m_db->query();
    const bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(QStringLiteral("DELETE FROM answers"))
                    && q.exec(QStringLiteral("DELETE FROM runs")) && q.exec(QStringLiteral("DELETE FROM lists"))
                    && q.exec(QStringLiteral("DELETE FROM memory_states")) && q.exec(QStringLiteral("COMMIT"));
    if (ok) {
        m_lastOutcome = WriteOutcome::Written;
        resumed();
        return true;
    }
    const QSqlError error = q.lastError();
    QSqlQuery(m_db->db).exec(QStringLiteral("ROLLBACK"));
    if (why)
        *why = QStringLiteral("Your progress could not be forgotten: %1.").arg(reasonOf(error));
    // Busy or not, nothing was forgotten; the learner decides whether to try again.
    m_lastOutcome = isBusy(error) ? WriteOutcome::Busy : WriteOutcome::Stopped;
    if (!isBusy(error))
        checkWrite(error);
    return false;
}

QString defaultRecordPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/Pitrenka");
    return folder + QStringLiteral("/progress.sqlite");
}

namespace {
Record *g_override = nullptr;
}

void setRecord(Record *service)
{
    g_override = service;
}

Record *installedRecord()
{
    return g_override;
}

} // namespace progress
