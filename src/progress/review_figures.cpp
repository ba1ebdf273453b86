// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/review_figures.h"

#include "progress/memory_states.h"

#include <algorithm>
#include <numeric>

namespace progress {

int ReviewFigures::dueSoon() const
{
    // Sums days 1 to kSoonDays and leaves out today at index 0. Both bounds are clamped to the
    // vector's size, so an empty forecast gives 0.
    const auto first = forecast.begin() + std::min<std::ptrdiff_t>(1, std::ssize(forecast));
    const auto last = forecast.begin() + std::min<std::ptrdiff_t>(1 + kSoonDays, std::ssize(forecast));
    return std::accumulate(first, last, 0);
}

ReviewFigures reviewFigures(const std::vector<fsrs::MemoryState> &states, const QDateTime &now)
{
    ReviewFigures f;
    f.items = int(states.size());
    f.firstDay = now.date();
    f.forecast.assign(ReviewFigures::kForecastDays, 0);
    // The end of each day of the forecast, as the due count of the record sees a day's end.
    std::vector<fsrs::Instant> ends;
    for (int day = 0; day < ReviewFigures::kForecastDays; ++day)
        ends.push_back(endOfDay(now.addDays(day)));
    const fsrs::Instant at = now.toMSecsSinceEpoch();
    double recall = 0;
    for (const fsrs::MemoryState &state : states) {
        recall += fsrs::retrievability(state, at);
        // Finds the first day whose end lies after the item's due time. Overdue items land on
        // index 0, an item due exactly at a day's end counts for the next day, and items due after
        // the last end are left out.
        const auto end = std::upper_bound(ends.begin(), ends.end(), state.due);
        if (end != ends.end())
            ++f.forecast[std::size_t(end - ends.begin())];
    }
    // Stays empty when there are no states, so there is no division by zero.
    if (!states.empty())
        f.retrievability = recall / double(states.size());
    return f;
}

ReviewFigures movedTo(const ReviewFigures &figures, QDate today)
{
    if (!figures.firstDay.isValid() || figures.forecast.empty())
        return figures;
    const qint64 gone = figures.firstDay.daysTo(today);
    if (gone <= 0)
        return figures;
    ReviewFigures moved = figures;
    moved.firstDay = today;
    moved.forecast.assign(figures.forecast.size(), 0);
    // For example, with 30 days and two days gone, kept is 2: today sums old days 0 to 2, and old
    // days 3 to 29 move to 1 to 27. Since kept never passes the last index, a long gap folds
    // everything into today.
    const std::size_t kept = std::size_t(std::min<qint64>(gone, qint64(figures.forecast.size() - 1)));
    moved.forecast[0] = std::accumulate(figures.forecast.begin(), figures.forecast.begin() + std::ptrdiff_t(kept) + 1, 0);
    std::copy(figures.forecast.begin() + std::ptrdiff_t(kept) + 1, figures.forecast.end(), moved.forecast.begin() + 1);
    return moved;
}

} // namespace progress
