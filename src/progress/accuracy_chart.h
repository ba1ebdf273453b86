// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A bar chart of first-try accuracy per day. It is a table view painted as bars: a screen reader
// reads it as the table of days it is drawn from, and the arrow keys step from day to day.
#pragma once

#include "progress/record.h"

#include <QTableView>

#include <vector>

class QStandardItemModel;

namespace progress {

class AccuracyChart final : public QTableView {
    Q_OBJECT
public:
    explicit AccuracyChart(QWidget *parent);

    void setDays(const std::vector<progress::DayAccuracy> &days);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStandardItemModel *m_model;
    std::vector<progress::DayAccuracy> m_days;
};

// "80% (16 of 20)", or "no answers yet".
QString accuracyText(const progress::Accuracy &accuracy);

} // namespace progress
