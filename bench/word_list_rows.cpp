// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "word_list_rows.h"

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
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace bench {

namespace {

constexpr int kEntries = 100000;

double residentMiB()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0.0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Words that look like a learner's: a Hungarian side with accents, an English side, a comment on
// every tenth, a lesson per thousand entries.
QString hungarian(int k)
{
    static const char *const stems[] = {"ház", "fürdőszoba", "kutya", "tanárnő", "újság", "szék", "ablak", "őz"};
    return QString::fromUtf8(stems[k % 8]) + QString::number(k);
}

QByteArray generatedKvtml()
{
    QByteArray out = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><information><title>Generated</title></information>
<identifiers><identifier id="0"><name>English</name><locale>en</locale></identifier>
<identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier></identifiers>
<entries>
)";
    for (int k = 0; k < kEntries; ++k) {
        out += "<entry id=\"" + QByteArray::number(k) + "\"><translation id=\"0\"><text>word " + QByteArray::number(k)
               + "</text>" + (k % 10 == 0 ? QByteArray("<comment>a note</comment>") : QByteArray())
               + "</translation><translation id=\"1\"><text>" + hungarian(k).toUtf8() + "</text></translation></entry>\n";
    }
    out += "</entries><lessons>\n";
    for (int lesson = 0; lesson < kEntries / 1000; ++lesson) {
        out += "<container><name>Lesson " + QByteArray::number(lesson + 1) + "</name>";
        for (int k = lesson * 1000; k < (lesson + 1) * 1000; ++k)
            out += "<entry id=\"" + QByteArray::number(k) + "\"/>";
        out += "</container>\n";
    }
    return out + "</lessons></kvtml>\n";
}

QByteArray generatedCsv()
{
    QByteArray out = "English,Hungarian,Comment\n";
    for (int k = 0; k < kEntries; ++k)
        out += "word " + QByteArray::number(k) + "," + hungarian(k).toUtf8() + (k % 10 == 0 ? ",\"a note, quoted\"\n" : ",\n");
    return out;
}

void freshWindows()
{
    auto &registry = shell::WindowRegistry::instance();
    registry.clear();
    program::registerAllWindows(registry);
    registry.setOnEnd([] {});
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool drillShown()
{
    widgets::Form *drill = shell::WindowRegistry::instance().find(wordlists::kDrillWindow);
    return drill && drill->windowHandle() && drill->windowHandle()->isExposed();
}

void benchOne(const char *what, const QString &path, int runs)
{
    std::vector<double> times;
    std::vector<double> growths;
    for (int run = 0; run < runs; ++run) {
        freshWindows();
        shell::shared().aboutShown = 1;
        widgets::Form *menu = shell::openWindow(shell::kMenu);
        if (!menu)
            return;
        QCoreApplication::processEvents();
        const double before = residentMiB();
        QElapsedTimer timer;
        timer.start();
        shell::menuHooks().openFile(*menu, path);
        while (!drillShown() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (!drillShown()) {
            std::printf("  %s: the drill window did not show\n", what);
            return;
        }
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        growths.push_back(residentMiB() - before);
    }
    freshWindows();
    std::printf("  %-50s %9.1f ms   target <= 250 ms\n", what, median(times));
    std::printf("  %-50s %9.1f MiB  target <= 40 MiB\n", "  resident set's growth", median(growths));
}

} // namespace

void benchWordLists(int runs)
{
    std::printf("\nWord lists of %d entries, from the lesson menu until the drill window shows (%d runs, medians)\n",
                kEntries, runs);
    QTemporaryDir folder;
    const QString kvtml = folder.filePath(QStringLiteral("generated.kvtml"));
    const QString csv = folder.filePath(QStringLiteral("generated.csv"));
    for (const auto &[path, bytes] : {std::pair{kvtml, generatedKvtml()}, std::pair{csv, generatedCsv()}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::printf("  could not write %s\n", qPrintable(path));
            return;
        }
    }
    // The runs' answers go to a record of their own, never the learner's.
    progress::MemoryRecord record;
    progress::setRecord(&record);
    benchOne("open a 100,000-entry KVTML list", kvtml, runs);
    benchOne("open a 100,000-entry CSV list", csv, runs);
    progress::setRecord(nullptr);
}

} // namespace bench
