// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: values survive a restart, a damaged file is kept aside and reported once,
// a file that cannot be written is reported once and the run goes on with the learner's choice.
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void flagSurvivesARestart();
    void damagedFileIsKeptAsideAndReportedOnce_data();
    void damagedFileIsKeptAsideAndReportedOnce();
    void unwritableFileIsReportedOnceAndTheRunKeepsTheValue();
    void changeIsSignalledOnlyWhenTheValueChanges();
};

// Unset, the flag reads as the given default, true; the block ends the first instance before the
// second reads the file.
void SettingsTest::flagSurvivesARestart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pitrenka.ini"));
    {
        platform::FileSettings first(path);
        QCOMPARE(first.flag(QStringLiteral("input/hungarianKeys"), true), true);
        first.setFlag(QStringLiteral("input/hungarianKeys"), false);
    }
    platform::FileSettings second(path);
    QCOMPARE(second.flag(QStringLiteral("input/hungarianKeys"), true), false);
    QVERIFY(second.takeProblem().isEmpty());
}

void SettingsTest::damagedFileIsKeptAsideAndReportedOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    // The length 20 makes QByteArray keep the bytes past the leading zero, where a plain C string
    // would stop.
    QTest::addRow("binary garbage") << QByteArray("\x00\x01\xff\xfe garbage\n[[[\n=\n", 20);
    // A section header that is never closed, followed by a key.
    QTest::addRow("unclosed section") << QByteArray("[input\nhungarianKeys=true");
}

void SettingsTest::damagedFileIsKeptAsideAndReportedOnce()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pitrenka.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    platform::FileSettings settings(path);
    const QString problem = settings.takeProblem();
    QVERIFY2(problem.contains(QStringLiteral("damaged")), qPrintable(problem));
    // The problem is reported once; the second call finds nothing.
    QVERIFY(settings.takeProblem().isEmpty());

    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("Pitrenka.ini.damaged-*")});
    // Exactly one copy is kept aside, with the bytes as written.
    QCOMPARE(kept.size(), 1);
    QFile aside(dir.filePath(kept.first()));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);

    // After the move, setting a flag writes a new file at the same path, which a fresh instance
    // reads back.
    settings.setFlag(QStringLiteral("speech/enabled"), true);
    QCOMPARE(platform::FileSettings(path).flag(QStringLiteral("speech/enabled"), false), true);
}

void SettingsTest::unwritableFileIsReportedOnceAndTheRunKeepsTheValue()
{
    // A folder that is a file cannot be written into, even by root.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::FileSettings settings(dir.filePath(QStringLiteral("config/Pitrenka.ini")));
    // Three failed writes give one problem, not three, and the value set last stays readable for
    // the rest of the run.
    settings.setFlag(QStringLiteral("speech/slow"), true);
    settings.setFlag(QStringLiteral("speech/slow"), false);
    settings.setFlag(QStringLiteral("speech/slow"), true);
    QVERIFY(settings.takeProblem().contains(QStringLiteral("cannot write")));
    QVERIFY(settings.takeProblem().isEmpty());
    QCOMPARE(settings.flag(QStringLiteral("speech/slow"), false), true);
}

void SettingsTest::changeIsSignalledOnlyWhenTheValueChanges()
{
    platform::MemorySettings settings;
    QSignalSpy spy(&settings, &platform::Settings::flagChanged);
    settings.setFlag(QStringLiteral("input/hungarianKeys"), true); // unset reads as the opposite
    settings.setFlag(QStringLiteral("input/hungarianKeys"), true);
    // The second call sets the same value again and signals nothing, so there are two signals:
    // true, then false.
    settings.setFlag(QStringLiteral("input/hungarianKeys"), false);
    QCOMPARE(spy.size(), 2);
    // Argument 1 of the signal carries the new value.
    QCOMPARE(spy.last().at(1).toBool(), false);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
