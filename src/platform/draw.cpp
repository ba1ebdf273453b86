// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/draw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace platform {

namespace {
// The source set by setDraw(); it is not owned, so the caller keeps it alive while it is set.
Draw *g_override = nullptr;
constexpr int kMaxMisses = 10000;
} // namespace

double ClockDraw::next()
{
    // Each call seeds a new generator from the clock's tick count and takes its first value.
    const auto seed = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937_64 generator(static_cast<std::uint64_t>(seed));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(generator);
}

double SequenceDraw::next()
{
    if (m_values.empty())
        return 0.0;
    const double r = m_values[m_next];
    // The index wraps: with three values, the fourth call returns the first again.
    m_next = (m_next + 1) % m_values.size();
    return r;
}

Draw &draw()
{
    static ClockDraw clock;
    return g_override ? *g_override : clock;
}

void setDraw(Draw *source)
{
    g_override = source;
}

int drawPosition(Draw &source, int first, int count)
{
    double r = source.next();
    // Values outside [0, 1), NaN included, fall back to 0, which draws first.
    if (!(r >= 0.0 && r < 1.0))
        r = 0.0;
    // For r just below 1, count * r + first rounds to first + count: the position past the end.
    const int position = static_cast<int>(std::floor(count * r + first));
    // first 3, count 4, r 0.5: floor(5) gives 5; a count of 0 or less returns first.
    return count > 0 ? std::clamp(position, first, first + count - 1) : first;
}

std::optional<int> drawFresh(Draw &source, int lo, int hi, const std::function<bool(int)> &isFresh)
{
    // A scan up front lets a range with nothing fresh return at once instead of after kMaxMisses
    // draws.
    bool any = false;
    for (int k = lo; k <= hi && !any; ++k)
        any = isFresh(k);
    if (!any)
        return std::nullopt;
    int position = lo;
    for (int miss = 0; miss < kMaxMisses; ++miss) {
        position = drawPosition(source, lo, hi - lo + 1);
        if (isFresh(position))
            return position;
    }
    for (int step = 0; step <= hi - lo; ++step) {
        // The fallback wraps around from the last position drawn: lo 0, hi 4 and position 3 try 3,
        // 4, 0, 1, 2.
        const int k = lo + (position - lo + step) % (hi - lo + 1);
        if (isFresh(k))
            return k;
    }
    return std::nullopt;
}

} // namespace platform
