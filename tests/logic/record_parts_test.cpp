// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's parts on their own: SQLite's codes in the learner's words, and which version a
// file's tables show.

#include "progress/record.h"
#include "progress/record_codes.h"
#include "progress/record_schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test slot runs once per row of its matching _data slot, and QFETCH reads that row's values
// by column name.
class RecordPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The driver reports SQLite's extended codes: the primary code in their low byte decides.
    void codesInTheLearnersWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sqliteText");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("damage");
        QTest::addColumn<bool>("busy");
        QTest::addRow("full") << 13 << u""_s << u"the disk is full"_s << false << false;
        QTest::addRow("read-only") << 8 << u""_s << u"the file can only be read"_s << false << false;
        // 8 | (5 << 8) is 1288: the low byte is still 8, so this extended code must give the same
        // words as the plain read-only code.
        QTest::addRow("read-only, journal not made") << (8 | (5 << 8)) << u""_s << u"the file can only be read"_s
                                                      << false << false;
        QTest::addRow("corrupt") << 11 << u""_s << u"the file is damaged"_s << true << false;
        QTest::addRow("not a database") << 26 << u""_s << u"the file is damaged"_s << true << false;
        QTest::addRow("busy") << 5 << u""_s << u"another program is using it"_s << false << true;
        QTest::addRow("busy in recovery") << (5 | (1 << 8)) << u""_s << u"another program is using it"_s << false
                                          << true;
        QTest::addRow("locked") << 6 << u""_s << u"another program is using it"_s << false << true;
        QTest::addRow("cannot open") << 14 << u""_s
                                     << u"the file cannot be opened; check that its folder exists and may be written"_s
                                     << false << false;
        // Without words of its own for a code, reasonOf is expected to give the SQLite text
        // trimmed, here with its outer spaces dropped.
        QTest::addRow("no words of ours") << 1 << u" no such table: x "_s << u"no such table: x"_s << false << false;
        // Neither a known code nor any SQLite text leaves only the fallback wording.
        QTest::addRow("no words at all") << 1 << u""_s << u"an unknown error"_s << false << false;
    }
    void codesInTheLearnersWords()
    {
        QFETCH(int, code);
        QFETCH(QString, sqliteText);
        QFETCH(QString, reason);
        QFETCH(bool, damage);
        QFETCH(bool, busy);
        // The SQLite text goes in as the database text and the code as its decimal string, the
        // form in which the driver reports them.
        const QSqlError error(QString(), sqliteText, QSqlError::StatementError, QString::number(code));
        QCOMPARE(progress::reasonOf(error), reason);
        QCOMPARE(progress::isDamage(error), damage);
        QCOMPARE(progress::isBusy(error), busy);
    }

    // Every step up to a version and none after it: anything else is a file that cannot be taken
    // further.
    void tablesShowTheirVersion_data()
    {
        QTest::addColumn<QStringList>("change"); // made to a record at the current version
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("agrees");
        // Rows are built from the current version, so they need no change when the version rises.
        const int current = progress::Record::kSchemaVersion;
        QTest::addRow("current") << QStringList{} << current << true;
        QTest::addRow("claims older") << QStringList{} << current - 1 << false;
        QTest::addRow("claims none") << QStringList{} << 0 << false;
        // A table that some step made, now gone, disagrees with the current version.
        QTest::addRow("a step's table gone") << QStringList{u"DROP TABLE lists"_s} << current << false;
        // This index is the last step's only sign, so a file without it agrees with the version
        // before: current minus one.
        QTest::addRow("the last step's index gone") << QStringList{u"DROP INDEX answers_by_item"_s} << current - 1
                                                    << true;
        // Unlike the row above, this index is not the last step's, so losing it matches no
        // version.
        QTest::addRow("an index gone") << QStringList{u"DROP INDEX answers_by_instant"_s} << current << false;
    }
    void tablesShowTheirVersion()
    {
        QFETCH(QStringList, change);
        QFETCH(int, version);
        QFETCH(bool, agrees);
        {
            // Every row reuses the connection name "parts", so it has to be removed at the end of
            // each row.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"parts"_s);
            db.setDatabaseName(u":memory:"_s);
            QVERIFY(db.open());
            QSqlError error;
            // A new empty database agrees only with version 0.
            QVERIFY(progress::tablesAreOfVersion(db, 0, &error));
            QVERIFY(!progress::tablesAreOfVersion(db, 1, &error));
            // A mere mismatch is not an error: the error stays unset.
            QVERIFY(!error.isValid());
            // upgradeSchema returns an invalid error when it succeeds, taking the empty file up to
            // the current version.
            QVERIFY(!progress::upgradeSchema(db, 0).isValid());
            QSqlQuery q(db);
            QVERIFY(q.exec(u"PRAGMA user_version"_s) && q.next());
            // The upgrade stamps user_version with the current version.
            QCOMPARE(q.value(0).toInt(), progress::Record::kSchemaVersion);
            for (const QString &sql : change)
                QVERIFY2(q.exec(sql), qPrintable(sql));
            // The change is applied after the upgrade, so each row checks the built tables against
            // the version that row claims.
            QCOMPARE(progress::tablesAreOfVersion(db, version, &error), agrees);
            QVERIFY(!error.isValid());
        }
        QSqlDatabase::removeDatabase(u"parts"_s);
    }
};

QTEST_GUILESS_MAIN(RecordPartsTest)
#include "record_parts_test.moc"
