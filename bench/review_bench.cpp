// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_bench.h"

#include "progress/fsrs.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace bench {

namespace {

constexpr int kItems = 1000;
constexpr int kBatches = 200;

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

void benchReview()
{
    std::printf("\nSpaced review\n");
    using progress::fsrs::Grade;
    using progress::fsrs::MemoryState;
    // Items at every stage: new, just lapsed, long known; reviewed on time, early and late.
    QRandomGenerator random(20261214);
    std::vector<std::optional<MemoryState>> items(kItems);
    progress::fsrs::Instant now = 1767225600000; // 2026-01-01
    std::vector<double> perReview; // microseconds, one figure per batch of kItems reviews
    for (int batch = 0; batch < kBatches; ++batch) {
        std::vector<Grade> grades(kItems);
        std::vector<progress::fsrs::Instant> times(kItems);
        for (int k = 0; k < kItems; ++k) {
            grades[k] = Grade(1 + int(random.bounded(4)));
            times[k] = items[k] ? items[k]->due + qint64(random.bounded(-3, 10)) * progress::fsrs::kDayMs : now;
        }
        QElapsedTimer timer;
        timer.start();
        for (int k = 0; k < kItems; ++k)
            items[k] = progress::fsrs::review(items[k], grades[k], times[k]);
        perReview.push_back(timer.nsecsElapsed() / 1e3 / kItems);
    }
    volatile double stability = 0; // read back, so that no review can be left out as unused
    for (const auto &item : items)
        stability = stability + item->stability;
    std::printf("  %-44s %9.4f ms (worst batch %.4f ms, %d reviews)     target: <= 0.1 ms\n",
                "one review's update", medianOf(perReview) / 1e3,
                *std::max_element(perReview.begin(), perReview.end()) / 1e3, kItems * kBatches);
}

} // namespace bench
