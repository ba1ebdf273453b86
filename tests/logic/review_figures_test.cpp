// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The review figures the Progress window shows, worked out from a record with known memory states
// at a moved "now": the items due today and in the week after, the forecast by the learner's
// days, how well the items are remembered, and figures read on a later day than they were made.
#include "progress/record.h"
#include "progress/record_keeper.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::Record;
using progress::ReviewFigures;

namespace {

// Answers at 09:00 UTC: a first review makes Again due a day later, Hard two days, Good three.
const QDateTime kDay0(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);

void fill(Record &record)
{
    const qint64 run = record.startRun(1, 0, kDay0);
    const auto add = [&](int position, AnswerVerdict verdict, bool slip = false) {
        record.addAnswer(run, {1, 0, position, u"item"_s, u"typed"_s, verdict, true, kDay0, slip});
    };
    add(0, AnswerVerdict::Right);
    add(1, AnswerVerdict::Wrong);
    add(2, AnswerVerdict::Wrong, true);
    add(-1, AnswerVerdict::Wrong); // a word naming no item is no item to review
    record.completeRun(run, 2, 1000, kDay0);
    // Another exercise's items stay on its own page.
    const qint64 other = record.startRun(3, 0, kDay0);
    record.addAnswer(other, {3, 0, 5, u"item"_s, u"typed"_s, AnswerVerdict::Right, true, kDay0});
    record.completeRun(other, 0, 1000, kDay0);
}

// The forecast's days that have items, as "day:count".
QStringList daysWithItems(const ReviewFigures &figures)
{
    QStringList days;
    for (std::size_t k = 0; k < figures.forecast.size(); ++k) {
        if (figures.forecast[k] > 0)
            days << u"%1:%2"_s.arg(k).arg(figures.forecast[k]);
    }
    return days;
}

} // namespace

class ReviewFiguresTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void atAMovedNow_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("dueToday");
        QTest::addColumn<int>("dueSoon");
        QTest::addColumn<QStringList>("forecast");

        QTest::addRow("just answered") << kDay0.addSecs(3600) << 0 << 3 << QStringList{u"1:1"_s, u"2:1"_s, u"3:1"_s};
        QTest::addRow("next morning, before they fall due")
            << QDateTime(kDay0.date().addDays(1), QTime(6, 0), Qt::UTC) << 1 << 2
            << QStringList{u"0:1"_s, u"1:1"_s, u"2:1"_s};
        QTest::addRow("two days on") << kDay0.addDays(2) << 2 << 1 << QStringList{u"0:2"_s, u"1:1"_s};
        QTest::addRow("forty days on, all overdue") << kDay0.addDays(40) << 3 << 0 << QStringList{u"0:3"_s};
        // An hour after "just answered", where that is already the next day.
        QTest::addRow("fourteen hours east")
            << kDay0.addSecs(7200).toTimeZone(QTimeZone(14 * 3600)) << 1 << 2
            << QStringList{u"0:1"_s, u"1:1"_s, u"2:1"_s};
        // A clock set back before the answers: nothing is due before they were given.
        QTest::addRow("clock set back") << kDay0.addDays(-2) << 0 << 3
                                        << QStringList{u"3:1"_s, u"4:1"_s, u"5:1"_s};
    }
    void atAMovedNow()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, dueToday);
        QFETCH(int, dueSoon);
        QFETCH(QStringList, forecast);
        Record record(u":memory:"_s);
        fill(record);
        const ReviewFigures figures = progress::readFigures(record, 1, now).review;
        QCOMPARE(figures.items, 3);
        QCOMPARE(figures.firstDay, now.date());
        QCOMPARE(int(figures.forecast.size()), ReviewFigures::kForecastDays);
        QCOMPARE(figures.dueToday(), dueToday);
        QCOMPARE(figures.dueSoon(), dueSoon);
        QCOMPARE(daysWithItems(figures), forecast);
        QCOMPARE(progress::readFigures(record, 3, now).review.items, 1);
    }

    void rememberedLessAsTimeGoesBy()
    {
        Record record(u":memory:"_s);
        QVERIFY(!progress::readFigures(record, 1, kDay0).review.retrievability);
        fill(record);
        const auto recall = [&](int days) { return *progress::readFigures(record, 1, kDay0.addDays(days)).review.retrievability; };
        QCOMPARE(recall(0), 1.0);
        QVERIFY(recall(1) < 1.0);
        QVERIFY(recall(10) < recall(1));
        QVERIFY(recall(300) > 0.0);
    }

    // Figures made on one day and read on a later one: what fell due in between is due today.
    void movedToALaterDay_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("forecast");
        QTest::addRow("same day") << 0 << QStringList{u"0:1"_s, u"1:2"_s, u"3:4"_s, u"29:5"_s};
        QTest::addRow("two days on") << 2 << QStringList{u"0:3"_s, u"1:4"_s, u"27:5"_s};
        QTest::addRow("past the forecast") << 40 << QStringList{u"0:12"_s};
        QTest::addRow("an earlier day") << -1 << QStringList{u"0:1"_s, u"1:2"_s, u"3:4"_s, u"29:5"_s};
    }
    void movedToALaterDay()
    {
        QFETCH(int, days);
        QFETCH(QStringList, forecast);
        ReviewFigures made;
        made.firstDay = kDay0.date();
        made.forecast.assign(ReviewFigures::kForecastDays, 0);
        made.forecast[0] = 1;
        made.forecast[1] = 2;
        made.forecast[3] = 4;
        made.forecast[29] = 5;
        const ReviewFigures moved = progress::movedTo(made, kDay0.date().addDays(days));
        QCOMPARE(daysWithItems(moved), forecast);
        QCOMPARE(moved.firstDay, kDay0.date().addDays(std::max(days, 0)));
    }
};

QTEST_GUILESS_MAIN(ReviewFiguresTest)
#include "review_figures_test.moc"
