// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run that the drill and the review windows share: which question comes next after each kind
// of answer, what counts as missed, and when the run is over.
#include "platform/draw.h"
#include "wordlists/asking_run.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using wordlists::AskingOrder;
using wordlists::AskingRules;
using wordlists::AskingRun;

namespace {

const AskingRules kDrill{AskingOrder::AsGiven, true};
const AskingRules kReview{AskingOrder::AsGiven, false};

QString asked(const AskingRun &run)
{
    return run.isOver() ? u"end"_s : QString::number(run.current());
}

} // namespace

class AskingRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // steps: R right, W wrong, E empty (or Next after a solution), S the solution shown. The
    // questions asked, from the start and after each step.
    void stepsOfARun_data()
    {
        QTest::addColumn<bool>("drill");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("askedAfterEach");
        QTest::addColumn<QString>("count");

        QTest::newRow("all right") << true << 3 << u"RRR"_s << u"0 1 2 end"_s << u"3 of 3, 0 missed"_s;
        QTest::newRow("drill: a wrong answer stays, missed once") << true << 2 << u"WWRR"_s << u"0 0 0 1 end"_s
                                                                  << u"2 of 2, 1 missed"_s;
        QTest::newRow("drill: an empty answer passes it on") << true << 3 << u"ERRR"_s << u"0 1 2 0 end"_s
                                                             << u"3 of 3, 0 missed"_s;
        QTest::newRow("drill: a solution shown comes back last") << true << 3 << u"SERRR"_s
                                                                 << u"0 0 1 2 0 end"_s << u"3 of 3, 1 missed"_s;
        QTest::newRow("drill: the last one put off is asked again") << true << 1 << u"SER"_s << u"0 0 0 end"_s
                                                                    << u"1 of 1, 1 missed"_s;
        QTest::newRow("review: an empty answer is no answer") << false << 2 << u"ERR"_s << u"0 0 1 end"_s
                                                              << u"2 of 2, 0 missed"_s;
        QTest::newRow("review: a solution shown is done, missed") << false << 3 << u"SERR"_s << u"0 0 1 2 end"_s
                                                                  << u"3 of 3, 1 missed"_s;
        QTest::newRow("review: wrong, then its solution: one miss") << false << 2 << u"WSER"_s
                                                                    << u"0 0 0 1 end"_s << u"2 of 2, 1 missed"_s;
        QTest::newRow("steps after the end change nothing") << true << 1 << u"RRWSE"_s << u"0 end end end end end"_s
                                                            << u"1 of 1, 0 missed"_s;
        QTest::newRow("no questions") << false << 0 << u"R"_s << u"end end"_s << u"0 of 0, 0 missed"_s;
    }
    void stepsOfARun()
    {
        QFETCH(bool, drill);
        QFETCH(int, questions);
        QFETCH(QString, steps);
        QFETCH(QString, askedAfterEach);
        QFETCH(QString, count);
        AskingRun run(drill ? kDrill : kReview);
        std::vector<int> positions(static_cast<std::size_t>(questions));
        for (int k = 0; k < questions; ++k)
            positions[std::size_t(k)] = k;
        platform::SequenceDraw draw({0.5});
        run.start(positions, draw);
        QStringList seen{asked(run)};
        for (const QChar step : steps) {
            if (step == u'S')
                run.showSolution();
            else
                run.next(step == u'R' ? AskingRun::Verdict::Right
                         : step == u'W' ? AskingRun::Verdict::Wrong
                                        : AskingRun::Verdict::Empty);
            // A solution shown changes nothing of what is asked until Next.
            seen << asked(run);
        }
        QCOMPARE(seen.join(u' '), askedAfterEach);
        QCOMPARE(run.countText(), count);
    }

    // What a step tells the window: a wrong answer keeps the question, the last right one ends.
    void stepsSayWhatHappened()
    {
        AskingRun run(kReview);
        platform::SequenceDraw draw({0.5});
        run.start({0, 1}, draw);
        QCOMPARE(run.next(AskingRun::Verdict::Empty), AskingRun::Step::Ignored);
        QCOMPARE(run.next(AskingRun::Verdict::Wrong), AskingRun::Step::SameAgain);
        QVERIFY(run.currentMissed());
        QCOMPARE(run.next(AskingRun::Verdict::Right), AskingRun::Step::NextAsked);
        QVERIFY(!run.currentMissed());
        run.showSolution();
        QVERIFY(run.solutionShown());
        QCOMPARE(run.next(AskingRun::Verdict::Right), AskingRun::Step::Finished);
        QVERIFY(!run.solutionShown());
        QCOMPARE(run.next(AskingRun::Verdict::Right), AskingRun::Step::Ignored);
    }

    // A drawn order asks every question once, in an order the draw decides.
    void drawnOrderAsksEachOnce()
    {
        AskingRun run;
        platform::SequenceDraw draw({0.37});
        std::vector<int> positions(50);
        for (int k = 0; k < 50; ++k)
            positions[std::size_t(k)] = k;
        run.start(positions, draw);
        std::vector<int> order;
        while (!run.isOver()) {
            order.push_back(run.current());
            run.next(AskingRun::Verdict::Right);
        }
        QVERIFY(order != positions);
        std::sort(order.begin(), order.end());
        QCOMPARE(order, positions);
    }
};

QTEST_GUILESS_MAIN(AskingRunTest)
#include "asking_run_test.moc"
