// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory model of spaced review (FSRS-6 with its published default parameters): how a review
// changes an item's stability and difficulty, and when it is due again. Pure and clock-free: every
// function is handed "now" as milliseconds since the epoch, in UTC.
#pragma once

#include <cstdint>
#include <optional>

namespace progress::fsrs {

using Instant = std::int64_t; // milliseconds since 1970-01-01T00:00:00Z

constexpr Instant kDayMs = 24 * 60 * 60 * 1000;
constexpr double kDesiredRetention = 0.9;
constexpr int kMaximumInterval = 365; // days

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
    double stability = 0;  // days until recall falls to 90 %
    double difficulty = 0; // 1 (easiest) to 10
    Instant lastReview = 0;
    Instant due = 0;
    int reviews = 0;
    int lapses = 0;        // Again after the first review
    bool operator==(const MemoryState &) const = default;
};

// The state after a review at now; no state means the item's first review. A review timed up to a
// day before the last one (a clock set back) counts as made at the last one, so the history never
// runs backwards and the item is due again only after now; one timed further back is made at now,
// the last review taken for a clock that ran ahead.
MemoryState review(const std::optional<MemoryState> &state, Grade grade, Instant now);

// The chance of recalling the item at now, from 1 just after a review towards 0.
double retrievability(const MemoryState &state, Instant now);

// Whole days between two instants as calendar days of UTC, the model's unit of elapsed time.
int elapsedDays(Instant from, Instant to);

} // namespace progress::fsrs
