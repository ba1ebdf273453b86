// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/accuracy_chart.h"

#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStandardItemModel>

#include <cmath>

namespace progress {

namespace {

constexpr int kLeftMargin = 36; // room for the percentages
constexpr int kBottomMargin = 18;
constexpr int kTopMargin = 6;

} // namespace

QString accuracyText(const progress::Accuracy &accuracy)
{
    const std::optional<double> ratio = accuracy.ratio();
    if (!ratio)
        return QStringLiteral("no answers yet");
    return QStringLiteral("%1% (%2 of %3)").arg(std::lround(*ratio * 100)).arg(accuracy.right).arg(accuracy.tried);
}

AccuracyChart::AccuracyChart(QWidget *parent) : QTableView(parent), m_model(new QStandardItemModel(this))
{
    m_model->setHorizontalHeaderLabels({QStringLiteral("Day"), QStringLiteral("First try right")});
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
    setAccessibleName(QStringLiteral("First try right per day, last 30 days"));
    // Stepping through the days with the arrow keys marks the day's bar.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, viewport(), [this] { viewport()->update(); });
}

void AccuracyChart::setDays(const std::vector<progress::DayAccuracy> &days)
{
    m_days = days;
    m_model->setRowCount(int(days.size()));
    const QLocale locale;
    for (int row = 0; row < int(days.size()); ++row) {
        const progress::DayAccuracy &day = days[std::size_t(row)];
        auto *date = new QStandardItem(locale.toString(day.day, QLocale::ShortFormat));
        auto *value = new QStandardItem(accuracyText(day.accuracy));
        m_model->setItem(row, 0, date);
        m_model->setItem(row, 1, value);
    }
    viewport()->update();
}

QSize AccuracyChart::sizeHint() const
{
    return {kLeftMargin + 30 * 14 + 8, 140};
}

void AccuracyChart::paintEvent(QPaintEvent *)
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
    for (int percent : {0, 50, 100}) {
        const int y = plot.bottom() - plot.height() * percent / 100;
        p.setPen(QPen(grid, 1, percent == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(text);
        p.drawText(QRect(area.left(), y - 8, kLeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1%").arg(percent));
    }
    if (m_days.empty())
        return;

    const double slot = double(plot.width()) / double(m_days.size());
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const QColor bar(0x00, 0x80, 0x80);
    for (int k = 0; k < int(m_days.size()); ++k) {
        const std::optional<double> ratio = m_days[std::size_t(k)].accuracy.ratio();
        const int left = plot.left() + int(std::lround(k * slot)) + 1;
        const int width = std::max(2, int(std::lround(slot)) - 2);
        if (k == current && hasFocus())
            p.fillRect(QRect(left - 1, plot.top(), width + 2, plot.height()), palette().highlight().color().lighter(170));
        if (ratio) {
            // A day with answers, all wrong, still shows a sliver, unlike a day without any.
            const int height = std::max(2, int(std::lround(*ratio * plot.height())));
            p.fillRect(QRect(left, plot.bottom() - height + 1, width, height), bar);
        }
    }
    p.setPen(text);
    const QLocale locale;
    const QString firstDay = locale.toString(m_days.front().day, QStringLiteral("d MMM"));
    const QString lastDay = locale.toString(m_days.back().day, QStringLiteral("d MMM"));
    const QRect labels(plot.left(), plot.bottom() + 2, plot.width(), kBottomMargin - 2);
    p.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, firstDay);
    p.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, lastDay);
}

} // namespace progress
