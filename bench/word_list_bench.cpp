// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "word_list_bench.h"

#include "input/answer_check.h"
#include "platform/sha256.h"
#include "listfiles/word_list.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// The size of every list made here: with lessons of 1,000 entries it gives 100 lessons, and it is
// printed in the row's heading.
constexpr int kEntries = 100000;

// The machine's other work does not count in it: the figure to compare where the bench shares its cores.
double processCpuMs()
{
    // The clock sums the CPU time of all the process's threads, so work spread over two cores can
    // show more CPU than wall time; for example, 1 s and 500,000,000 ns give 1,500 ms.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Takes its own copy, so the caller's order is kept. For an even count it takes the upper of the
// two middle values: of four times it returns the third smallest. With no values it returns 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Reads the first line of /proc/self/status that starts with field, which is given with its colon.
// For example, "VmRSS:    12345 kB" becomes "12345" after the field is cut off, trimmed and split
// at spaces, and 12345 / 1024 gives about 12.06 MiB. It returns 0 if the file cannot be opened or
// has no such line, so on such a system every growth reads 0.
double statusMiB(const QByteArray &field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

// Entry i's stem is i modulo the ten stems, and the number is appended so that every word is
// distinct. For example, i = 13 gives "tükör13", and englishWord(13) gives "mirror13", so the two
// sides of an entry stay a pair.
QString hungarianWord(int i)
{
    static const QStringList stems = {u"fürdőszoba"_s, u"ablak"_s, u"körte"_s, u"tükör"_s, u"szőlő"_s,
                                      u"gyümölcs"_s, u"ajtó"_s, u"kút"_s, u"íróasztal"_s, u"hűtő"_s};
    return stems[i % stems.size()] + QString::number(i);
}

QString englishWord(int i)
{
    static const QStringList stems = {u"bathroom"_s, u"window"_s, u"pear"_s, u"mirror"_s, u"grape"_s,
                                      u"fruit"_s, u"door"_s, u"well"_s, u"desk"_s, u"fridge"_s};
    return stems[i % stems.size()] + QString::number(i);
}

// Succeeds only if the file opens and every byte is written; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Both files are built whole in memory and written as UTF-8. Every third entry (i % 3 == 0) has a
// comment: in KVTML it sits inside the Hungarian translation, and in CSV it is the third column,
// which is left empty for the other entries. With zero entries, both files have their headers and
// nothing else.
LargeLists writeLargeLists(const QString &folder, int entries)
{
    QString kvtml;
    kvtml += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
             u"\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\" >\n  <information>\n"
             u"    <generator>Pitrenka bench</generator>\n    <title>A hundred thousand words</title>\n"
             u"  </information>\n  <identifiers>\n    <identifier id=\"0\" >\n      <name>English</name>\n"
             u"      <locale>en</locale>\n    </identifier>\n    <identifier id=\"1\" >\n"
             u"      <name>Hungarian</name>\n      <locale>hu</locale>\n    </identifier>\n  </identifiers>\n"
             u"  <entries>\n"_s;
    QString csv = u"English,Hungarian,Comment\n"_s;
    for (int i = 0; i < entries; ++i) {
        const QString comment = i % 3 == 0 ? u"a note on word %1"_s.arg(i) : QString();
        kvtml += u"    <entry id=\"%1\" >\n      <inactive>false</inactive>\n      <inquery>false</inquery>\n"
                 u"      <translation id=\"0\" >\n        <text>%2</text>\n      </translation>\n"
                 u"      <translation id=\"1\" >\n        <text>%3</text>\n%4      </translation>\n    </entry>\n"_s
                     .arg(QString::number(i), englishWord(i), hungarianWord(i),
                          comment.isEmpty() ? QString() : u"        <comment>%1</comment>\n"_s.arg(comment));
        // The CSV has no quoting; the generated words and notes contain no commas.
        csv += englishWord(i) + u',' + hungarianWord(i) + u',' + comment + u'\n';
    }
    kvtml += u"  </entries>\n  <lessons>\n"_s;
    const int perLesson = 1000;
    // Lessons of 1,000 entries each, the last one shorter when entries is not a multiple. For
    // example, 2,500 entries give lessons of 1,000, 1,000 and 500.
    for (int lesson = 0; lesson * perLesson < entries; ++lesson) {
        kvtml += u"    <container>\n      <name>Lesson %1</name>\n      <inpractice>true</inpractice>\n"_s.arg(lesson + 1);
        for (int i = lesson * perLesson; i < std::min(entries, (lesson + 1) * perLesson); ++i)
            kvtml += u"      <entry id=\"%1\" />\n"_s.arg(i);
        kvtml += u"    </container>\n"_s;
    }
    kvtml += u"  </lessons>\n</kvtml>\n"_s;
    LargeLists lists{folder + u"/large.kvtml"_s, folder + u"/large.csv"_s};
    // If the KVTML file cannot be written, the CSV is not tried, and both paths come back empty;
    // callers test the empty KVTML path.
    if (!writeFile(lists.kvtml, kvtml.toUtf8()) || !writeFile(lists.csv, csv.toUtf8()))
        return {};
    return lists;
}

OpenedList openList(const QString &path)
{
    // Questions are made only when the list was read and has at least one direction; otherwise
    // they stay empty, and any reason is left in read.problem.
    OpenedList opened{listfiles::readWordList(path), {}};
    if (opened.read.list) {
        const std::vector<wordlists::Direction> directions = wordlists::directionsOf(*opened.read.list);
        if (!directions.empty())
            opened.questions = wordlists::makeQuestions(*opened.read.list, directions.front());
    }
    return opened;
}

double residentMiB()
{
    // Hands the allocator's free heap back to the system first, so that memory a finished run
    // freed but the allocator kept does not count as held.
    malloc_trim(0);
    return statusMiB("VmRSS:");
}

void resetPeakResident()
{
    // If clear_refs cannot be opened, the peak is not reset, and a later peak can include an
    // earlier run's high.
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

double peakResidentMiB()
{
    return statusMiB("VmHWM:");
}

void benchWordLists(int runs)
{
    std::printf("Word lists (%d entries; targets: reading with the questions made <= 250 ms, the resident set "
                "growing <= 40 MiB; an answer checked <= 1 ms)\n",
                kEntries);
    QTemporaryDir folder;
    // The temporary folder and both lists stay until the function returns, so every row below
    // reads the same files.
    const LargeLists lists = writeLargeLists(folder.path(), kEntries);
    if (lists.kvtml.isEmpty()) {
        std::printf("  cannot write the lists into %s\n\n", qPrintable(folder.path()));
        return;
    }
    for (const QString &path : {lists.kvtml, lists.csv}) {
        std::vector<double> times;
        std::vector<double> cpuTimes;
        double held = 0.0;
        double peak = 0.0;
        int questions = 0;
        QString problem;
        for (int run = 0; run < runs; ++run) {
            // Order in each run: the resident set is read first, then the peak is reset, then the
            // timing starts. The opened list is destroyed at the end of each run, so the next
            // run's baseline is back near the start.
            const double before = residentMiB();
            resetPeakResident();
            QElapsedTimer timer;
            const double cpuBefore = processCpuMs();
            timer.start();
            const OpenedList opened = openList(path);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            cpuTimes.push_back(processCpuMs() - cpuBefore);
            // The peak and the held growth are the largest over all runs, while the times are
            // medians.
            peak = std::max(peak, peakResidentMiB() - before);
            held = std::max(held, residentMiB() - before);
            // The question count and the problem come from the last run.
            questions = opened.questions.size();
            problem = opened.read.problem;
        }
        // The file's size is in MB (10^6 bytes), and memory is in MiB.
        std::printf("  %-6s %5.1f MB: read + questions %7.1f ms (median of %d; CPU %6.1f ms), %d questions; "
                    "resident set +%5.1f MiB while held, peak +%5.1f MiB%s%s\n",
                    path.endsWith(u".csv"_s) ? "CSV" : "KVTML", double(QFileInfo(path).size()) / 1e6,
                    median(times), runs, median(cpuTimes), questions, held, peak, problem.isEmpty() ? "" : "; ",
                    qPrintable(problem));
    }

    // A list's identity in the record: the SHA-256 of its texts, made each time it is opened.
    if (const listfiles::ReadOutcome read = listfiles::readWordList(lists.kvtml); read.list) {
        std::vector<double> times;
        std::vector<double> cpuTimes;
        QByteArray digest;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            const double cpuBefore = processCpuMs();
            timer.start();
            // The list is read once, before the loop, so only the hashing is timed.
            digest = listfiles::contentHash(*read.list);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            cpuTimes.push_back(processCpuMs() - cpuBefore);
        }
        std::printf("  content hash of the KVTML list: %7.2f ms (median of %d; CPU %7.2f ms), %s...\n", median(times),
                    runs, median(cpuTimes), digest.left(16).constData());
    }
    // The SHA-256 alone, without the texts' encoding that the content hash adds to it.
    {
        // 64 MiB is exactly 1,024 pieces of 64 KiB, so no slice runs past the end.
        const QByteArray bytes(64 * 1024 * 1024, 'x');
        std::vector<double> times;
        std::vector<double> cpuTimes;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            const double cpuBefore = processCpuMs();
            timer.start();
            platform::Sha256 hash;
            for (qsizetype at = 0; at < bytes.size(); at += 64 * 1024)
                hash.addData(QByteArrayView(bytes).sliced(at, 64 * 1024));
            const QByteArray digest = hash.result();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            cpuTimes.push_back(processCpuMs() - cpuBefore);
            // A digest of any other size is reported on every run where it happens.
            if (digest.size() != 32)
                std::printf("  SHA-256: a digest of %d bytes\n", int(digest.size()));
        }
        // Bytes / 1e3 / CPU ms gives MB/s; for example, 67,108,864 bytes in 200 ms of CPU give
        // about 335.5 MB/s.
        std::printf("  SHA-256 of 64 MiB in 64 KiB pieces: %7.2f ms (median of %d; CPU %7.2f ms), %.0f MB/s of CPU\n",
                    median(times), runs, median(cpuTimes), double(bytes.size()) / 1e3 / median(cpuTimes));
    }

    // An ordinary answer: an accent slip against the second of three alternatives, the slowest path.
    const QStringList answers = {u"ajtó; kapu"_s, u"fürdőszoba"_s, u"fürdő"_s};
    const QString typed = u"furdoszoba"_s;
    constexpr int kChecks = 10000;
    QElapsedTimer timer;
    timer.start();
    // Counting the slips keeps the result of every check in use, and the count is printed.
    int slips = 0;
    for (int i = 0; i < kChecks; ++i)
        slips += input::checkAnswer(typed, answers).judgement == input::Judgement::AccentSlip;
    // The average per check in ms: total nanoseconds / 1e6 / 10,000.
    const double ordinary = double(timer.nsecsElapsed()) / 1e6 / kChecks;
    // The longest answer a box takes, 1,000 characters.
    const QString longAnswer = QString(1000, u'ő');
    const QString longTyped = QString(1000, u'o');
    timer.restart();
    for (int i = 0; i < 100; ++i)
        slips += input::checkAnswer(longTyped, {longAnswer}).judgement == input::Judgement::AccentSlip;
    const double longest = double(timer.nsecsElapsed()) / 1e6 / 100;
    std::printf("  answer check: %.4f ms for an ordinary answer, %.4f ms for 1,000 characters (%d slips seen)\n\n",
                ordinary, longest, slips);
}

} // namespace bench
