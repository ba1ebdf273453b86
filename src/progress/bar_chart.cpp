// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/bar_chart.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>

#include <cmath>

namespace progress {

namespace {

constexpr int kLeftMargin = 36; // room for the scale's labels
constexpr int kBottomMargin = 18;
constexpr int kTopMargin = 6;
// These two constants only feed sizeHint; when painting, each bar's slot is worked out from the
// viewport's real width and the number of bars.
constexpr int kDaysWide = 30;
constexpr int kDayWidth = 14;

} // namespace

BarChart::BarChart(QWidget *parent, const QStringList &columns, const QString &accessibleName, QColor bar,
                   int height)
    : QTableView(parent), m_model(new QStandardItemModel(this)), m_bar(bar), m_height(height)
{
    m_model->setHorizontalHeaderLabels(columns);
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
    setAccessibleName(accessibleName);
    // The bars are painted over the whole viewport rather than in the table's cells, so the whole
    // viewport is repainted when the current row moves, and the highlighted slot follows the arrow
    // keys.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, viewport(), [this] { viewport()->update(); });
}

// Table row k and m_bars[k] stay parallel, so the view's current row is also the index of the bar
// to highlight.
void BarChart::setDays(const std::vector<Day> &days, const Labels &labels)
{
    m_labels = labels;
    m_bars.clear();
    // Setting the row count first drops any rows left over from a longer earlier list.
    m_model->setRowCount(int(days.size()));
    for (int row = 0; row < int(days.size()); ++row) {
        const Day &day = days[std::size_t(row)];
        m_model->setItem(row, 0, new QStandardItem(day.day));
        m_model->setItem(row, 1, new QStandardItem(day.value));
        m_bars.push_back(day.bar);
    }
    viewport()->update();
}

QSize BarChart::sizeHint() const
{
    // With the constants above this is 36 + 30 × 14 + 8 = 464 pixels wide; the height is the one
    // given to the constructor.
    return {kLeftMargin + kDaysWide * kDayWidth + 8, m_height};
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().base());
    const QRect plot(area.left() + kLeftMargin, area.top() + kTopMargin, area.width() - kLeftMargin - 6,
                     area.height() - kTopMargin - kBottomMargin);
    // A viewport too small for the margins still gets its background, but nothing else is drawn.
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    QFont small = font();
    // A font set in pixels reports a point size of -1, so the pixel branch takes four fifths of
    // it, with a floor of 8.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.8);
    else
        small.setPixelSize(std::max(8, small.pixelSize() * 4 / 5));
    p.setFont(small);
    const QColor grid = palette().color(QPalette::Mid);
    const QColor text = palette().color(QPalette::Text);
    for (int step = 0; step < 3; ++step) {
        // For a plot 96 pixels high, the lines sit 0, 48 and 96 pixels above the bottom, and each
        // label is centred on its line in the left margin.
        const int y = plot.bottom() - int(std::lround(plot.height() * step / 2.0));
        p.setPen(QPen(grid, 1, step == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(text);
        p.drawText(QRect(area.left(), y - 8, kLeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   m_labels.scale[std::size_t(step)]);
    }
    if (m_bars.empty())
        return;

    // The slot may be fractional: 30 bars over 420 pixels give 14 each, so bar k starts at round(k
    // × 14) + 1 and is 12 wide, which leaves a 2-pixel gap.
    const double slot = double(plot.width()) / double(m_bars.size());
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    for (int k = 0; k < int(m_bars.size()); ++k) {
        const int left = plot.left() + int(std::lround(k * slot)) + 1;
        const int width = std::max(2, int(std::lround(slot)) - 2);
        // The current day is marked only while the chart has focus, so an unfocused chart shows
        // plain bars.
        if (k == current && hasFocus())
            p.fillRect(QRect(left - 1, plot.top(), width + 2, plot.height()), palette().highlight().color().lighter(170));
        if (const std::optional<double> bar = m_bars[std::size_t(k)]) {
            // A bar of nothing (a day with answers, all wrong) still shows a sliver, unlike no bar.
            const int height = std::max(2, int(std::lround(*bar * plot.height())));
            p.fillRect(QRect(left, plot.bottom() - height + 1, width, height), m_bar);
        }
    }
    p.setPen(text);
    const QRect labels(plot.left(), plot.bottom() + 2, plot.width(), kBottomMargin - 2);
    p.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, m_labels.first);
    p.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, m_labels.last);
}

} // namespace progress
