// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record (the file, written by its own thread) is opened once the lesson menu is on
// screen, not while the menu is built behind the splash: until then the review item counts
// nothing, and it counts the items due as soon as the record has been read.
#include "test_session.h"

#include "progress/record.h"
#include "progress/record_keeper.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

class RecordOpeningTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reviewItemCountsOnceTheRecordIsOpen()
    {
        TestSession session;
        progress::setRecord(nullptr); // the learner's file, through its writer
        {
            // Two items missed three days ago are due again by now.
            progress::Record file(progress::defaultRecordPath());
            const QDateTime at = QDateTime::currentDateTimeUtc().addDays(-3);
            const qint64 run = file.startRun(1, 0, at);
            for (const int position : {3, 4})
                file.addAnswer(run, {1, 0, position, u"item"_s, u"typed"_s, progress::AnswerVerdict::Wrong, true, at});
        }

        shell::shared().aboutShown = 1;
        widgets::Form *menu = shell::openWindow(shell::kMenu);
        QAction *item = controlOf<QAction>(menu, u"mnuReview"_s);
        QVERIFY(!progress::isRecordOpen());
        QCOMPARE(item->text(), u"Re&view due items (0)"_s);
        QVERIFY(!item->isEnabled());

        // A learner opening the File menu before the record has been opened opens it there.
        Q_EMIT controlOf<QMenu>(menu, u"mnuFile"_s)->aboutToShow();
        QVERIFY(progress::isRecordOpen());
        QTRY_COMPARE_WITH_TIMEOUT(item->text(), u"Re&view due items (2)"_s, 10000);
        QVERIFY(item->isEnabled());
        QCOMPARE(session.messages.count(), 0);
    }
};

QTEST_MAIN(RecordOpeningTest)

#include "record_opening_test.moc"
