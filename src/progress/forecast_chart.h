// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A bar chart of the items falling due for review on each of the coming days. Like the accuracy
// chart it is a table view painted as bars: a screen reader reads the table of days and counts.
#pragma once

#include <QDate>
#include <QTableView>

#include <vector>

class QStandardItemModel;

namespace progress {

class ForecastChart final : public QTableView {
    Q_OBJECT
public:
    explicit ForecastChart(QWidget *parent);

    // counts: the items due on each day from firstDay on.
    void setForecast(QDate firstDay, const std::vector<int> &counts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStandardItemModel *m_model;
    QDate m_firstDay;
    std::vector<int> m_counts;
};

} // namespace progress
