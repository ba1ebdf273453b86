// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "word_list_rows.h"

#include "bench_windows.h"
#include "word_list_bench.h"

#include "program/set_up.h"
#include "progress/record.h"
#include "shell/menu_hooks.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "wordlists/drill_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

// The size of both generated lists, and it is shown in the heading.
constexpr int kEntries = 100000;

// Exposed means the window system has actually put the window on screen, not only that show() was
// called.
bool drillShown()
{
    widgets::Form *drill = shell::WindowRegistry::instance().find(wordlists::kDrillWindow);
    return drill && drill->windowHandle() && drill->windowHandle()->isExposed();
}

// The wait sleeps in the event loop as the program's own does: a loop that spins would take one of
// the two cores the list is read on.
void waitUntilShown(const QElapsedTimer &timer)
{
    // Polls every millisecond and ends at the first poll after the drill shows or after 20 s
    // counted from the timer's start, which includes the opening itself. The caller checks again
    // to tell a timeout from a show.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &timer] {
        if (drillShown() || timer.elapsed() > 20000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

void benchOne(const char *what, const QString &path, int runs)
{
    std::vector<double> times;
    std::vector<double> growths;
    for (int run = 0; run < runs; ++run) {
        // Each run starts from a newly opened menu, so no run inherits the window state of the one
        // before. If the menu cannot open, the row prints nothing.
        freshWindows();
        shell::shared().aboutShown = 1;
        widgets::Form *menu = shell::openWindow(shell::kMenu);
        if (!menu)
            return;
        // Lets the menu finish its pending events before the baseline is taken.
        QCoreApplication::processEvents();
        const double before = residentMiB();
        QElapsedTimer timer;
        timer.start();
        shell::menuHooks().openFile(*menu, path);
        waitUntilShown(timer);
        if (!drillShown()) {
            std::printf("  %s: the drill window did not show\n", what);
            return;
        }
        // Included in the time: the events that follow the first showing.
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        growths.push_back(residentMiB() - before);
    }
    // Windows are reset after the row, so the next row starts from the same state.
    freshWindows();
    std::printf("  %-50s %9.1f ms   target <= 250 ms\n", what, median(times));
    std::printf("  %-50s %9.1f MiB  target <= 40 MiB\n", "  resident set's growth", median(growths));
}

} // namespace

void benchDrillWindowOpening(int runs)
{
    std::printf("\nWord lists of %d entries, from the lesson menu until the drill window shows (%d runs, medians)\n",
                kEntries, runs);
    QTemporaryDir folder;
    const LargeLists lists = writeLargeLists(folder.path(), kEntries);
    if (lists.kvtml.isEmpty() || lists.csv.isEmpty()) {
        std::printf("  could not write the lists\n");
        return;
    }
    // The runs' answers go to a record of their own, never the learner's.
    progress::MemoryRecord record;
    // The record lives on this function's stack, so it is unset after both rows, before it goes
    // out of scope.
    progress::setRecord(&record);
    benchOne("open a 100,000-entry KVTML list", lists.kvtml, runs);
    benchOne("open a 100,000-entry CSV list", lists.csv, runs);
    progress::setRecord(nullptr);
}

} // namespace bench
