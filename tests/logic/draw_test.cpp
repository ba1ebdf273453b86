// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random draws: positions from r, and a fresh-position draw that never spins.
#include "platform/draw.h"

#include <QTest>

#include <cmath>

using platform::SequenceDraw;

// Checks how a random value r in [0, 1) becomes one of count positions starting at first, and how
// drawFresh looks for a position the predicate accepts without looping forever. SequenceDraw hands
// out fixed values, so each result can be traced by hand. ClockDraw is only checked for staying in
// range.
class DrawTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void position_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // r = 0 gives first, here 1.
        QTest::addRow("lowest r gives the first") << 0.0 << 1 << 23 << 1;
        QTest::addRow("highest r gives the last") << std::nextafter(1.0, 0.0) << 1 << 23 << 23;
        // r just below 1 gives first + count - 1, here 24 + 16 - 1 = 39.
        QTest::addRow("highest r, range not starting at 0") << std::nextafter(1.0, 0.0) << 24 << 16 << 39;
        QTest::addRow("highest r, one position") << std::nextafter(1.0, 0.0) << 40 << 1 << 40;
        // 0.5 × 3 = 1.5 is cut to 1; rounding would give 2.
        QTest::addRow("integer part, not rounding") << 0.5 << 0 << 3 << 1;
        // 24 + 0.75 × 16 = 24 + 12 = 36.
        QTest::addRow("range not starting at 0") << 0.75 << 24 << 16 << 36;
        // r = 1 lies outside [0, 1) and gives first rather than a position one past the end.
        QTest::addRow("r of 1 out of range is taken as 0") << 1.0 << 24 << 8 << 24;
    }
    void position()
    {
        QFETCH(double, r);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, expected);
        SequenceDraw draw({r});
        QCOMPARE(platform::drawPosition(draw, first, count), expected);
    }

    void freshSkipsSolvedPositions()
    {
        SequenceDraw draw({0.0, 0.1, 0.9});
        // Only 9 passes the predicate, and the draw must end on it.
        const auto fresh = platform::drawFresh(draw, 0, 9, [](int k) { return k == 9; });
        QCOMPARE(fresh, std::optional<int>(9));
    }

    void freshNeverSpins()
    {
        SequenceDraw draw({0.0});
        // When no position passes, the result is nullopt instead of an endless loop.
        QCOMPARE(platform::drawFresh(draw, 0, 9, [](int) { return false; }), std::nullopt);
        // A draw that keeps missing still ends on the one fresh position.
        QCOMPARE(platform::drawFresh(draw, 0, 9, [](int k) { return k == 4; }), std::optional<int>(4));
    }

    void clockDrawStaysInRange()
    {
        platform::ClockDraw draw;
        for (int i = 0; i < 1000; ++i) {
            const double r = draw.next();
            // Every value from ClockDraw must lie in [0, 1), the range drawPosition is given.
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }
};

QTEST_APPLESS_MAIN(DrawTest)
#include "draw_test.moc"
