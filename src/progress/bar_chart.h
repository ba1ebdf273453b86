// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A bar chart of the days in a row of 30, drawn as a table view painted as bars: a screen reader
// reads it as the table of days and values it is drawn from, and the arrow keys step from day to
// day, marking the day's bar.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <array>
#include <optional>
#include <vector>

class QStandardItemModel;

namespace progress {

class BarChart : public QTableView {
    Q_OBJECT
public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // columns: the table's two headers ("Day", what the bars show).
    BarChart(QWidget *parent, const QStringList &columns, const QString &accessibleName, QColor bar, int height);

    struct Day {
        QString day;   // the table's text for the day
        QString value; // and for its value
        std::optional<double> bar; // the bar's height as a share of the scale's top; none drawn when empty
    };
    struct Labels {
        std::array<QString, 3> scale; // at the bottom, the middle and the top of the scale
        QString first;                // under the first bar
        QString last;                 // under the last
    };
    void setDays(const std::vector<Day> &days, const Labels &labels);

    void paintEvent(QPaintEvent *event) override;

private:
    QStandardItemModel *m_model;
    QColor m_bar;
    int m_height;
    std::vector<std::optional<double>> m_bars;
    Labels m_labels;
};

} // namespace progress
