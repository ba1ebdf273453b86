// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/accuracy_chart.h"

#include <QLocale>

#include <cmath>

namespace progress {

QString accuracyText(const progress::Accuracy &accuracy)
{
    const std::optional<double> ratio = accuracy.ratio();
    // An empty ratio means nothing was tried, so no percentage is shown.
    if (!ratio)
        return QStringLiteral("no answers yet");
    // std::lround rounds half away from zero: 16 right of 20 gives "80% (16 of 20)", and 2 of 3
    // gives 67%.
    return QStringLiteral("%1% (%2 of %3)").arg(std::lround(*ratio * 100)).arg(accuracy.right).arg(accuracy.tried);
}

AccuracyChart::AccuracyChart(QWidget *parent)
    : BarChart(parent, {QStringLiteral("Day"), QStringLiteral("First try right")},
               QStringLiteral("First try right per day, last 30 days"), QColor(0x00, 0x80, 0x80), 140)
{
}

void AccuracyChart::setDays(const std::vector<progress::DayAccuracy> &days)
{
    const QLocale locale;
    std::vector<Day> rows;
    rows.reserve(days.size());
    // Each row holds the short local date, the text from accuracyText and the ratio, which may be
    // empty.
    for (const progress::DayAccuracy &day : days)
        rows.push_back({locale.toString(day.day, QLocale::ShortFormat), accuracyText(day.accuracy), day.accuracy.ratio()});
    // The value axis always reads 0%, 50% and 100%; the first and last day labels stay empty when
    // there are no days.
    Labels labels{{QStringLiteral("0%"), QStringLiteral("50%"), QStringLiteral("100%")}, {}, {}};
    if (!days.empty()) {
        labels.first = locale.toString(days.front().day, QStringLiteral("d MMM"));
        labels.last = locale.toString(days.back().day, QStringLiteral("d MMM"));
    }
    BarChart::setDays(rows, labels);
}

} // namespace progress
