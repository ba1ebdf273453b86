// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's options, kept between runs in the program's own settings file; an in-memory
// double stands in for the file in tests.
#pragma once

#include "platform/told_once.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QSettings;
class QVariant;

namespace platform {

class Settings : public QObject {
    Q_OBJECT
public:
    bool flag(const QString &key, bool fallback) const { return readFlag(key, fallback); }
    // Stores the value and tells every window that shows it.
    void setFlag(const QString &key, bool value);

    // A list of texts (the word lists opened last), empty when never set.
    QStringList texts(const QString &key) const { return readTexts(key); }
    void setTexts(const QString &key, const QStringList &values) { writeTexts(key, values); }

    // A whole number kept as a text; fallback when never set or not a number.
    int number(const QString &key, int fallback) const;

    // A problem met with the file (kept aside as damaged, or not writable), said once: the text
    // is handed out by the first call and empty afterwards.
    QString takeProblem();

Q_SIGNALS:
    void flagChanged(const QString &key, bool value);

protected:
    virtual bool readFlag(const QString &key, bool fallback) const = 0;
    virtual void writeFlag(const QString &key, bool value) = 0;
    virtual QStringList readTexts(const QString &key) const = 0;
    virtual void writeTexts(const QString &key, const QStringList &values) = 0;
    void reportProblem(const QString &text);

private:
    ToldOnce m_problem;
};

// The settings file: an INI file written whole and atomically, so a kill never leaves half of it.
class FileSettings final : public Settings {
public:
    // The program's own file in the learner's configuration folder.
    FileSettings();
    explicit FileSettings(const QString &path);
    ~FileSettings() override;

    QString path() const;

protected:
    bool readFlag(const QString &key, bool fallback) const override;
    void writeFlag(const QString &key, bool value) override;
    QStringList readTexts(const QString &key) const override;
    void writeTexts(const QString &key, const QStringList &values) override;

private:
    void open(const QString &path);
    void store(const QString &key, const QVariant &value);
    std::unique_ptr<QSettings> m_file;
};

class MemorySettings final : public Settings {
protected:
    bool readFlag(const QString &key, bool fallback) const override;
    void writeFlag(const QString &key, bool value) override;
    QStringList readTexts(const QString &key) const override;
    void writeTexts(const QString &key, const QStringList &values) override;

private:
    std::map<QString, bool> m_values;
    std::map<QString, QStringList> m_texts;
};

// The settings in use: the program's file, opened on first use, unless a test installs another.
Settings &settings();
void setSettings(Settings *service); // nullptr restores the file

} // namespace platform
