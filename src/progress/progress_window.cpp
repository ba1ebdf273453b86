// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_window.h"

#include "widgets/messages.h"
#include "progress/record_keeper.h"
#include "progress/accuracy_chart.h"
#include "progress/forecast_chart.h"
#include "progress/item_sides.h"
#include "progress/progress_help.h"
#include "progress/progress_recorder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace progress {

namespace {

// The same title heads the window and the messages about forgetting the record, so a learner can
// tell which window asked.
const QString kTitle = QStringLiteral("Pitrenka: your progress");
// A list's tab shows the start of a long title.
constexpr int kListTabChars = 32;

// Indexed by exercise number minus one, so the built-in exercises 1 to kExerciseCount each take
// their heading from here; the array's size is tied to kExerciseCount.
const std::array<const char *, ProgressWindow::kExerciseCount> kExerciseNames{
    "1. The definite article", "2. Questions about pictures", "3. The missing verbs", "4. The right adjectives",
    "5. Nouns and pictures"};

// Value labels carry an objectName, and each page reuses the same names, so a figure can only be
// picked out by searching within its own page.
QLabel *valueLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // The learner can select and copy a figure with mouse or keyboard; the label cannot be edited.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

// A figure's row: what it is, on its caption and its value alike (a screen reader reads the
// value's tooltip as its description).
QLabel *addFigure(QFormLayout *figures, QWidget *page, const QString &name, const QString &caption,
                  const QString &what)
{
    QLabel *value = valueLabel(page, name);
    auto *label = new QLabel(caption, page);
    // The caption labels its value for a screen reader.
    label->setBuddy(value);
    label->setToolTip(what);
    value->setToolTip(what);
    figures->addRow(label, value);
    return value;
}

// Two columns of figures side by side, each read top to bottom: the window stays low enough for
// a small screen.
std::pair<QFormLayout *, QFormLayout *> addFigureColumns(QVBoxLayout *layout)
{
    // Each call adds a fresh row of two form layouts, 24 pixels apart; the stretch at the end
    // holds both columns at the left rather than spreading them across a wide window.
    auto *columns = new QHBoxLayout;
    auto *left = new QFormLayout;
    auto *right = new QFormLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);
    columns->addStretch();
    layout->addLayout(columns);
    return {left, right};
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // A long sentence cut at the column's edge reads whole in the tooltip.
    item->setToolTip(text);
    return item;
}

} // namespace

// today stays fixed for the window's life, so its charts do not shift if the window is left open
// past midnight; only refresh() and tab changes read the record again.
ProgressWindow::ProgressWindow(QWidget *parent, QDate today) : QDialog(parent), m_today(today)
{
    setObjectName(kProgress);
    setWindowTitle(kTitle);
    // Closing the window deletes it, so openProgressWindow finds it only while it is open, and its
    // connection to the keeper ends with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    // The help menu bar must be the layout's first item to sit at the window's top.
    addProgressHelp(this, layout);
    // Shown or hidden by refresh() from keeper().isRecording().
    m_notRecording = new QLabel(QStringLiteral("Your progress is not being recorded in this session."), this);
    m_notRecording->setObjectName(QStringLiteral("notRecording"));
    layout->addWidget(m_notRecording);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("exercises"));
    // Tabs beyond the window's width scroll; each keeps its whole (already shortened) title.
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(true);
    // buildPage runs before addTab and appends to m_pages, so page k in m_pages is always tab k;
    // the "&%1" makes Alt plus the digit open exercise 1 to 5.
    for (int exercise = 1; exercise <= kExerciseCount; ++exercise) {
        m_tabs->addTab(buildPage(exercise, QString::fromUtf8(kExerciseNames[std::size_t(exercise - 1)])),
                       QStringLiteral("Exercise &%1").arg(exercise));
    }
    layout->addWidget(m_tabs);
    // A page is read from the record when it is first shown: opening the window reads one.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Only a stale page is read again, so going back and forth between tabs reads the record
        // once per change of the record.
        if (index >= 0 && m_pages[std::size_t(index)].stale)
            fillPage(index);
    });

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *forgetButton = buttons->addButton(QStringLiteral("Forget my progress"), QDialogButtonBox::ResetRole);
    forgetButton->setObjectName(QStringLiteral("forget"));
    // Without this, Enter on a focused Forget button would start forgetting; Close is the default,
    // so Enter closes instead.
    forgetButton->setAutoDefault(false);
    QPushButton *close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(forgetButton, &QPushButton::clicked, this, &ProgressWindow::forget);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Figures written since the window opened are shown as the writer works them out.
    connect(&keeper(), &RecordKeeper::changed, this, &ProgressWindow::refresh);
    // Reads the first tab's page and adds a tab for each word list the record already holds.
    refresh();
}

// Adds a Page to m_pages and returns its widget; the caller must add that widget as the tab at the
// matching index. Every figure stays empty until fillPage.
QWidget *ProgressWindow::buildPage(int exercise, const QString &headingText)
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(isListExercise(exercise) ? QStringLiteral("list%1").arg(exercise)
                                                 : QStringLiteral("exercise%1").arg(exercise));
    // emplace_back can move every Page, so the reference parts is only used within this call;
    // Pages hold pointers and values, which move unharmed.
    Page &parts = m_pages.emplace_back();
    parts.exercise = exercise;
    auto *layout = new QVBoxLayout(page);

    auto *heading = new QLabel(headingText, page);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    parts.heading = heading;
    layout->addWidget(heading);

    // Run figures on the left, the review count on the right.
    const auto [figures, reviewFigures] = addFigureColumns(layout);
    parts.runs = addFigure(figures, page, QStringLiteral("runs"), QStringLiteral("Runs completed:"),
                           QStringLiteral("The runs gone through to the end. A review of the items due is no run: "
                                          "it is counted under Reviews."));
    parts.lastRun = addFigure(figures, page, QStringLiteral("lastRun"), QStringLiteral("Right at the first try, last run:"),
                              QStringLiteral("Of the items asked in the latest run, the share answered right at the "
                                             "first try."));
    parts.allRuns = addFigure(figures, page, QStringLiteral("allRuns"), QStringLiteral("Right at the first try, all runs begun:"),
                              QStringLiteral("Of the items asked in every run begun so far, finished or not, the share "
                                             "answered right at the first try. Reviews are counted apart."));
    parts.reviews = addFigure(reviewFigures, page, QStringLiteral("reviews"), QStringLiteral("Reviews:"),
                              QStringLiteral("How many times items were asked in a review of the items due, and how "
                                             "many of those were answered right at the first try."));

    auto *missedLabel = new QLabel(QStringLiteral("Most often missed:"), page);
    layout->addWidget(missedLabel);
    // No rows yet: fillPage sets the count from the record's missed items.
    parts.missed = new QTableWidget(0, 3, page);
    parts.missed->setObjectName(QStringLiteral("missed"));
    parts.missed->setHorizontalHeaderLabels({QStringLiteral("Asked"), QStringLiteral("Answer"), QStringLiteral("Times missed")});
    parts.missed->verticalHeader()->hide();
    parts.missed->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    parts.missed->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    parts.missed->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    parts.missed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    parts.missed->setSelectionBehavior(QAbstractItemView::SelectRows);
    parts.missed->setAccessibleName(QStringLiteral("Most often missed"));
    const int rowHeight = parts.missed->verticalHeader()->defaultSectionSize();
    // The header's height plus kMissedShown rows plus 4 pixels: with a 30-pixel header and
    // 30-pixel rows that is 30 + 150 + 4 = 184, so the page keeps one height whether one item or
    // five are listed.
    parts.missed->setFixedHeight(parts.missed->horizontalHeader()->sizeHint().height() + kMissedShown * rowHeight + 4);
    missedLabel->setBuddy(parts.missed);
    layout->addWidget(parts.missed);

    auto *chartLabel = new QLabel(QStringLiteral("Right at the first try, day by day (last 30 days):"), page);
    layout->addWidget(chartLabel);
    parts.chart = new AccuracyChart(page);
    parts.chart->setObjectName(QStringLiteral("chart"));
    chartLabel->setBuddy(parts.chart);
    layout->addWidget(parts.chart);

    // A second pair of columns below the chart: how many items fall due on the left, how well they
    // are remembered on the right.
    const auto [due, review] = addFigureColumns(layout);
    parts.dueToday = addFigure(due, page, QStringLiteral("dueToday"), QStringLiteral("Due for review today:"),
                               QStringLiteral("The items whose review falls due by the end of today, those overdue "
                                              "included."));
    parts.dueSoon = addFigure(due, page, QStringLiteral("dueSoon"),
                              QStringLiteral("Due in the next %1 days:").arg(ReviewFigures::kSoonDays),
                              QStringLiteral("The items falling due in the %1 days after today.").arg(ReviewFigures::kSoonDays));
    parts.recall = addFigure(review, page, QStringLiteral("recall"), QStringLiteral("Remembered now, on average:"),
                             QStringLiteral("The memory model's estimate of the chance that you would recall each item "
                                            "answered so far if it were asked now, averaged over the items. Just after "
                                            "a review it is near 100%, whether the review went well or not."));
    parts.retention = addFigure(
        review, page, QStringLiteral("retention"),
        QStringLiteral("Right at review, last %1 days:").arg(ExerciseFigures::kRecentReviewDays),
        QStringLiteral("Of the items asked in reviews in the last %1 days, the share answered right at the first "
                       "try: how much of what fell due you did remember.")
            .arg(ExerciseFigures::kRecentReviewDays));

    auto *forecastLabel = new QLabel(
        QStringLiteral("Items due for review, day by day (next %1 days):").arg(ReviewFigures::kForecastDays), page);
    layout->addWidget(forecastLabel);
    parts.forecast = new ForecastChart(page);
    parts.forecast->setObjectName(QStringLiteral("forecast"));
    forecastLabel->setBuddy(parts.forecast);
    layout->addWidget(parts.forecast);
    // Keeps the figures at the top when the window is taller than the page.
    layout->addStretch();
    return page;
}

// Told first, so a problem met while the record changed reaches the learner even if nothing else
// on the page moves.
void ProgressWindow::refresh()
{
    tellRecordProblem();
    m_notRecording->setVisible(!keeper().isRecording());
    // Tabs may be added or taken away here, which can move the current index; the pages are marked
    // stale only afterwards, so the current page is read once, below.
    updateListPages();
    for (Page &page : m_pages)
        page.stale = true;
    // currentIndex() is -1 with no tabs, which fillPage ignores.
    fillPage(m_tabs->currentIndex());
}

// Lists only ever join at the end, in the order first used; forgetting the record takes them
// all away.
void ProgressWindow::updateListPages()
{
    // Keeps the longest run of list pages whose exercise numbers match the record's lists in
    // order, drops every list page after it and builds the rest. With pages for lists 6, 7 and 8
    // and a record holding 6 and 8, one is kept, 7 and 8 go and 8 is built again.
    const std::vector<ListInfo> lists = keeper().lists();
    constexpr std::size_t first = kExerciseCount;
    std::size_t kept = 0;
    while (kept < lists.size() && first + kept < m_pages.size() && m_pages[first + kept].exercise == lists[kept].exercise)
        ++kept;
    while (m_pages.size() > first + kept) {
        // The widget is taken before its tab is removed: removeTab does not delete the page, so it
        // is deleted here.
        QWidget *page = m_tabs->widget(int(m_pages.size()) - 1);
        m_pages.pop_back();
        m_tabs->removeTab(int(m_pages.size()));
        delete page;
    }
    for (std::size_t k = 0; k < lists.size(); ++k) {
        const ListInfo &list = lists[k];
        // A list with a blank title is shown by its file name.
        const QString title = list.title.trimmed().isEmpty() ? QFileInfo(list.path).fileName() : list.title.trimmed();
        if (k >= kept)
            m_tabs->addTab(buildPage(list.exercise, title), QString());
        const int index = kExerciseCount + int(k);
        // A title of any length reads in full on the page and in the tab's tooltip.
        QString tab = title;
        if (tab.size() > kListTabChars)
            tab = tab.left(kListTabChars - 1).trimmed() + QChar(0x2026);
        // An ampersand is doubled so that it shows as itself rather than marking a shortcut; this
        // comes after shortening, so the shown length is unchanged.
        m_tabs->setTabText(index, tab.replace(QLatin1Char('&'), QLatin1String("&&")));
        m_tabs->setTabToolTip(index, QDir::toNativeSeparators(list.path));
        m_pages[std::size_t(index)].heading->setText(title);
    }
}

// An index out of range, as -1 with no tabs, is ignored.
void ProgressWindow::fillPage(int index)
{
    if (index < 0 || index >= int(m_pages.size()))
        return;
    Page &parts = m_pages[std::size_t(index)];
    // Cleared before reading, so a currentChanged met during the read does not read this page
    // again.
    parts.stale = false;
    const ExerciseFigures figures = keeper().figures(parts.exercise, m_today);
    const progress::ExerciseSummary &summary = figures.summary;
    parts.runs->setText(QString::number(summary.runsCompleted));
    parts.lastRun->setText(accuracyText(summary.lastRun));
    parts.allRuns->setText(accuracyText(summary.allRuns));
    // Tried and right are shown as counts, not a share: "4, right at once: 3".
    parts.reviews->setText(summary.reviews.tried == 0 ? QStringLiteral("none yet")
                                                      : QStringLiteral("%1, right at once: %2")
                                                            .arg(summary.reviews.tried)
                                                            .arg(summary.reviews.right));

    const std::vector<progress::MissedItem> &missed = figures.missed;
    // Rows beyond the new count are dropped; setItem replaces a row's earlier items, which the
    // table deletes.
    parts.missed->setRowCount(int(missed.size()));
    for (int row = 0; row < int(missed.size()); ++row) {
        const progress::MissedItem &item = missed[std::size_t(row)];
        // sidesOf decides, by exercise, which text goes under Asked and which under Answer.
        const ItemSides sides = sidesOf(parts.exercise, item);
        parts.missed->setItem(row, 0, cell(sides.asked));
        parts.missed->setItem(row, 1, cell(sides.answer));
        auto *count = new QTableWidgetItem(QString::number(item.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        parts.missed->setItem(row, 2, count);
    }
    parts.chart->setDays(figures.days);

    const ReviewFigures &review = figures.review;
    parts.dueToday->setText(QString::number(review.dueToday()));
    parts.dueSoon->setText(QString::number(review.dueSoon()));
    if (!review.retrievability)
        parts.recall->setText(QStringLiteral("nothing reviewed yet"));
    else
        parts.recall->setText(QStringLiteral("%1% (%2)").arg(std::lround(*review.retrievability * 100))
                                  .arg(review.items == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(review.items)));
    parts.retention->setText(summary.recentReviews.tried == 0 ? QStringLiteral("no reviews yet")
                                                              : accuracyText(summary.recentReviews));
    // With no forecast the chart is still drawn, as kForecastDays days at zero from today.
    if (review.forecast.empty())
        parts.forecast->setForecast(m_today, std::vector<int>(ReviewFigures::kForecastDays, 0));
    else
        parts.forecast->setForecast(review.firstDay, review.forecast);
}

void ProgressWindow::forget()
{
    // Word lists are mentioned only when a list page exists beyond the five exercise pages.
    const QString what = m_pages.size() > std::size_t(kExerciseCount)
                             ? QStringLiteral("for all five exercises and every word list")
                             : QStringLiteral("for all five exercises");
    if (!widgets::messages().confirm(
            kTitle, QStringLiteral("Forget every answer and run recorded so far, %1? This cannot be undone.").arg(what)))
        return;
    // The callback shows why it failed when it did, and refreshes either way, so the pages show
    // what the record holds after the attempt.
    keeper().forgetAll(this, [this](const QString &why) {
        if (!why.isEmpty())
            widgets::showMessage(kTitle, why, widgets::MessageIcon::Exclamation);
        refresh();
    });
}

// Only direct children of menu are searched, so the window must be created with menu as its
// parent, as below.
ProgressWindow *openProgressWindow(QWidget *menu)
{
    if (auto *open = menu->findChild<ProgressWindow *>(kProgress, Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto *window = new ProgressWindow(menu);
    window->show();
    return window;
}

} // namespace progress
