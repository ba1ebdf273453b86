// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory model against review histories scheduled by the reference implementation, the clock
// moved between zones and set back, and the grades a run's answers make.
#include "progress/fsrs.h"
#include "progress/review_grades.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;
using progress::AnswerVerdict;
using progress::fsrs::Grade;
using progress::fsrs::Instant;
using progress::fsrs::MemoryState;
using progress::fsrs::kDayMs;

namespace {

// Replays review histories through the memory model and compares every step with stored reference
// values. It then checks that the schedule does not move with the local time zone, how a review
// stamped before the last one is handled, that retrievability falls from one, and which grade each
// kind of answer earns. Step holds one review and the state expected after it, and History names a
// sequence of them. checkHistory carries the optional state from step to step, so each step
// depends on every earlier one. TimeZone sets TZ for a scope and puts the old value back when that
// scope ends.
struct Step {
    // Time of the review as ISO text in UTC, with a Z suffix.
    const char *at;
    // The grade as an int passed to Grade; the history names show 1 is Again, 2 Hard, 3 Good and 4
    // Easy.
    int grade;
    // Expected stability and difficulty after this review, accepted within a relative 1e-4.
    double stability;
    double difficulty;
    // Expected due instant, compared to the millisecond.
    const char *due;
    // Expected running counts. Lapses rise on an Again for an item already reviewed; an Again on a
    // new item leaves them at 0.
    int reviews;
    int lapses;
    // Expected retrievability at the new due instant.
    double retrievabilityAtDue;
};

struct History {
    const char *name;
    // Reviews in time order, each fed the state left by the one before.
    std::vector<Step> steps;
};

// Made by tools/fsrs_vectors/vectors.mjs with
// ts-fsrs v5.4.2 using FSRS-6.0: enable_fuzz false, enable_short_term false, maximum_interval 365, request_retention 0.9
const std::vector<History> kReference = {
    {"again on a new item, then good", {
        {"2026-01-05T09:00:00.000Z", 1, 0.212, 6.4133, "2026-01-06T09:00:00.000Z", 1, 0, 0.76619573},
        {"2026-01-06T09:00:00.000Z", 3, 1.88678762, 6.40211507, "2026-01-09T09:00:00.000Z", 2, 0, 0.8651312},
        {"2026-01-09T09:00:00.000Z", 3, 7.63823104, 6.39094132, "2026-01-17T09:00:00.000Z", 3, 0, 0.8967894},
        {"2026-01-17T09:00:00.000Z", 3, 21.60782969, 6.37977875, "2026-02-08T09:00:00.000Z", 4, 0, 0.89875953},
        {"2026-02-08T09:00:00.000Z", 3, 54.25893598, 6.36862734, "2026-04-03T09:00:00.000Z", 5, 0, 0.90032831},
    }},
    {"lapse after three goods", {
        {"2026-02-01T18:30:00.000Z", 3, 2.3065, 2.11810397, "2026-02-04T18:30:00.000Z", 1, 0, 0.88094796},
        {"2026-02-04T18:30:00.000Z", 3, 13.82690327, 2.11121424, "2026-02-18T18:30:00.000Z", 2, 0, 0.899143},
        {"2026-02-18T18:30:00.000Z", 3, 56.95670978, 2.1043314, "2026-04-16T18:30:00.000Z", 3, 0, 0.89994779},
        {"2026-04-16T18:30:00.000Z", 1, 3.18812541, 7.38997579, "2026-04-19T18:30:00.000Z", 4, 1, 0.90412375},
        {"2026-04-19T18:30:00.000Z", 3, 8.08077681, 7.37781418, "2026-04-27T18:30:00.000Z", 5, 1, 0.90068872},
        {"2026-04-27T18:30:00.000Z", 3, 19.13476199, 7.36566474, "2026-05-16T18:30:00.000Z", 6, 1, 0.90048483},
        {"2026-05-16T18:30:00.000Z", 1, 1.85851035, 9.11934028, "2026-05-18T18:30:00.000Z", 7, 2, 0.89488049},
        {"2026-05-18T18:30:00.000Z", 1, 0.48982161, 9.69576151, "2026-05-19T18:30:00.000Z", 8, 3, 0.84410381},
    }},
    {"hard chain", {
        {"2026-01-05T09:00:00.000Z", 2, 1.2931, 5.11217071, "2026-01-07T09:00:00.000Z", 1, 0, 0.8673675},
        {"2026-01-07T09:00:00.000Z", 2, 4.46945539, 6.74045952, "2026-01-11T09:00:00.000Z", 2, 0, 0.90744111},
        {"2026-01-11T09:00:00.000Z", 2, 8.90516035, 7.8213935, "2026-01-20T09:00:00.000Z", 3, 0, 0.89927055},
        {"2026-01-20T09:00:00.000Z", 2, 15.32485859, 8.53896785, "2026-02-04T09:00:00.000Z", 4, 0, 0.90146523},
        {"2026-02-04T09:00:00.000Z", 2, 22.96184135, 9.01532714, "2026-02-27T09:00:00.000Z", 5, 0, 0.89988588},
        {"2026-02-27T09:00:00.000Z", 2, 31.73244404, 9.33155664, "2026-03-31T09:00:00.000Z", 6, 0, 0.89942213},
        {"2026-03-31T09:00:00.000Z", 2, 41.43375315, 9.54148452, "2026-05-11T09:00:00.000Z", 7, 0, 0.90072137},
        {"2026-05-11T09:00:00.000Z", 2, 51.88349895, 9.68084443, "2026-07-02T09:00:00.000Z", 8, 0, 0.89984583},
    }},
    {"easy chain up to the cap", {
        {"2026-01-05T09:00:00.000Z", 4, 8.2956, 1.0, "2026-01-13T09:00:00.000Z", 1, 0, 0.9024733},
        {"2026-01-13T09:00:00.000Z", 4, 65.62422648, 1.0, "2026-03-20T09:00:00.000Z", 2, 0, 0.89960725},
        {"2026-03-20T09:00:00.000Z", 4, 396.77501923, 1.0, "2027-03-20T09:00:00.000Z", 3, 0, 0.9056314},
        {"2027-03-20T09:00:00.000Z", 4, 1787.95005331, 1.0, "2028-03-21T09:00:00.000Z", 4, 0, 0.9721241},
        {"2028-03-21T09:00:00.000Z", 4, 3191.03154811, 1.0, "2029-03-23T09:00:00.000Z", 5, 0, 0.98366115},
        {"2029-03-23T09:00:00.000Z", 4, 4517.62749827, 1.0, "2030-03-25T09:00:00.000Z", 6, 0, 0.98825345},
        {"2030-03-25T09:00:00.000Z", 4, 5789.54348046, 1.0, "2031-03-27T09:00:00.000Z", 7, 0, 0.99074639},
    }},
    {"good past the cap, then hard and again", {
        {"2026-01-05T09:00:00.000Z", 3, 2.3065, 2.11810397, "2026-01-08T09:00:00.000Z", 1, 0, 0.88094796},
        {"2026-01-08T09:00:00.000Z", 3, 13.82690327, 2.11121424, "2026-01-22T09:00:00.000Z", 2, 0, 0.899143},
        {"2026-01-22T09:00:00.000Z", 3, 56.95670978, 2.1043314, "2026-03-20T09:00:00.000Z", 3, 0, 0.89994779},
        {"2026-03-20T09:00:00.000Z", 3, 196.23528243, 2.09745544, "2026-10-02T09:00:00.000Z", 4, 0, 0.9000824},
        {"2026-10-02T09:00:00.000Z", 3, 586.48348981, 2.09058635, "2027-10-03T09:00:00.000Z", 5, 0, 0.92903674},
        {"2027-10-03T09:00:00.000Z", 3, 1269.2464211, 2.08372413, "2028-10-03T09:00:00.000Z", 6, 0, 0.96233767},
        {"2028-10-03T09:00:00.000Z", 3, 1950.19017095, 2.07686878, "2029-10-04T09:00:00.000Z", 7, 0, 0.9742939},
        {"2029-10-04T09:00:00.000Z", 3, 2612.33602732, 2.07002028, "2030-10-05T09:00:00.000Z", 8, 0, 0.98034981},
        {"2030-10-05T09:00:00.000Z", 3, 3257.05339878, 2.06317863, "2031-10-06T09:00:00.000Z", 9, 0, 0.98401419},
        {"2031-10-06T09:00:00.000Z", 3, 3886.95286369, 2.05634382, "2032-10-06T09:00:00.000Z", 10, 0, 0.98647714},
        {"2032-10-06T09:00:00.000Z", 3, 4504.26202925, 2.04951585, "2033-10-07T09:00:00.000Z", 11, 0, 0.98825081},
        {"2033-10-07T09:00:00.000Z", 3, 5110.74138169, 2.0426947, "2034-10-08T09:00:00.000Z", 12, 0, 0.98959184},
        {"2034-10-08T09:00:00.000Z", 2, 5469.79948124, 4.7027983, "2035-10-08T09:00:00.000Z", 13, 0, 0.99027628},
        {"2035-10-08T09:00:00.000Z", 1, 11.80266475, 8.2440742, "2035-10-20T09:00:00.000Z", 14, 1, 0.8988568},
        {"2035-10-20T09:00:00.000Z", 3, 23.55681958, 8.2310585, "2035-11-13T09:00:00.000Z", 15, 1, 0.8987144},
    }},
    {"same-day reviews", {
        {"2026-03-02T08:00:00.000Z", 3, 2.3065, 2.11810397, "2026-03-05T08:00:00.000Z", 1, 0, 0.88094796},
        {"2026-03-02T12:00:00.000Z", 3, 2.3065, 2.11121424, "2026-03-05T12:00:00.000Z", 2, 0, 0.88094796},
        {"2026-03-02T20:00:00.000Z", 1, 0.52348156, 7.39223814, "2026-03-03T20:00:00.000Z", 3, 1, 0.84982721},
        {"2026-03-02T21:00:00.000Z", 2, 0.52348156, 8.25407453, "2026-03-04T21:00:00.000Z", 4, 1, 0.78653402},
        {"2026-03-03T07:00:00.000Z", 3, 1.84546921, 8.24104882, "2026-03-06T07:00:00.000Z", 5, 1, 0.86332588},
        {"2026-03-03T09:00:00.000Z", 4, 1.84546921, 7.63851767, "2026-03-07T09:00:00.000Z", 6, 1, 0.83887426},
        {"2026-03-03T10:00:00.000Z", 1, 0.41432914, 9.20902519, "2026-03-04T10:00:00.000Z", 7, 2, 0.82931},
    }},
    {"long gaps", {
        {"2026-01-05T09:00:00.000Z", 3, 2.3065, 2.11810397, "2026-01-08T09:00:00.000Z", 1, 0, 0.88094796},
        {"2026-06-01T09:00:00.000Z", 3, 55.25745362, 2.11121424, "2026-07-26T09:00:00.000Z", 2, 0, 0.90032052},
        {"2027-07-15T09:00:00.000Z", 3, 460.44671402, 2.1043314, "2028-07-14T09:00:00.000Z", 3, 0, 0.91515222},
        {"2028-09-01T09:00:00.000Z", 1, 6.63387969, 7.38997579, "2028-09-08T09:00:00.000Z", 4, 1, 0.89626704},
        {"2029-01-01T09:00:00.000Z", 2, 29.67813948, 8.25257267, "2029-01-31T09:00:00.000Z", 5, 1, 0.89925723},
        {"2029-06-01T09:00:00.000Z", 4, 149.14472263, 7.65389226, "2029-10-28T09:00:00.000Z", 6, 1, 0.90006668},
    }},
    {"odd hours across midnight", {
        {"2026-04-10T23:59:00.000Z", 3, 2.3065, 2.11810397, "2026-04-13T23:59:00.000Z", 1, 0, 0.88094796},
        {"2026-04-11T00:01:00.000Z", 3, 7.31530068, 2.11121424, "2026-04-18T00:01:00.000Z", 2, 0, 0.90299816},
        {"2026-04-12T23:58:00.000Z", 2, 10.12728243, 4.74828477, "2026-04-22T23:58:00.000Z", 3, 0, 0.90086657},
        {"2026-04-15T00:00:00.000Z", 3, 18.85098725, 4.73876485, "2026-05-04T00:00:00.000Z", 4, 0, 0.89945815},
        {"2026-04-15T00:30:00.000Z", 1, 1.60958789, 8.25589615, "2026-04-17T00:30:00.000Z", 5, 1, 0.88439993},
        {"2026-04-15T22:15:00.000Z", 3, 1.60958789, 8.24286862, "2026-04-18T22:15:00.000Z", 6, 1, 0.85192393},
        {"2026-04-17T16:15:00.000Z", 3, 4.17895033, 8.22985412, "2026-04-21T16:15:00.000Z", 7, 1, 0.90297847},
    }},
    {"early and late reviews", {
        {"2026-05-01T06:00:00.000Z", 3, 2.3065, 2.11810397, "2026-05-04T06:00:00.000Z", 1, 0, 0.88094796},
        {"2026-05-03T10:00:00.000Z", 3, 10.96433194, 2.11121424, "2026-05-14T10:00:00.000Z", 2, 0, 0.89977672},
        {"2026-05-17T10:00:00.000Z", 2, 36.07243419, 4.74828477, "2026-06-22T10:00:00.000Z", 3, 0, 0.90013803},
        {"2026-06-20T10:00:00.000Z", 3, 100.14276018, 4.73876485, "2026-09-28T10:00:00.000Z", 4, 0, 0.90009798},
        {"2026-10-19T06:00:00.000Z", 1, 3.84638328, 8.25589615, "2026-10-23T06:00:00.000Z", 5, 1, 0.89728708},
        {"2026-10-24T12:00:00.000Z", 4, 14.05123534, 7.65832629, "2026-11-07T12:00:00.000Z", 6, 1, 0.90025077},
        {"2026-11-03T08:00:00.000Z", 3, 26.70577305, 7.64589633, "2026-11-30T08:00:00.000Z", 7, 1, 0.89924547},
        {"2027-02-21T16:00:00.000Z", 3, 91.41852707, 7.6334788, "2027-05-23T16:00:00.000Z", 8, 1, 0.90031494},
    }},
    {"mixed grades", {
        {"2026-01-01T00:00:00.000Z", 2, 1.2931, 5.11217071, "2026-01-03T00:00:00.000Z", 1, 0, 0.8673675},
        {"2026-01-03T00:00:00.000Z", 3, 6.57470191, 5.10228691, "2026-01-10T00:00:00.000Z", 2, 0, 0.8956362},
        {"2026-01-10T05:00:00.000Z", 1, 1.12052965, 8.37538339, "2026-01-11T05:00:00.000Z", 3, 1, 0.90762601},
        {"2026-01-11T05:00:00.000Z", 4, 3.80206414, 7.8177406, "2026-01-15T05:00:00.000Z", 4, 1, 0.89647563},
        {"2026-01-14T19:00:00.000Z", 1, 0.76746881, 9.26793454, "2026-01-15T19:00:00.000Z", 5, 2, 0.88081267},
        {"2026-01-15T19:00:00.000Z", 1, 0.25437596, 9.74460344, "2026-01-16T19:00:00.000Z", 6, 3, 0.78379848},
        {"2026-01-16T19:00:00.000Z", 2, 0.54897554, 9.81568423, "2026-01-18T19:00:00.000Z", 7, 3, 0.79107604},
        {"2026-01-18T19:00:00.000Z", 3, 1.39427602, 9.80109692, "2026-01-21T19:00:00.000Z", 8, 3, 0.83951795},
        {"2026-01-21T19:00:00.000Z", 4, 4.01885126, 9.71986115, "2026-01-25T19:00:00.000Z", 9, 3, 0.90032269},
        {"2026-01-25T19:00:00.000Z", 3, 6.20991086, 9.70536966, "2026-01-31T19:00:00.000Z", 10, 3, 0.90234498},
    }},
    {"new item, again", {
        {"2026-01-05T09:00:00.000Z", 1, 0.212, 6.4133, "2026-01-06T09:00:00.000Z", 1, 0, 0.76619573},
    }},
    {"new item, hard", {
        {"2026-01-05T09:00:00.000Z", 2, 1.2931, 5.11217071, "2026-01-07T09:00:00.000Z", 1, 0, 0.8673675},
    }},
    {"new item, good", {
        {"2026-01-05T09:00:00.000Z", 3, 2.3065, 2.11810397, "2026-01-08T09:00:00.000Z", 1, 0, 0.88094796},
    }},
    {"new item, easy", {
        {"2026-01-05T09:00:00.000Z", 4, 8.2956, 1.0, "2026-01-13T09:00:00.000Z", 1, 0, 0.9024733},
    }},
};

// The strings end in Z, so the parsed instant is UTC milliseconds whatever TZ says.
Instant instant(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

QString iso(Instant t)
{
    // Formats in UTC, so a due-date mismatch prints two readable times that do not depend on the
    // zone.
    return QDateTime::fromMSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODateWithMs);
}

bool near(double actual, double expected)
{
    // A relative tolerance. For an expected 2.3065 it allows ±0.00023065; an expected 0 would need
    // an exact match.
    return std::abs(actual - expected) <= 1e-4 * std::abs(expected);
}

// Replays a reference history and compares every step; the first difference is the failure.
void checkHistory(const History &history)
{
    // An empty state stands for a new item that has never been reviewed.
    std::optional<MemoryState> state;
    for (std::size_t i = 0; i < history.steps.size(); ++i) {
        const Step &step = history.steps[i];
        // Steps are numbered from 1 in messages, with the review time, so a failure points
        // straight to a row of the table.
        const auto where = u"step %1 at %2"_s.arg(i + 1).arg(QString::fromLatin1(step.at));
        // Each review takes the state the previous one returned, so an error early in a history
        // shows up at the first step it affects.
        state = progress::fsrs::review(state, Grade(step.grade), instant(step.at));
        QVERIFY2(near(state->stability, step.stability),
                 qPrintable(u"%1: stability %2, not %3"_s.arg(where).arg(state->stability, 0, 'g', 12).arg(step.stability)));
        QVERIFY2(near(state->difficulty, step.difficulty),
                 qPrintable(u"%1: difficulty %2, not %3"_s.arg(where).arg(state->difficulty, 0, 'g', 12).arg(step.difficulty)));
        // Comparing ISO text instead of raw numbers makes a failure print both dates.
        QCOMPARE(iso(state->due), iso(instant(step.due)));
        QCOMPARE(state->reviews, step.reviews);
        QCOMPARE(state->lapses, step.lapses);
        QVERIFY2(near(progress::fsrs::retrievability(*state, state->due), step.retrievabilityAtDue), qPrintable(where));
    }
}

class TimeZone {
public:
    // Saves both the old value and whether TZ was set at all, because an unset TZ and an empty one
    // differ.
    explicit TimeZone(const char *zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library read TZ again, so local-time conversions in the process follow
        // the new zone.
        tzset();
    }
    ~TimeZone()
    {
        // An unset TZ is unset again instead of being left as an empty string.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        // Reloads the restored zone so later tests see the machine's own setting.
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

} // namespace

class FsrsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reference_data();
    void reference();
    void sameScheduleInEveryZone_data();
    void sameScheduleInEveryZone();
    void clockSetBack();
    void retrievabilityFallsFromOne();
    void grades_data();
    void grades();
};

void FsrsTest::reference_data()
{
    QTest::addColumn<int>("history");
    // One data row per history, with the history's name as the tag and its index as the data.
    for (std::size_t i = 0; i < kReference.size(); ++i)
        QTest::newRow(kReference[i].name) << int(i);
}

void FsrsTest::reference()
{
    QFETCH(int, history);
    checkHistory(kReference[history]);
}

// Days are counted in UTC whatever the learner's zone, so moving the machine to another zone
// (or a summer time change) never moves an item's due date.
void FsrsTest::sameScheduleInEveryZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    // Zones west of UTC, at a quarter-hour offset, in Central Europe with summer time, and at +14,
    // so any count of local days would come out different.
    QTest::newRow("New York") << "America/New_York"_ba;
    QTest::newRow("Chatham, +12:45") << "Pacific/Chatham"_ba;
    QTest::newRow("Budapest") << "Europe/Budapest"_ba;
    QTest::newRow("Kiritimati, +14") << "Pacific/Kiritimati"_ba;
}

void FsrsTest::sameScheduleInEveryZone()
{
    QFETCH(QByteArray, zone);
    // The zone change lasts until this slot returns, even if a check fails part way.
    const TimeZone moved(zone.constData());
    for (const History &history : kReference) {
        // Only the two histories with reviews near midnight or several on one day are replayed,
        // where counting days in local time would change the result.
        if (QByteArray(history.name).contains("odd hours") || QByteArray(history.name).contains("same-day"))
            checkHistory(history);
    }
}

// A review timed up to a day before the last one counts as made at the last one: the item is
// neither due at once (twice in a row) nor pushed out of reach. One timed further back finds the
// last review stamped by a clock that ran ahead, and is made now: a word missed now is due again
// soon, not where that clock put it.
void FsrsTest::clockSetBack()
{
    const Instant monday = instant("2026-06-01T10:00:00Z");
    // Two Good reviews, the second at its own due date, give a state whose due date lies some days
    // ahead.
    std::optional<MemoryState> state = progress::fsrs::review(std::nullopt, Grade::Good, monday);
    state = progress::fsrs::review(state, Grade::Good, state->due);
    const MemoryState before = *state;

    for (const Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        // The offsets straddle the one-day limit: 1 ms, half a day and exactly a day fall inside
        // it, while a day plus 1 ms, three days and ten years fall outside.
        for (const Instant back : {Instant(1), kDayMs / 2, kDayMs, kDayMs + 1, 3 * kDayMs, 3650 * kDayMs}) {
            const Instant now = before.lastReview - back;
            const MemoryState after = progress::fsrs::review(before, grade, now);
            // Example: stepping back 12 hours counts as a review at lastReview; stepping back 3
            // days counts as a review 3 days before lastReview.
            const Instant madeAt = back <= kDayMs ? before.lastReview : now;
            // The result must equal a review stamped at madeAt, so the timestamp is replaced and
            // nothing else changes.
            QCOMPARE(after, progress::fsrs::review(before, grade, madeAt));
            QCOMPARE(after.lastReview, madeAt);
            // Whatever time is used, the item is never due sooner than a day after it.
            QVERIFY(after.due >= madeAt + kDayMs);
            QCOMPARE(after.reviews, before.reviews + 1);
            if (grade == Grade::Again)
                QVERIFY(after.due <= madeAt + 2 * kDayMs);
        }
    }

    // Reviewed whenever due while the clock jumps back and forth: each due date lies after the
    // review that set it, and the reviews are kept in order while the clock steps back a day at
    // most.
    std::optional<MemoryState> item;
    Instant clock = monday;
    // The negative jumps step back at most a day and are graded Again; the 5-day jump reviews
    // late.
    const std::vector<Instant> jumps{0, -kDayMs / 2, 0, -kDayMs, 5 * kDayMs, -kDayMs / 4, 0};
    for (const Instant jump : jumps) {
        const Instant last = item ? item->lastReview : clock;
        // Each review happens at the item's current due date plus the jump; the first one happens
        // at Monday.
        clock = (item ? item->due : clock) + jump;
        item = progress::fsrs::review(item, jump < 0 ? Grade::Again : Grade::Good, clock);
        // Since no jump goes back more than a day, the review time never goes backwards.
        QVERIFY(item->lastReview >= last);
        QVERIFY(item->due > clock);
        QVERIFY(item->due > item->lastReview);
    }
    // All seven reviews are counted, including those stamped in the past.
    QCOMPARE(item->reviews, int(jumps.size()));
}

void FsrsTest::retrievabilityFallsFromOne()
{
    const MemoryState state = progress::fsrs::review(std::nullopt, Grade::Good, instant("2026-01-05T09:00:00Z"));
    // At the last review, and at any time before it, retrievability is exactly 1.
    QCOMPARE(progress::fsrs::retrievability(state, state.lastReview), 1.0);
    QCOMPARE(progress::fsrs::retrievability(state, state.lastReview - 10 * kDayMs), 1.0);
    // A state built with default values gives 0.
    QCOMPARE(progress::fsrs::retrievability(MemoryState{}, state.lastReview), 0.0);
    double previous = 1.0;
    // Samples taken every 7 days over 400 days must fall strictly and stay above 0.
    for (int day = 1; day <= 400; day += 7) {
        const double r = progress::fsrs::retrievability(state, state.lastReview + day * kDayMs);
        QVERIFY(r < previous && r > 0.0);
        previous = r;
    }
}

void FsrsTest::grades_data()
{
    QTest::addColumn<AnswerVerdict>("verdict");
    QTest::addColumn<bool>("slip");
    QTest::addColumn<Grade>("grade");
    // Right without a slip is Good.
    QTest::newRow("right") << AnswerVerdict::Right << false << Grade::Good;
    // A Wrong answer that is a slip, off only in accents or case, is Hard instead of Again.
    QTest::newRow("right but for accents or case") << AnswerVerdict::Wrong << true << Grade::Hard;
    QTest::newRow("wrong") << AnswerVerdict::Wrong << false << Grade::Again;
    // Showing the solution counts as Again, the same as a wrong answer.
    QTest::newRow("solution shown") << AnswerVerdict::Shown << false << Grade::Again;
}

void FsrsTest::grades()
{
    QFETCH(AnswerVerdict, verdict);
    QFETCH(bool, slip);
    QFETCH(Grade, grade);
    QCOMPARE(progress::gradeFor(verdict, slip), grade);
}

QTEST_GUILESS_MAIN(FsrsTest)
#include "fsrs_test.moc"
