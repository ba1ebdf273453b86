// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/record.h"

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

#include <array>
#include <map>

namespace progress {

namespace {

// SQLite's primary result codes; the driver reports extended codes, whose low byte is the primary.
constexpr int kBusy = 5;
constexpr int kCorrupt = 11;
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
     " day TEXT NOT NULL)"},          // the learner's local date, yyyy-MM-dd
    // 2: indexes for the Progress window and the practice runs
    {"CREATE INDEX answers_by_day ON answers(exercise, first_try, day, verdict)",
     "CREATE INDEX answers_missed ON answers(exercise, verdict, position)",
     "CREATE INDEX answers_by_run ON answers(run_id, first_try, verdict)",
     "CREATE INDEX runs_by_exercise ON runs(exercise, completed_at)"},
}};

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

Record::Record(const QString &path) : m_path(path)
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
    return m_problem.take();
}

void Record::reportProblem(const QString &text)
{
    m_problem.report(text);
}

void Record::stopRecording(const QString &problem)
{
    reportProblem(problem);
    if (m_db)
        m_db->recording = false;
}

void Record::open()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        reportProblem(QStringLiteral("Pitrenka cannot keep your progress: its SQLite database driver is missing. "
                                     "The lessons work, but nothing is recorded."));
        return;
    }
    const bool inMemory = m_path == QLatin1String(":memory:");
    if (!inMemory && !QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        reportProblem(QStringLiteral("Pitrenka cannot create the folder of your progress record (%1). "
                                     "The lessons work, but nothing is recorded.")
                          .arg(nativePath(QFileInfo(m_path).absolutePath())));
        return;
    }
    if (openFile())
        return;
    if (inMemory || !m_db)
        return;
    // A damaged file is the learner's: it is kept beside the new one, never deleted. Its journal
    // files are copied while they are still there (SQLite removes them when it lets the file go),
    // and must not be left for the fresh record to apply.
    const QString aside = asideName(m_path);
    bool moved = true;
    QStringList companions;
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFile::exists(companion)) {
            moved = moved && QFile::copy(companion, aside + QLatin1String(suffix));
            companions << companion;
        }
    }
    m_db.reset();
    moved = moved && QFile::rename(m_path, aside);
    for (const QString &companion : std::as_const(companions)) {
        if (moved && QFile::exists(companion))
            moved = QFile::remove(companion);
    }
    if (!moved) {
        reportProblem(QStringLiteral("Your progress record %1 is damaged and could not be moved aside. "
                                     "The lessons work, but nothing is recorded.")
                          .arg(nativePath(m_path)));
        return;
    }
    reportProblem(QStringLiteral("Your progress record was damaged. It has been kept as %1 and a new record "
                                 "has been started.")
                      .arg(nativePath(aside)));
    if (!openFile())
        stopRecording(QStringLiteral("Pitrenka cannot start a new progress record at %1. The lessons work, but "
                                     "nothing is recorded.")
                          .arg(nativePath(m_path)));
}

// True when the database is open and at this version. False with m_db kept when the file is
// not a database or is corrupt (the caller moves it aside); false with m_db gone otherwise.
bool Record::openFile()
{
    m_db = std::make_unique<Connection>(m_path);
    const QString cannotOpen = QStringLiteral("Pitrenka cannot open your progress record %1 (%2). The lessons "
                                              "work, but nothing is recorded.");
    if (!m_db->db.open()) {
        reportProblem(cannotOpen.arg(nativePath(m_path), m_db->db.lastError().text()));
        m_db.reset();
        return false;
    }
    QSqlQuery q = m_db->query();
    // The first read of the file tells a damaged one: nothing before it touches the pages.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (isDamage(q.lastError()))
            return false;
        reportProblem(cannotOpen.arg(nativePath(m_path), q.lastError().text()));
        m_db.reset();
        return false;
    }
    q.finish();
    // Another copy of the program may be writing: wait for it rather than fail.
    q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // A newer Pitrenka's record stays exactly as it is, for that version to go on with.
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next() && q.value(0).toInt() > kSchemaVersion) {
        reportProblem(kNewerSchema.arg(nativePath(m_path)));
        m_db.reset();
        return false;
    }
    q.finish();
    // WAL keeps every committed answer through a kill; NORMAL syncs at checkpoints only, which
    // loses nothing when the program dies and keeps an answer's write well under a millisecond.
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (!migrate())
        return false;
    m_db->recording = true;
    return true;
}

bool Record::migrate()
{
    QSqlQuery q = m_db->query();
    // IMMEDIATE: two copies starting at once on a new file must not both create the tables.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        if (isDamage(q.lastError()))
            return false;
        reportProblem(QStringLiteral("Pitrenka cannot write your progress record %1 (%2). The lessons work, but "
                                     "nothing is recorded.")
                          .arg(nativePath(m_path), q.lastError().text()));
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
    if (ok && version < kSchemaVersion)
        ok = q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (ok && q.exec(QStringLiteral("COMMIT")))
        return true;
    const QSqlError error = q.lastError();
    QSqlQuery(m_db->db).exec(QStringLiteral("ROLLBACK"));
    if (isDamage(error))
        return false;
    reportProblem(QStringLiteral("Pitrenka cannot update your progress record %1 (%2). The lessons work, but "
                                 "nothing is recorded.")
                      .arg(nativePath(m_path), q.lastError().text()));
    m_db.reset();
    return false;
}

void Record::checkWrite(bool ok, const QSqlError &error)
{
    if (ok)
        return;
    // A copy of the program holding the file longer than the busy timeout, or a value the table
    // refuses, costs this one write; a full disk, a file gone read-only or damaged ends recording.
    const int code = primaryCode(error);
    if (code == kBusy || code == kConstraint)
        return;
    stopRecording(QStringLiteral("Pitrenka cannot write your progress record %1 any more (%2). The lessons work, "
                                 "but nothing more is recorded in this session.")
                      .arg(nativePath(m_path), error.text()));
}

qint64 Record::startRun(int exercise, int mode, const QDateTime &at)
{
    if (!isRecording())
        return 0;
    QSqlQuery &q = m_db->prepared("INSERT INTO runs (exercise, mode, started_at) VALUES (?, ?, ?)");
    q.bindValue(0, exercise);
    q.bindValue(1, mode);
    q.bindValue(2, at.toMSecsSinceEpoch());
    const bool ok = q.exec();
    checkWrite(ok, q.lastError());
    return ok ? q.lastInsertId().toLongLong() : 0;
}

void Record::completeRun(qint64 run, int errors, qint64 durationMs, const QDateTime &at)
{
    if (!isRecording() || run == 0)
        return;
    QSqlQuery &q = m_db->prepared("UPDATE runs SET completed_at = ?, errors = ?, duration_ms = ? WHERE id = ?");
    q.bindValue(0, at.toMSecsSinceEpoch());
    q.bindValue(1, errors);
    q.bindValue(2, durationMs);
    q.bindValue(3, run);
    checkWrite(q.exec(), q.lastError());
}

void Record::addAnswer(qint64 run, const RecordedAnswer &answer)
{
    if (!isRecording())
        return;
    QSqlQuery &q = m_db->prepared(
        "INSERT INTO answers (run_id, exercise, mode, position, item, typed, verdict, first_try, answered_at, day)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bindValue(0, run ? QVariant(run) : QVariant());
    q.bindValue(1, answer.exercise);
    q.bindValue(2, answer.mode);
    q.bindValue(3, answer.position);
    q.bindValue(4, text(answer.item));
    q.bindValue(5, text(answer.typed));
    q.bindValue(6, int(answer.verdict));
    q.bindValue(7, answer.firstTry ? 1 : 0);
    q.bindValue(8, answer.at.toMSecsSinceEpoch());
    q.bindValue(9, answer.at.toLocalTime().date().toString(kDayFormat));
    checkWrite(q.exec(), q.lastError());
}

namespace {

// Runs a prepared query and hands each row to f; the query is finished after, so that its
// statement holds no read lock while the learner answers.
template <typename F>
void forEachRow(QSqlQuery &q, F &&f)
{
    if (q.exec()) {
        while (q.next())
            f(q);
    }
    q.finish();
}

Accuracy accuracyOf(QSqlQuery &q)
{
    Accuracy a;
    if (q.exec() && q.next()) {
        a.tried = q.value(0).toInt();
        a.right = q.value(1).toInt();
    }
    q.finish();
    return a;
}

} // namespace

ExerciseSummary Record::summary(int exercise) const
{
    ExerciseSummary s;
    if (!m_db)
        return s;
    QSqlQuery &runs = m_db->prepared("SELECT count(*) FROM runs WHERE exercise = ? AND completed_at IS NOT NULL");
    runs.bindValue(0, exercise);
    if (runs.exec() && runs.next())
        s.runsCompleted = runs.value(0).toInt();
    runs.finish();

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
    QSqlQuery &q = m_db->prepared("SELECT position, max(item), count(*) AS misses FROM answers"
                                  " WHERE exercise = ? AND verdict IN (1, 2) AND position >= 0"
                                  " GROUP BY position ORDER BY misses DESC, position LIMIT ?");
    q.bindValue(0, exercise);
    q.bindValue(1, limit);
    forEachRow(q, [&missed](const QSqlQuery &row) {
        missed.push_back({row.value(0).toInt(), row.value(1).toString(), row.value(2).toInt()});
    });
    return missed;
}

std::vector<DayAccuracy> Record::dailyAccuracy(int exercise, QDate first, QDate last) const
{
    std::vector<DayAccuracy> days;
    for (QDate d = first; d <= last; d = d.addDays(1))
        days.push_back({d, {}});
    if (!m_db || days.empty())
        return days;
    QSqlQuery &q = m_db->prepared("SELECT day, count(*), sum(verdict = 0) FROM answers"
                                  " WHERE exercise = ? AND first_try = 1 AND day BETWEEN ? AND ? GROUP BY day");
    q.bindValue(0, exercise);
    q.bindValue(1, first.toString(kDayFormat));
    q.bindValue(2, last.toString(kDayFormat));
    forEachRow(q, [&days, first](const QSqlQuery &row) {
        const QDate day = QDate::fromString(row.value(0).toString(), kDayFormat);
        const qint64 k = first.daysTo(day);
        if (day.isValid() && k >= 0 && k < qint64(days.size()))
            days[std::size_t(k)].accuracy = {row.value(1).toInt(), row.value(2).toInt()};
    });
    return days;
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
    forEachRow(q, [&positions](const QSqlQuery &row) { positions.insert(row.value(0).toInt()); });
    return positions;
}

bool Record::forgetAll()
{
    if (!isRecording())
        return false;
    QSqlQuery q = m_db->query();
    const bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(QStringLiteral("DELETE FROM answers"))
                    && q.exec(QStringLiteral("DELETE FROM runs")) && q.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        checkWrite(false, q.lastError());
        QSqlQuery(m_db->db).exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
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

Record &record()
{
    if (g_override)
        return *g_override;
    // The file closes with the application, while the SQL driver is still there.
    static std::unique_ptr<Record> file;
    if (!file) {
        file = std::make_unique<Record>(defaultRecordPath());
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QObject::destroyed, [] { file.reset(); });
    }
    return *file;
}

void setRecord(Record *service)
{
    g_override = service;
}

} // namespace progress
