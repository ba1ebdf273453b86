// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A bar chart of the items falling due for review on each of the coming days.
#pragma once

#include "progress/bar_chart.h"

#include <QDate>

#include <vector>

namespace progress {

class ForecastChart final : public BarChart {
    Q_OBJECT
public:
    explicit ForecastChart(QWidget *parent);

    // counts: the items due on each day from firstDay on.
    void setForecast(QDate firstDay, const std::vector<int> &counts);
};

} // namespace progress
