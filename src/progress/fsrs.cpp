// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace progress::fsrs {

namespace {

// FSRS-6's default weights, as trained on many learners' reviews.
constexpr std::array<double, 21> w{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};
constexpr double kMinStability = 0.001;
constexpr double kMaxStability = 36500.0;

// The reference rounds most intermediate results to 8 decimals; doing the same keeps the
// intervals, which are rounded to whole days, identical where a value sits near a half day.
double round8(double x)
{
    constexpr double factor = 1e8;
    return std::floor(x * factor + 0.5) / factor;
}

struct Curve {
    double decay;
    double factor;
    double intervalModifier;
};

Curve makeCurve()
{
    const double decay = -w[20];
    const double factor = round8(std::exp(1.0 / decay * std::log(0.9)) - 1.0);
    return {decay, factor, round8((std::pow(kDesiredRetention, 1.0 / decay) - 1.0) / factor)};
}

const Curve &curve()
{
    static const Curve c = makeCurve();
    return c;
}

double forgettingCurve(double elapsed, double stability)
{
    const Curve &c = curve();
    return round8(std::pow(1.0 + c.factor * elapsed / stability, c.decay));
}

double initialStability(Grade g)
{
    return std::max(w[int(g) - 1], 0.1);
}

double initialDifficulty(Grade g)
{
    return round8(w[4] - std::exp((int(g) - 1) * w[5]) + 1.0);
}

double nextDifficulty(double d, Grade g)
{
    const double delta = -w[6] * (int(g) - 3);
    // Steps shrink towards 10, so difficulty approaches its ceiling without ever jumping past it.
    const double damped = d + round8(delta * (10.0 - d) / 9.0);
    const double reverted = round8(w[7] * initialDifficulty(Grade::Easy) + (1.0 - w[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

double recallStability(double d, double s, double r, Grade g)
{
    const double hardPenalty = g == Grade::Hard ? w[15] : 1.0;
    const double easyBonus = g == Grade::Easy ? w[16] : 1.0;
    const double growth = std::exp(w[8]) * (11.0 - d) * std::pow(s, -w[9]) * (std::exp((1.0 - r) * w[10]) - 1.0);
    return round8(std::clamp(s * (1.0 + growth * hardPenalty * easyBonus), kMinStability, kMaxStability));
}

double forgetStability(double d, double s, double r)
{
    const double afterFail = round8(std::clamp(
        w[11] * std::pow(d, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) * std::exp((1.0 - r) * w[14]),
        kMinStability, kMaxStability));
    // A lapse never leaves the item more stable than it was.
    return std::min(std::max(round8(s), kMinStability), afterFail);
}

double stabilityAfter(const MemoryState &state, double r, Grade g)
{
    return g == Grade::Again ? forgetStability(state.difficulty, state.stability, r)
                             : recallStability(state.difficulty, state.stability, r, g);
}

int intervalFor(double stability)
{
    const double days = std::round(stability * curve().intervalModifier);
    return int(std::min(std::max(1.0, days), double(kMaximumInterval)));
}

bool isReviewed(const MemoryState &state)
{
    return state.reviews > 0 && std::isfinite(state.stability) && state.stability >= kMinStability
        && std::isfinite(state.difficulty) && state.difficulty >= 1.0;
}

Instant floorDay(Instant t)
{
    return t / kDayMs - (t % kDayMs < 0 ? 1 : 0);
}

} // namespace

int elapsedDays(Instant from, Instant to)
{
    return int(floorDay(to) - floorDay(from));
}

MemoryState review(const std::optional<MemoryState> &state, Grade grade, Instant now)
{
    const bool known = state && isReviewed(*state);
    MemoryState next = state.value_or(MemoryState{});
    // A clock set back a little (a correction, a trip west) leaves the history in order; a last
    // review more than a day ahead was stamped by a clock that ran ahead, and pinning the item
    // there would keep a word missed today away for years.
    if (known && state->lastReview - now <= kDayMs)
        now = std::max(now, state->lastReview);
    // Every grade's stability is needed: the grades' intervals are kept apart by at least a day,
    // Again never later than Hard.
    std::array<double, 4> stabilities{};
    if (known) {
        const double r = forgettingCurve(std::max(0, elapsedDays(state->lastReview, now)), state->stability);
        for (int g = 1; g <= 4; ++g)
            stabilities[g - 1] = stabilityAfter(*state, r, Grade(g));
        next.difficulty = nextDifficulty(state->difficulty, grade);
        if (grade == Grade::Again)
            ++next.lapses;
    } else {
        for (int g = 1; g <= 4; ++g)
            stabilities[g - 1] = initialStability(Grade(g));
        next.difficulty = std::clamp(initialDifficulty(grade), 1.0, 10.0);
    }
    const int again = std::min(intervalFor(stabilities[0]), intervalFor(stabilities[1]));
    const int hard = std::max(intervalFor(stabilities[1]), again + 1);
    const int good = std::max(intervalFor(stabilities[2]), hard + 1);
    const int easy = std::max(intervalFor(stabilities[3]), good + 1);
    const std::array<int, 4> intervals{again, hard, good, easy};

    next.stability = stabilities[int(grade) - 1];
    next.lastReview = now;
    next.due = now + Instant(intervals[int(grade) - 1]) * kDayMs;
    ++next.reviews;
    return next;
}

double retrievability(const MemoryState &state, Instant now)
{
    if (!isReviewed(state))
        return 0.0;
    const Instant elapsed = std::max<Instant>(0, (now - state.lastReview) / kDayMs);
    return forgettingCurve(double(elapsed), round8(state.stability));
}

} // namespace progress::fsrs
