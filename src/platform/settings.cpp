// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace platform {

void Settings::setFlag(const QString &key, bool value)
{
    // Reading with !value as the fallback makes a key that was never stored count as a change, so
    // the first setting always emits the signal.
    const bool before = flag(key, !value);
    writeFlag(key, value);
    if (before != value)
        Q_EMIT flagChanged(key, value);
}

QString Settings::takeProblem()
{
    return m_problem.take();
}

void Settings::reportProblem(const QString &text)
{
    m_problem.report(text);
}

namespace {

// Asks QSettings where a per-user INI file for this organisation and application would be. Empty
// names become "Pitrenka". The probe only reports the path and writes nothing.
QString defaultPath()
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    const QString program = QStringLiteral("Pitrenka");
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, organisation.isEmpty() ? program : organisation,
                          application.isEmpty() ? program : application);
    return probe.fileName();
}

} // namespace

FileSettings::FileSettings() : FileSettings(defaultPath()) {}

FileSettings::FileSettings(const QString &path)
{
    open(path);
}

FileSettings::~FileSettings() = default;

QString FileSettings::path() const
{
    return m_file->fileName();
}

void FileSettings::open(const QString &path)
{
    // Any status other than FormatError, including a file that is not there yet, keeps this
    // object.
    m_file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (m_file->status() != QSettings::FormatError)
        return;
    // A damaged file is the learner's: it is kept beside the new one, never deleted.
    m_file.reset();
    // The suffix stamps the time to the second, so damaged files found on different runs keep
    // separate names.
    const QString aside = path + QStringLiteral(".damaged-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(path, aside)) {
        reportProblem(QStringLiteral("Pitrenka's settings file was damaged. It has been kept as %1 and the "
                                     "settings start afresh.")
                          .arg(QDir::toNativeSeparators(aside)));
    } else {
        reportProblem(QStringLiteral("Pitrenka's settings file %1 is damaged and could not be moved aside; "
                                     "changed settings will not be kept.")
                          .arg(QDir::toNativeSeparators(path)));
    }
    // Reopened at the same path either way: after a rename it starts empty; if the rename failed,
    // the same damaged file stays behind it.
    m_file = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool FileSettings::readFlag(const QString &key, bool fallback) const
{
    // Only the exact texts "true" and "false" count. "1", "yes" or a list give the fallback, so a
    // hand-edited value never turns a flag on by chance.
    const QVariant value = m_file->value(key);
    if (!value.isValid() || !value.canConvert<bool>())
        return fallback;
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

void FileSettings::writeFlag(const QString &key, bool value)
{
    store(key, value);
}

QStringList FileSettings::readTexts(const QString &key) const
{
    const QVariant value = m_file->value(key);
    return value.canConvert<QStringList>() ? value.toStringList() : QStringList();
}

void FileSettings::writeTexts(const QString &key, const QStringList &values)
{
    store(key, values);
}

void FileSettings::store(const QString &key, const QVariant &value)
{
    // Each value is written to disk at once with sync(), so a setting survives even if the program
    // ends soon after. A file that cannot be written is reported, and the value lives on in
    // memory.
    m_file->setValue(key, value);
    m_file->sync();
    if (m_file->status() == QSettings::AccessError)
        reportProblem(QStringLiteral("Pitrenka cannot write its settings file %1; changed settings will "
                                     "last until the program ends.")
                          .arg(QDir::toNativeSeparators(m_file->fileName())));
}

// A key never written gives the fallback, as a missing entry in the file does.
bool MemorySettings::readFlag(const QString &key, bool fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void MemorySettings::writeFlag(const QString &key, bool value)
{
    m_values[key] = value;
}

QStringList MemorySettings::readTexts(const QString &key) const
{
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? QStringList() : found->second;
}

void MemorySettings::writeTexts(const QString &key, const QStringList &values)
{
    m_texts[key] = values;
}

namespace {
Settings *g_override = nullptr;
}

// Reads the first text of the key's list: "42" gives 42; an empty list or "abc" leaves ok false
// and gives the fallback.
int Settings::number(const QString &key, int fallback) const
{
    const QStringList stored = readTexts(key);
    bool ok = false;
    const int value = stored.isEmpty() ? 0 : stored.constFirst().toInt(&ok);
    return ok ? value : fallback;
}

Settings &settings()
{
    if (g_override)
        return *g_override;
    static FileSettings file;
    return file;
}

void setSettings(Settings *service)
{
    // A null pointer makes settings() return the program's file again.
    g_override = service;
}

} // namespace platform
