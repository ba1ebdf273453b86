// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xml_readers_bench.h"

#include "word_list_bench.h"

#include "listfiles/kvtml_reader.h"
#include "listfiles/xml_scanner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#ifdef PITRENKA_BENCH_EXPAT
#include <expat.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// The size of the generated list, and it is shown in the heading.
constexpr int kEntries = 100000;

// Counts every thread of the process, so the scanner that reads two halves at once can show more
// CPU than wall time.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// For an even count, returns the upper of the two middle values; with no values, returns 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// What a walk keeps: each element's text and each id, as the list reader would turn them into its
// entries. The count is printed, so that no walk can be left out by the compiler.
struct Walked {
    std::vector<QString> texts;
    std::vector<QString> ids;
};

// Text is cleared at each start tag and pushed at each end tag. For example,
// <translation><text>bathroom0</text></translation> yields "bathroom0" once: std::exchange leaves
// the text empty, so the end of translation adds nothing. Whitespace-only runs are skipped. Past
// kMaxXmlDepth, or on an error, the walk returns what it has gathered so far.
Walked walkWithQt(const QByteArray &bytes)
{
    Walked walked;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    xml.setEntityExpansionLimit(1024);
    QString text;
    std::size_t depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > listfiles::kMaxXmlDepth)
                return walked;
            text.clear();
            // Every element with an id is counted, whether entry, identifier, translation or
            // lesson reference.
            if (const QStringView id = xml.attributes().value("id"_L1); !id.isNull())
                walked.ids.push_back(id.toString());
            break;
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (!text.isEmpty())
                walked.texts.push_back(std::exchange(text, QString()));
            break;
        case QXmlStreamReader::Invalid:
            return walked;
        default:
            break;
        }
    }
    return walked;
}

#ifdef PITRENKA_BENCH_EXPAT
// The state the expat callbacks share through the parser's user data. The text is kept as the
// UTF-8 bytes expat delivers, and the parser is kept here so that the start handler can stop it.
struct ExpatWalk {
    Walked walked;
    QByteArray text;
    std::size_t depth = 0;
    XML_Parser parser = nullptr;
};

// The attributes come as name and value pairs, ending with a null name.
void XMLCALL expatStart(void *data, const XML_Char *, const XML_Char **attributes)
{
    auto *walk = static_cast<ExpatWalk *>(data);
    if (++walk->depth > listfiles::kMaxXmlDepth) {
        XML_StopParser(walk->parser, XML_FALSE);
        return;
    }
    walk->text.clear();
    for (const XML_Char **a = attributes; *a; a += 2) {
        if (std::strcmp(a[0], "id") == 0)
            walk->walked.ids.push_back(QString::fromUtf8(a[1]));
    }
}

// Unlike the Qt walk, this one keeps whitespace in the text. A text that is only whitespace is
// dropped, and the text is cleared at every end tag, since expat also delivers the whitespace
// between elements.
void XMLCALL expatEnd(void *data, const XML_Char *)
{
    auto *walk = static_cast<ExpatWalk *>(data);
    --walk->depth;
    if (!walk->text.trimmed().isEmpty())
        walk->walked.texts.push_back(QString::fromUtf8(walk->text));
    walk->text.clear();
}

// Expat may deliver one run of text in several calls, so the pieces are appended.
void XMLCALL expatText(void *data, const XML_Char *text, int length)
{
    static_cast<ExpatWalk *>(data)->text.append(text, length);
}

Walked walkWithExpat(const QByteArray &bytes)
{
    ExpatWalk walk;
    walk.parser = XML_ParserCreate(nullptr);
    XML_SetUserData(walk.parser, &walk);
    XML_SetElementHandler(walk.parser, expatStart, expatEnd);
    XML_SetCharacterDataHandler(walk.parser, expatText);
    // The whole buffer is parsed in one final call; a parse error is not checked, and the walk
    // keeps what was gathered before it.
    XML_Parse(walk.parser, bytes.constData(), int(bytes.size()), XML_TRUE);
    XML_ParserFree(walk.parser);
    return std::move(walk.walked);
}

#endif

// The lambda returns a count that is printed from the last run, so the work done in every run is
// used.
void row(const char *what, int runs, const std::function<std::size_t()> &read)
{
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::size_t items = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        const double cpuBefore = processCpuMs();
        timer.start();
        items = read();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpuTimes.push_back(processCpuMs() - cpuBefore);
    }
    std::printf("  %-58s %7.1f ms (CPU %7.1f ms), %zu items\n", what, median(times), median(cpuTimes), items);
}

} // namespace

void benchXmlReaders(int runs)
{
    std::printf("XML readers on the %d-entry KVTML list (%d runs, medians)\n", kEntries, runs);
    QTemporaryDir folder;
    const LargeLists lists = writeLargeLists(folder.path(), kEntries);
    QFile file(lists.kvtml);
    if (lists.kvtml.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        std::printf("  cannot write the list into %s\n\n", qPrintable(folder.path()));
        return;
    }
    const QByteArray bytes = file.readAll();
    const QString path = lists.kvtml;
    // A list that fails to read counts as 0 entries.
    const auto entries = [](const listfiles::ReadOutcome &read) { return read.list ? read.list->entries.size() : 0; };
    row("the whole list: the scanner (two halves at once)", runs, [&] { return entries(listfiles::readKvtml(bytes, path)); });
    // The same list in other encodings, decoded to UTF-8 before the scanning.
    const QString text = QString::fromUtf8(bytes);
    // UTF-16LE with a byte order mark, so the scanner must decode the text before it scans.
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text);
    row("the whole list in UTF-16: the scanner", runs, [&] { return entries(listfiles::readKvtml(utf16, path)); });
    QStringEncoder latin2("ISO-8859-2");
    QByteArray declared = latin2(text);
    // The declaration is changed to match the bytes, so the list is read as Latin-2, which has ő
    // and ű.
    declared.replace(R"(encoding="UTF-8")", R"(encoding="ISO-8859-2")");
    row("the whole list in ISO-8859-2: the scanner", runs, [&] { return entries(listfiles::readKvtml(declared, path)); });
    row("a walk (texts and ids): QXmlStreamReader", runs, [&] {
        const Walked walked = walkWithQt(bytes);
        return walked.texts.size() + walked.ids.size();
    });
#ifdef PITRENKA_BENCH_EXPAT
    // The row's label carries the expat library's version string.
    const QByteArray expat = "a walk (texts and ids): " + QByteArray(XML_ExpatVersion());
    row(expat.constData(), runs, [&] {
        const Walked walked = walkWithExpat(bytes);
        return walked.texts.size() + walked.ids.size();
    });
#else
    std::printf("  a walk with expat: not built (no libexpat1-dev)\n");
#endif
    std::printf("\n");
}

} // namespace bench
