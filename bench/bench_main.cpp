// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pitrenka's benchmark: start-up against a bare Qt window of the same build (separate processes,
// alternating runs, medians), peak memory, opening every window, rendering every picture, and the
// learner's record.
// Needs a display (run it under xvfb-run -a when there is none).
#include "bench_record.h"
#include "migration_bench.h"
#include "review_bench.h"
#include "review_window_row.h"
#include "robustness_rows.h"
#include "word_list_rows.h"
#include "speech_bench.h"
#include "word_list_bench.h"
#include "xml_readers_bench.h"

#include "widgets/form.h"
#include "widgets/messages.h"
#include "widgets/scene.h"
#include "program/all_scenes.h"
#include "program/set_up.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"
#include "wordlists/drill_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {

// Runs per row for the window-opening rows and the start-up-with-list row, and the count handed to
// the speech, word-list, XML-reader, drill-window and review-window rows.
constexpr int kRuns = 7;
// Start-up shares two cores with the X server and the window manager: more runs steady its median.
constexpr int kStartUpRuns = 15;

// probedRun subtracts this value from the third field of each line a child prints, then divides by
// 1e6 to get milliseconds, so those fields are read as nanoseconds on this same monotonic clock.
// For example, 2 s and 500 ns give 2000000500.
long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Takes a copy so that sorting leaves the caller's values alone. An even count averages the two
// middle values: {1, 3, 5, 7} gives (3 + 5) / 2 = 4. An empty set gives 0.0, which row() prints as
// an empty reference column.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// One probed run of a program: the time of each printed event after the process was started (ms),
// and the peak RSS it reported (MiB).
struct ProbedRun {
    // Keyed by the first two words of a line, such as "exposed sobre". A later line with the same
    // two words overwrites the earlier time.
    std::map<QString, double> events;
    double peakMiB = 0.0;
};

// Waits up to 20 s and kills the program if it is still running. The output is parsed in either
// case, so the events of a killed run are still kept.
ProbedRun probedRun(const QString &program, const QStringList &arguments = {})
{
    QProcess process;
    // Keeps stderr apart, so only the probe's lines on stdout are parsed.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Taken just before start(), so every event time includes the time spent creating the process.
    const long long started = monotonicNanoseconds();
    process.start(program, arguments);
    process.waitForFinished(20000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    ProbedRun run;
    // A line "exposed bare 1500000000" with started at 1400000000 becomes events["exposed bare"] =
    // 100.0 ms. A line "peak-rss-kib 51200" gives 50.0 MiB. Lines with any other number of fields
    // are ignored.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3)
            run.events[QString::fromLatin1(fields[0] + ' ' + fields[1])] = (fields[2].toLongLong() - started) / 1e6;
        else if (fields.size() == 2 && fields[0] == "peak-rss-kib")
            run.peakMiB = fields[1].toDouble() / 1024.0;
    }
    return run;
}

// The reference column and the ratio are printed only when bare is above 0: 120 against 100 gives
// a ratio of 1.20. A 0 reference, whether from a row with no reference or from an empty median,
// leaves those columns blank instead of dividing by zero.
void row(const char *what, double pitrenka, double bare, const char *unit, const char *target)
{
    if (bare > 0)
        std::printf("  %-50s %9.1f %-3s %9.1f %-3s %6.2f   %s\n", what, pitrenka, unit, bare, unit,
                    pitrenka / bare, target);
    else
        std::printf("  %-50s %9.1f %-3s %13s %6s   %s\n", what, pitrenka, unit, "", "", target);
}

void benchStartUp(const QString &folder)
{
    // All three programs are looked for in the folder holding the bench's own executable.
    const QString pitrenka = folder + QStringLiteral("/bench_probed_program");
    const QString bare = folder + QStringLiteral("/bench_bare_window");
    const QString fixture = folder + QStringLiteral("/bench_splash_timer_menu");
    const std::array<QString, 3> programs{pitrenka, bare, fixture};
    std::vector<double> splash, menuAfterTimer, menu, bareExposed, pitrenkaPeak, barePeak;
    std::vector<double> fixtureSplash, fixtureMenu, fixtureMenuAfterTimer, fixturePeak;
    // Returns -1 for an event the run never printed. Real times come after the start and are not
    // negative, so -1 marks a missing event.
    const auto at = [](const ProbedRun &r, const char *event) {
        const auto found = r.events.find(QString::fromLatin1(event));
        return found == r.events.end() ? -1.0 : found->second;
    };
    for (int run = 0; run < kStartUpRuns; ++run) {
        // Each program takes its turn first: a start right after another program's end meets the
        // X server still tidying up after it.
        std::map<QString, ProbedRun> runs;
        for (int k = 0; k < int(programs.size()); ++k) {
            // The order rotates: run 0 is pitrenka, bare, fixture; run 1 is bare, fixture,
            // pitrenka; run 2 is fixture, pitrenka, bare.
            const QString &next = programs[std::size_t((run + k) % int(programs.size()))];
            runs[next] = probedRun(next);
        }
        // operator[] finds an entry here, because the loop above filled one for each of the three
        // programs.
        const ProbedRun &p = runs[pitrenka];
        const ProbedRun &b = runs[bare];
        const ProbedRun &f = runs[fixture];
        // A run that lacks any of these five events is left out of every series, so all the
        // medians are taken over the same runs.
        if (at(p, "exposed sobre") < 0 || at(p, "exposed alap") < 0 || at(b, "exposed bare") < 0
            || at(f, "exposed splash") < 0 || at(f, "exposed menu") < 0) {
            std::printf("  run %d: a window was never exposed (is there a display?)\n", run + 1);
            continue;
        }
        splash.push_back(at(p, "exposed sobre"));
        menu.push_back(at(p, "exposed alap"));
        // Counts from the splash timer firing to the menu being exposed, which leaves the splash's
        // fixed wait out of the menu's own cost.
        menuAfterTimer.push_back(at(p, "exposed alap") - at(p, "timer Timer1"));
        bareExposed.push_back(at(b, "exposed bare"));
        pitrenkaPeak.push_back(p.peakMiB);
        barePeak.push_back(b.peakMiB);
        fixtureSplash.push_back(at(f, "exposed splash"));
        fixtureMenu.push_back(at(f, "exposed menu"));
        fixtureMenuAfterTimer.push_back(at(f, "exposed menu") - at(f, "timer Timer1"));
        fixturePeak.push_back(f.peakMiB);
    }
    std::printf("Start-up (%d alternating runs of each program, medians)      pitrenka     reference   ratio   target\n",
                kStartUpRuns);
    std::printf("  references: a bare Qt window; a splash-timer-menu fixture (a bare label, the splash's timer,\n"
                "  then a bare window of the menu's size)\n");
    row("process start -> splash exposed (fixture)", median(splash), median(fixtureSplash), "ms", "ratio <= 1.00");
    row("process start -> splash exposed (bare)", median(splash), median(bareExposed), "ms", "");
    row("process start -> lesson menu exposed (fixture)", median(menu), median(fixtureMenu), "ms", "ratio <= 1.01");
    row("splash timer fires -> lesson menu (fixture)", median(menuAfterTimer), median(fixtureMenuAfterTimer), "ms",
        "<= 30 ms");
    // Compared against the bare window's peak, so the ratio is the program's memory over that of
    // an empty Qt window.
    row("peak RSS, menu + About + Exercise 1 drawn (bare)", median(pitrenkaPeak), median(barePeak), "MiB",
        "ratio <= 1.20");
    row("peak RSS, fixture's menu drawn (bare)", median(fixturePeak), median(barePeak), "MiB", "");
}

// `pitrenka FILE` with the 100,000-entry KVTML, as a file manager starts it: the list is read while
// the splash shows, and the drill window comes up in the menu's time.
void benchStartUpWithList(const QString &folder)
{
    const QString pitrenka = folder + QStringLiteral("/bench_probed_program");
    const QString fixture = folder + QStringLiteral("/bench_splash_timer_menu");
    QTemporaryDir lists;
    // Only the KVTML file is used here. The QTemporaryDir removes the files when this function
    // returns.
    const bench::LargeLists large = bench::writeLargeLists(lists.path(), 100000);
    std::vector<double> drill, fixtureMenu, withListPeak, plainPeak;
    const auto at = [](const ProbedRun &r, const QString &event) {
        const auto found = r.events.find(event);
        return found == r.events.end() ? -1.0 : found->second;
    };
    for (int run = 0; run < kRuns; ++run) {
        // Even runs start the run with the list before the fixture and the plain start; odd runs
        // start it last. Neither order is therefore always first.
        const bool listFirst = run % 2 == 0;
        ProbedRun withList, plain, menuFixture;
        if (listFirst)
            withList = probedRun(pitrenka, {large.kvtml});
        menuFixture = probedRun(fixture);
        plain = probedRun(pitrenka);
        if (!listFirst)
            withList = probedRun(pitrenka, {large.kvtml});
        // The key is "exposed " followed by kDrillWindow, which matches the first two words of the
        // probe's line for that window.
        const double shown = at(withList, QStringLiteral("exposed ") + wordlists::kDrillWindow);
        if (shown < 0 || at(menuFixture, QStringLiteral("exposed menu")) < 0) {
            std::printf("  run %d: the drill window or the fixture's menu was never exposed\n", run + 1);
            continue;
        }
        drill.push_back(shown);
        fixtureMenu.push_back(at(menuFixture, QStringLiteral("exposed menu")));
        withListPeak.push_back(withList.peakMiB);
        // The growth row subtracts the two medians; it does not take the median of per-run
        // differences.
        plainPeak.push_back(plain.peakMiB);
    }
    std::printf("\n`pitrenka FILE`, 100,000-entry KVTML (%d runs, medians)           pitrenka     reference   ratio   target\n",
                kRuns);
    row("process start -> drill window exposed (fixture's menu)", median(drill), median(fixtureMenu), "ms",
        "ratio <= 1.05");
    std::printf("  %-50s %9.1f MiB                           <= 40 MiB\n", "peak RSS growth over a start without it",
                median(withListPeak) - median(plainPeak));
}

// Handles events in slices of up to 5 ms until the native window reports that it is exposed. The
// final full processEvents() lets events that are still pending run before the caller stops its
// timer. Returns false after the timeout.
bool waitExposed(QWidget *window, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    return true;
}

// Every window registered anew (and so with fresh window values); ending the program ends nothing.
void freshWindows()
{
    // Unlike bench::freshWindows, this version neither processes events nor sends deferred deletes
    // after clearing.
    auto &registry = shell::WindowRegistry::instance();
    registry.clear();
    program::registerAllWindows(registry);
    registry.setOnEnd([] {});
}

void benchWindows()
{
    auto &registry = shell::WindowRegistry::instance();
    std::printf("\nOpening a window (load handler to exposed, %d runs, medians)\n", kRuns);
    // An exercise number of 0 opens the window by name through the registry; any other number
    // opens it through shell::openExercise.
    const std::vector<std::pair<QString, int>> windows{
        {shell::kAbout, 0}, {shell::kMenu, 0}, {shell::kExercise1, 1}, {shell::kExercise2, 2},
        {shell::kGapFill, 3}, {shell::kExercise5, 5}};
    for (const auto &[name, exercise] : windows) {
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            // The timer covers both the opening call and the wait for exposure.
            widgets::Form *window = exercise ? shell::openExercise(exercise) : registry.open(name);
            // A failed open or a timeout ends that window's runs. The median is then over fewer
            // runs, and over none it prints 0.0.
            if (!window || !waitExposed(window))
                break;
            times.push_back(timer.nsecsElapsed() / 1e6);
            // Each run opens a newly registered window instead of showing again the one that the
            // last run left open.
            freshWindows();
        }
        row(qPrintable(name), median(times), 0, "ms", "");
    }

    // A whole Exercise 5 grid: Start turns twenty empty cells into grey pictures.
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        // Opening and exposure happen before the timer starts; only the click and the grab are
        // timed.
        widgets::Form *window = shell::openExercise(5);
        if (!window || !waitExposed(window))
            break;
        // The Start button is found by its object name.
        auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        QElapsedTimer timer;
        timer.start();
        start->click();
        window->grab(); // paints every picture, as the next frame on screen would
        times.push_back(timer.nsecsElapsed() / 1e6);
        freshWindows();
    }
    row("lex1 Start: render the full grid", median(times), 0, "ms", "");
}

void benchPictures()
{
    std::printf("\nRendering pictures (each scene at 128 x 90, device pixel ratio 1 and 2)\n");
    const auto scenes = program::allScenes();
    const std::pair<widgets::PictureVariant, const char *> variants[] = {
        {widgets::PictureVariant::Colour, "colour"},
        {widgets::PictureVariant::Line, "line drawing"},
        {widgets::PictureVariant::Grey, "grey"}};
    for (const auto &[variant, label] : variants) {
        for (const qreal dpr : {1.0, 2.0}) {
            // first sums every scene's first render at this variant and ratio. again holds, for
            // each scene, the median of five further renders.
            double first = 0.0;
            std::vector<double> again;
            double slowest = 0.0;
            QString slowestName;
            for (const auto &[name, scene] : scenes) {
                QElapsedTimer timer;
                timer.start();
                widgets::renderScene(*scene, {128, 90}, dpr, variant);
                first += timer.nsecsElapsed() / 1e6;
                std::vector<double> times;
                for (int run = 0; run < 5; ++run) {
                    timer.restart();
                    widgets::renderScene(*scene, {128, 90}, dpr, variant);
                    times.push_back(timer.nsecsElapsed() / 1e6);
                }
                again.push_back(median(times));
                // The slowest scene is judged by its repeat median; on a tie the earlier scene is
                // kept.
                if (again.back() > slowest) {
                    slowest = again.back();
                    slowestName = name;
                }
            }
            double total = 0.0;
            for (double t : again)
                total += t;
            // Three variants times two ratios print six lines.
            std::printf("  %-13s dpr %.0f: %2zu scenes, first render %7.1f ms in all, again %6.1f ms in all, "
                        "slowest %5.2f ms (%s)\n",
                        label, dpr, scenes.size(), first, total, slowest, qPrintable(slowestName));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    program::setUpApplication();
    // The probed programs are expected next to the bench, in this folder.
    const QString folder = QCoreApplication::applicationDirPath();
    std::printf("Pitrenka bench (%s)\n\n",
#ifdef NDEBUG
                "Release build"
#else
                "Debug build: figures for checking the bench only"
#endif
    );
    // "pitrenka_bench rounds paste" runs only the rows named; no name runs them all.
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    // Row names must match exactly and are case-sensitive. No arguments runs every row.
    const auto runs = [&wanted](const char *row) { return wanted.isEmpty() || wanted.contains(QLatin1String(row)); };
    if (runs("start-up"))
        benchStartUp(folder);
    if (runs("start-up-list"))
        benchStartUpWithList(folder);

    widgets::RecordingMessages messages; // no message may stop the runs
    widgets::setMessages(&messages);
    // Registers the windows before any in-process row, even when the windows row itself is
    // skipped.
    freshWindows();
    if (runs("windows"))
        benchWindows();
    if (runs("rounds"))
        bench::benchOpenCloseRounds(qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 1000);
    if (runs("paste"))
        bench::benchLongPaste();
    if (runs("pictures"))
        benchPictures();
    if (runs("speech"))
        bench::benchSpeech(kRuns);
    if (runs("record"))
        benchRecord();
    if (runs("word-lists"))
        bench::benchWordLists(kRuns);
    if (runs("xml-readers"))
        bench::benchXmlReaders(kRuns);
    if (runs("drill-window"))
        bench::benchDrillWindowOpening(kRuns);
    if (runs("review"))
        bench::benchReview();
    if (runs("review-window"))
        bench::benchReviewWindowOpening(kRuns);
    if (runs("migration"))
        bench::benchMigration();
    // The registry is cleared and the message sink unset before messages goes out of scope at
    // return, so nothing is left pointing at it.
    shell::WindowRegistry::instance().clear();
    widgets::setMessages(nullptr);
    return 0;
}
