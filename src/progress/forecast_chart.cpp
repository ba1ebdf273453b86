// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/forecast_chart.h"

#include <QLocale>

#include <algorithm>

namespace progress {

namespace {

// The top of the scale: the highest count rounded up to a number that reads well, with a whole
// number half way (2, 4, 10, 20, 50, 100, ...).
int scaleTop(int highest)
{
    // Counts of 0 to 2 give 2 and counts of 3 to 4 give 4. After that the top goes 10, 20, 50,
    // 100, 200, 500, and so on. For example, a highest count of 30 runs 10 → 20 → 50 and stops at
    // 50.
    if (highest <= 2)
        return 2;
    if (highest <= 4)
        return 4;
    int top = 10;
    for (int step = 0; top < highest; ++step)
        top = step % 3 == 1 ? top * 5 / 2 : top * 2;
    return top;
}

QString itemsText(int count)
{
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

} // namespace

ForecastChart::ForecastChart(QWidget *parent)
    : BarChart(parent, {QStringLiteral("Day"), QStringLiteral("Items due")},
               QStringLiteral("Items due for review per day, next 30 days"), QColor(0x40, 0x60, 0xb0), 120)
{
}

void ForecastChart::setForecast(QDate firstDay, const std::vector<int> &counts)
{
    // With no counts the highest is taken as 0, so the scale still reads 0, 1, 2.
    const int top = scaleTop(counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end()));
    const QLocale locale;
    std::vector<Day> days;
    days.reserve(counts.size());
    for (int row = 0; row < int(counts.size()); ++row) {
        const int count = counts[std::size_t(row)];
        QString dayText = locale.toString(firstDay.addDays(row), QLocale::ShortFormat);
        if (row == 0)
            dayText = QStringLiteral("today, overdue included (%1)").arg(dayText);
        // A day with nothing due gets no bar at all rather than a sliver. Any other day's bar is
        // count / top, which lies in (0, 1].
        days.push_back({dayText, itemsText(count), count > 0 ? std::optional<double>(double(count) / top) : std::nullopt});
    }
    // The middle label is top / 2, which is whole for every top scaleTop returns.
    const Labels labels{{QStringLiteral("0"), QString::number(top / 2), QString::number(top)},
                        QStringLiteral("today"),
                        locale.toString(firstDay.addDays(qint64(counts.size()) - 1), QStringLiteral("d MMM"))};
    setDays(days, labels);
}

} // namespace progress
