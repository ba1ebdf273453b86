// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What spaced review has in store for one exercise or word list: the items due today and in the
// week after, how well they are remembered now, and the items falling due day by day.
#pragma once

#include "progress/fsrs.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <vector>

namespace progress {

struct ReviewFigures {
    static constexpr int kForecastDays = 30;
    static constexpr int kSoonDays = 7;

    int items = 0; // the items judged at least once
    // The chance of recalling them now, on average; none before the first.
    std::optional<double> retrievability;
    QDate firstDay; // the forecast's first day: today
    // The items falling due on each of kForecastDays days from today, in the learner's time zone;
    // the first day holds those overdue too.
    std::vector<int> forecast;

    int dueToday() const { return forecast.empty() ? 0 : forecast.front(); }
    // Due in the kSoonDays days after today.
    int dueSoon() const;
};

// The figures of an item's states at now, whose time zone sets where the days begin.
ReviewFigures reviewFigures(const std::vector<fsrs::MemoryState> &states, const QDateTime &now);

// Figures worked out on an earlier day, read on today: the days gone by fall into today's count.
// The days the shift brings into the forecast's end were not worked out and count none.
ReviewFigures movedTo(const ReviewFigures &figures, QDate today);

} // namespace progress
