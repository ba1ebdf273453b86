// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/forecast_chart.h"

#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

namespace progress {

namespace {

constexpr int kLeftMargin = 36; // room for the counts, as the accuracy chart leaves for its percentages
constexpr int kBottomMargin = 18;
constexpr int kTopMargin = 6;

// The top of the scale: the highest count rounded up to a number that reads well (5, 10, 20, 50, ...).
int scaleTop(int highest)
{
    int top = 5;
    for (int step = 0; top < highest; ++step)
        top = step % 3 == 2 ? top * 5 / 2 : top * 2;
    return top;
}

QString itemsText(int count)
{
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

} // namespace

ForecastChart::ForecastChart(QWidget *parent) : QTableView(parent), m_model(new QStandardItemModel(this))
{
    m_model->setHorizontalHeaderLabels({QStringLiteral("Day"), QStringLiteral("Items due")});
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The headers stay in the model for a screen reader; the bars need the whole area.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(QStringLiteral("Items due for review per day, next 30 days"));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, viewport(), [this] { viewport()->update(); });
}

void ForecastChart::setForecast(QDate firstDay, const std::vector<int> &counts)
{
    m_firstDay = firstDay;
    m_counts = counts;
    m_model->setRowCount(int(counts.size()));
    const QLocale locale;
    for (int row = 0; row < int(counts.size()); ++row) {
        const QDate day = firstDay.addDays(row);
        QString dayText = locale.toString(day, QLocale::ShortFormat);
        if (row == 0)
            dayText = QStringLiteral("today, overdue included (%1)").arg(dayText);
        m_model->setItem(row, 0, new QStandardItem(dayText));
        m_model->setItem(row, 1, new QStandardItem(itemsText(counts[std::size_t(row)])));
    }
    viewport()->update();
}

QSize ForecastChart::sizeHint() const
{
    return {kLeftMargin + 30 * 14 + 8, 120};
}

void ForecastChart::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().base());
    const QRect plot(area.left() + kLeftMargin, area.top() + kTopMargin, area.width() - kLeftMargin - 6,
                     area.height() - kTopMargin - kBottomMargin);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    QFont small = font();
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.8);
    else
        small.setPixelSize(std::max(8, small.pixelSize() * 4 / 5));
    p.setFont(small);
    const QColor grid = palette().color(QPalette::Mid);
    const QColor text = palette().color(QPalette::Text);
    const int top = scaleTop(m_counts.empty() ? 0 : *std::max_element(m_counts.begin(), m_counts.end()));
    for (int value : {0, top / 2, top}) {
        const int y = plot.bottom() - int(std::lround(double(plot.height()) * value / top));
        p.setPen(QPen(grid, 1, value == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(text);
        p.drawText(QRect(area.left(), y - 8, kLeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(value));
    }
    if (m_counts.empty())
        return;

    const double slot = double(plot.width()) / double(m_counts.size());
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const QColor bar(0x40, 0x60, 0xb0);
    for (int k = 0; k < int(m_counts.size()); ++k) {
        const int count = m_counts[std::size_t(k)];
        const int left = plot.left() + int(std::lround(k * slot)) + 1;
        const int width = std::max(2, int(std::lround(slot)) - 2);
        if (k == current && hasFocus())
            p.fillRect(QRect(left - 1, plot.top(), width + 2, plot.height()), palette().highlight().color().lighter(170));
        if (count > 0) {
            const int height = std::max(2, int(std::lround(double(count) / top * plot.height())));
            p.fillRect(QRect(left, plot.bottom() - height + 1, width, height), bar);
        }
    }
    p.setPen(text);
    const QLocale locale;
    const QRect labels(plot.left(), plot.bottom() + 2, plot.width(), kBottomMargin - 2);
    p.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("today"));
    p.drawText(labels, Qt::AlignRight | Qt::AlignVCenter,
               locale.toString(m_firstDay.addDays(qint64(m_counts.size()) - 1), QStringLiteral("d MMM")));
}

} // namespace progress
