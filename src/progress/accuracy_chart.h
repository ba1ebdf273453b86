// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A bar chart of first-try accuracy per day.
#pragma once

#include "progress/bar_chart.h"
#include "progress/record.h"

#include <vector>

namespace progress {

class AccuracyChart final : public BarChart {
    Q_OBJECT
public:
    explicit AccuracyChart(QWidget *parent);

    void setDays(const std::vector<progress::DayAccuracy> &days);
};

// "80% (16 of 20)", or "no answers yet".
QString accuracyText(const progress::Accuracy &accuracy);

} // namespace progress
