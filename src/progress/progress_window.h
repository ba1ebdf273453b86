// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The Progress window: for each exercise and each word list used the runs completed, the first-try accuracy of the last
// run and of all runs, the reviews apart, the items missed most often and a chart of the last 30
// days; what spaced review has in store and how the recent reviews went, with a chart of the next
// 30 days; and a way to forget it all.
#pragma once

#include <QDate>
#include <QDialog>

#include <vector>

class QLabel;
class QTabWidget;
class QTableWidget;

namespace progress {

// The window's objectName, by which the menu finds it open.
inline const QString kProgress = QStringLiteral("progress");

class AccuracyChart;
class ForecastChart;

class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kExerciseCount = 5;
    static constexpr int kMissedShown = 5;  // as many as the record's figures hold
    static constexpr int kChartDays = 30;

    // today: the last day of the charts.
    explicit ProgressWindow(QWidget *parent, QDate today = QDate::currentDate());

    // Reads the record again: the page shown now at once, the others when they are shown. A word
    // list answered since gets its page.
    void refresh();

private:
    struct Page {
        int exercise = 0;
        QLabel *heading = nullptr;
        QLabel *runs = nullptr;
        QLabel *lastRun = nullptr;
        QLabel *allRuns = nullptr;
        QLabel *reviews = nullptr;
        QTableWidget *missed = nullptr;
        AccuracyChart *chart = nullptr;
        QLabel *dueToday = nullptr;
        QLabel *dueSoon = nullptr;
        QLabel *recall = nullptr;
        QLabel *retention = nullptr;
        ForecastChart *forecast = nullptr;
        bool stale = true;
    };
    QWidget *buildPage(int exercise, const QString &heading);
    void updateListPages();
    void forget();
    void fillPage(int index);

    QDate m_today;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_notRecording = nullptr;
    std::vector<Page> m_pages; // as the tabs: the exercises, then the lists
};

// Opens the Progress window over the lesson menu (or brings it forward when it is open).
ProgressWindow *openProgressWindow(QWidget *menu);

} // namespace progress
