// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_window_row.h"

#include "bench_windows.h"
#include "word_list_bench.h"

#include "program/set_up.h"
#include "progress/clock.h"
#include "progress/record.h"
#include "progress/progress_recorder.h"
#include "review/review_window.h"
#include "shell/menu_hooks.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/text_box.h"
#include "wordlists/drill_window.h"
#include "wordlists/list_opening.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

namespace {

// Entry count handed to writeLargeLists and printed in the row's heading; answerOnce learns one
// item from a list of this many entries.
constexpr int kEntries = 100000;

// Runs the event loop until done holds (or 20 s pass); the longest gap between two turns of a 1 ms
// timer is how long the window's thread was busy at a stretch.
double runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer since;
    QElapsedTimer total;
    double longest = 0.0;
    since.start();
    total.start();
    // Each turn records the gap since the previous turn and then restarts that gap clock, so one
    // long synchronous stretch of work shows up as one large gap. done is checked only on these
    // turns.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        longest = std::max(longest, since.nsecsElapsed() / 1e6);
        since.restart();
        // The 20 s cap ends the loop even if done never holds. The longest gap measured so far is
        // still returned, and the caller finds the windows as they were left.
        if (done() || total.elapsed() > 20000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return longest;
}

// One right answer to the list's first question: one item of the list is learnt.
bool answerOnce(const QString &path)
{
    // Set before the menu opens, as it is in each timed run below, so the setup opening and the
    // timed openings start from the same shared state.
    shell::shared().aboutShown = 1;
    widgets::Form *menu = shell::openWindow(shell::kMenu);
    if (!menu)
        return false;
    // Reading the list can go on after openFile returns. runUntil keeps the event loop turning
    // until reading ends, so the drill window can be looked up and has a question.
    shell::menuHooks().openFile(*menu, path);
    runUntil([] { return !wordlists::isReadingList(); });
    auto *drill = static_cast<wordlists::DrillWindow *>(shell::WindowRegistry::instance().find(wordlists::kDrillWindow));
    const wordlists::Question *asked = drill ? drill->asked() : nullptr;
    // A missing drill window, or a question with no accepted answer, fails the setup instead of
    // clicking on nothing.
    if (!asked || asked->answers.isEmpty())
        return false;
    // Types the first accepted answer and clicks Command2. With the progress recorder running,
    // this one right answer reaches the record.
    drill->findChild<widgets::TextBox *>(QStringLiteral("Text1"))->setText(asked->answers.constFirst());
    drill->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    drill->close();
    // Lets the close and the recorded answer be handled before the caller moves on.
    QCoreApplication::processEvents();
    return true;
}

} // namespace

void benchReviewWindowOpening(int runs)
{
    std::printf("\nThe review of one item due from a %d-entry word list, from the lesson menu (%d runs, medians)\n",
                kEntries, runs);
    QTemporaryDir folder;
    const LargeLists lists = writeLargeLists(folder.path(), kEntries);
    // An in-memory record used only by this row. It is detached again on both exit paths, so later
    // rows do not write into it.
    progress::MemoryRecord record;
    progress::setRecord(&record);
    progress::startRecordingProgress(); // the drill's answer reaches the record as in the program
    freshWindows();
    if (lists.kvtml.isEmpty() || !answerOnce(lists.kvtml)) {
        std::printf("  could not learn an item of the list\n");
        progress::setRecord(nullptr);
        return;
    }
    // A month on, the item is due.
    const QDateTime later = QDateTime::currentDateTime().addDays(30);
    // Every later reading of the clock returns the same instant thirty days ahead, so the learnt
    // item is due in every run. setClock({}) at the end removes this clock again.
    progress::setClock([later] { return later; });
    std::vector<double> shown;
    std::vector<double> asking;
    std::vector<double> busy;
    for (int run = 0; run < runs; ++run) {
        // Each run starts from freshly registered windows, so the review window is opened anew and
        // not found still open from the run before.
        freshWindows();
        shell::shared().aboutShown = 1;
        widgets::Form *menu = shell::openWindow(shell::kMenu);
        QMenu *file = menu ? menu->findChild<QMenu *>(QStringLiteral("mnuFile")) : nullptr;
        QAction *item = menu ? menu->findChild<QAction *>(QStringLiteral("mnuReview")) : nullptr;
        if (!file || !item)
            break;
        // The File menu is prepared the way a learner's opening of it would prepare it, and this
        // happens before the timer starts, so that preparation is not counted in the times.
        Q_EMIT file->aboutToShow();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        item->trigger();
        const auto window = [] {
            return qobject_cast<review::ReviewWindow *>(shell::WindowRegistry::instance().find(review::kReviewWindow));
        };
        double shownAt = -1.0;
        const double longest = runUntil([&] {
            review::ReviewWindow *review = window();
            // The shown time is taken on the first poll that finds the native window exposed. The
            // wait then continues until the review has finished reading.
            if (shownAt < 0 && review && review->windowHandle() && review->windowHandle()->isExposed())
                shownAt = timer.nsecsElapsed() / 1e6;
            return shownAt >= 0 && review && !review->isReading();
        });
        review::ReviewWindow *review = window();
        // A run that ends without a question, including one stopped by the 20 s cap, breaks the
        // loop. The medians then cover only the completed runs.
        if (!review || !review->asked()) {
            std::printf("  the review asked nothing\n");
            break;
        }
        // The trigger itself ran on the window's thread too.
        shown.push_back(shownAt);
        // Read after runUntil returns, so this time includes the final poll interval.
        asking.push_back(timer.nsecsElapsed() / 1e6);
        busy.push_back(longest);
    }
    // Windows, clock and record are all reset, so later rows do not see this row's window, fixed
    // clock or record.
    freshWindows();
    progress::setClock({});
    progress::setRecord(nullptr);
    std::printf("  %-50s %9.1f ms   target <= 100 ms\n", "the review's window shows", median(shown));
    std::printf("  %-50s %9.1f ms\n", "  and asks its item", median(asking));
    std::printf("  %-50s %9.1f ms   target <= 16 ms\n", "  longest stretch the window's thread is busy", median(busy));
}

} // namespace bench
