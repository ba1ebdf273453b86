// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged word lists for the fuzz tests: the Debian lists and the CSV fixtures with bytes flipped,
// inserted, deleted, spliced, repeated and cut off, elements nested deep, other encodings and byte
// order marks. Header only, so that a test linking the list files' layer alone can use it too.
#pragma once

#include "listfiles/xml_scanner.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <QCoreApplication>
#include <QDateTime>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace list_mutations {

struct Sample {
    QString path;
    QByteArray bytes;
    bool kvtml = false;
};

// The fixtures in fixturesFolder (and its debian/ copies) and the lists installed on this machine,
// in the same order on every run, so that a run replays.
inline std::vector<Sample> samples(const QString &fixturesFolder)
{
    const QDir fixtures(fixturesFolder);
    QStringList paths;
    const QStringList names = {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.txt"),
                               QStringLiteral("*.kvtml")};
    for (const QString &name : fixtures.entryList(names, QDir::Files))
        paths.append(fixtures.filePath(name));
    const QDir copies(fixtures.filePath(QStringLiteral("debian")));
    for (const QString &name : copies.entryList({QStringLiteral("*.kvtml")}, QDir::Files))
        paths.append(copies.filePath(name));
    const QDir system(QStringLiteral("/usr/share/apps/kvtml/hu"));
    for (const QString &name : system.entryList({QStringLiteral("*.kvtml")}, QDir::Files))
        paths.append(system.filePath(name));
    paths.sort();
    std::vector<Sample> found;
    for (const QString &path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            found.push_back({path, file.readAll(), path.endsWith(QStringLiteral(".kvtml"))});
    }
    return found;
}

// What a signal handler may print: prepared before the runs, the run's number filled in.
inline char g_replayPrefix[1024];
inline volatile std::sig_atomic_t g_run = -1;

inline void writeNumber(long long n)
{
    char digits[24];
    int i = 0;
    do {
        digits[i++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0 && i < 23);
    while (i > 0)
        (void)!::write(STDERR_FILENO, &digits[--i], 1);
}

inline void writeReplay()
{
    static std::atomic_flag written = ATOMIC_FLAG_INIT; // a sanitizer's report ends in an abort too
    if (written.test_and_set())
        return;
    const char before[] = "\nword list fuzz: run ";
    (void)!::write(STDERR_FILENO, before, sizeof before - 1);
    writeNumber(g_run);
    const char middle[] = " failed; replay it alone with: ";
    (void)!::write(STDERR_FILENO, middle, sizeof middle - 1);
    (void)!::write(STDERR_FILENO, g_replayPrefix, std::strlen(g_replayPrefix));
    const char first[] = " FUZZ_FIRST=";
    (void)!::write(STDERR_FILENO, first, sizeof first - 1);
    writeNumber(g_run);
    const char runs[] = " FUZZ_RUNS=1 (add the program's path)\n";
    (void)!::write(STDERR_FILENO, runs, sizeof runs - 1);
}

extern "C" inline void reportRun(int signal)
{
    writeReplay();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The runs chosen by FUZZ_SEED (else one from the clock), FUZZ_RUNS (else defaultRuns) and
// FUZZ_FIRST (0). From the constructor to the destructor a crash or a sanitizer's report names
// the run and the command that replays it.
class FuzzRuns
{
public:
    FuzzRuns(long long defaultRuns, std::size_t samples)
        : seed(qEnvironmentVariableIsSet("FUZZ_SEED") ? qEnvironmentVariable("FUZZ_SEED").toULongLong()
                                                      : quint64(QDateTime::currentMSecsSinceEpoch()) % 1000000007ULL),
          first(qEnvironmentVariable("FUZZ_FIRST").toLongLong()),
          count(qEnvironmentVariableIsSet("FUZZ_RUNS") ? qEnvironmentVariable("FUZZ_RUNS").toLongLong() : defaultRuns)
    {
        const QByteArray prefix = "FUZZ_SEED=" + QByteArray::number(seed);
        qstrncpy(g_replayPrefix, prefix.constData(), sizeof g_replayPrefix);
        std::fprintf(stderr, "word list fuzz: seed %llu, runs %lld to %lld of %zu samples; replay with: "
                             "FUZZ_SEED=%llu FUZZ_FIRST=%lld FUZZ_RUNS=%lld %s\n",
                     static_cast<unsigned long long>(seed), first, first + count - 1, samples,
                     static_cast<unsigned long long>(seed), first, count,
                     qPrintable(QCoreApplication::applicationFilePath()));
        // A sanitizer keeps its own handlers, for its report; it calls back before it ends the test.
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(writeReplay);
#else
        std::signal(SIGSEGV, reportRun);
        std::signal(SIGFPE, reportRun);
#endif
        std::signal(SIGABRT, reportRun);
    }
    ~FuzzRuns()
    {
        g_run = -1;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#else
        std::signal(SIGSEGV, SIG_DFL);
        std::signal(SIGFPE, SIG_DFL);
#endif
        std::signal(SIGABRT, SIG_DFL);
    }
    FuzzRuns(const FuzzRuns &) = delete;
    FuzzRuns &operator=(const FuzzRuns &) = delete;

    // Each run draws from its own generator, so that one run replays alone.
    std::mt19937_64 start(long long run) const
    {
        g_run = std::sig_atomic_t(run);
        return std::mt19937_64(seed * 0x9E3779B97F4A7C15ULL + quint64(run));
    }
    // The sentence a failed run ends with.
    QString replay(long long run) const
    {
        return QStringLiteral("replay it alone with: FUZZ_SEED=%1 FUZZ_FIRST=%2 FUZZ_RUNS=1 %3")
            .arg(QString::number(seed), QString::number(run), QCoreApplication::applicationFilePath());
    }

    const quint64 seed;
    const long long first;
    const long long count;
};

// Pieces of the formats that a random byte would rarely make.
inline const std::array<QByteArray, 18> kTokens = {
    "<entry id=\"0\">", "</entry>", "<translation id=\"1\">", "</translation>", "<text>", "</text>",
    "<container><name>x</name><entry id=\"1\"/>", "</container>", "<identifier id=\"7\"><locale>hu</locale>",
    "&amp;", "&lol;", "<![CDATA[", "]]>", "<!DOCTYPE kvtml [<!ENTITY a \"aaaa\">]>", "\"\"", "\",\"",
    "[gap]", "\xC5\x91",
};
// Text that keeps a well-formed file well-formed, put right after a tag: references, line ends,
// CDATA and comments where the reader must still read a list.
inline const std::array<QByteArray, 12> kText = {
    "&amp;", "&#337;", "&#x151;", " ", "\r\n", "\r", "\t", "\xC5\x91", "[a] ", "; ", "<![CDATA[<&]]>", "<!-- - -->",
};
inline constexpr std::array<char, 14> kBytes = {'<', '>', '&', '"', ',', ';', '\t', '\n', '\r', '[', ']', '\0', char(0xC3), char(0xFF)};

// Elements nested around the limit and far past it, named plainly or with a prefix, closed or not.
inline QByteArray nesting(std::mt19937_64 &random)
{
    static const std::array<int, 3> depths = {int(listfiles::kMaxXmlDepth) - 6, int(listfiles::kMaxXmlDepth) + 1, 2000};
    const int depth = depths[random() % depths.size()];
    const QByteArray name = random() % 2 ? "d" : "x:d";
    QByteArray nested = QByteArray("<" + name + ">").repeated(depth) + "w";
    if (random() % 4 != 0)
        nested += QByteArray("</" + name + ">").repeated(depth);
    return nested;
}

// The same text in another encoding, with its byte order mark or without, or declared as another.
inline QByteArray encodedOtherwise(const QByteArray &bytes, std::mt19937_64 &random)
{
    const QString text = QString::fromUtf8(bytes);
    switch (random() % 5) {
    case 0:
        return QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text);
    case 1:
        return QStringEncoder(QStringEncoder::Utf16BE, random() % 2 ? QStringEncoder::Flag::WriteBom
                                                                    : QStringEncoder::Flag::Default)(text);
    case 2: {
        QStringEncoder windows1250("windows-1250");
        return windows1250(text);
    }
    case 3: { // declared as ISO-8859-2, where the bytes may or may not be
        static const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>";
        const qsizetype end = bytes.startsWith("<?xml") ? bytes.indexOf("?>") : -1;
        QStringEncoder latin2("ISO-8859-2");
        const QByteArray rest = end >= 0 ? bytes.sliced(end + 2) : bytes;
        return declaration + (random() % 2 ? QByteArray(latin2(QString::fromUtf8(rest))) : rest);
    }
    default: // UTF-8 but for a byte
        return QByteArray(bytes).insert(qsizetype(random() % quint64(bytes.size() + 1)), char(0x80 + random() % 0x40));
    }
}

inline const std::array<QByteArray, 3> kMarks = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

inline QByteArray mutate(const std::vector<Sample> &samples, QByteArray bytes, std::mt19937_64 &random)
{
    const auto below = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(random() % quint64(n)); };
    const int count = 1 + int(random() % 4);
    for (int m = 0; m < count; ++m) {
        const qsizetype at = below(bytes.size() + 1);
        switch (random() % 13) {
        case 10: // elements nested deep, mostly right after a tag (inside a <text>, say)
        {
            const qsizetype close = random() % 4 ? bytes.indexOf('>', at) : at - 1;
            bytes.insert(close + 1, nesting(random));
            break;
        }
        case 11:
            bytes = encodedOtherwise(bytes, random);
            break;
        case 12: // a byte order mark, mostly at the start
            bytes.insert(random() % 4 ? 0 : at, kMarks[random() % kMarks.size()]);
            break;
        case 8:
        case 9: // text after a tag
        {
            const qsizetype close = bytes.indexOf('>', at);
            if (close >= 0)
                bytes.insert(close + 1, kText[random() % kText.size()]);
            break;
        }
        case 0: // a bit flipped
            if (at < bytes.size())
                bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1: // a byte that means something to a reader
            if (at < bytes.size())
                bytes[at] = kBytes[random() % kBytes.size()];
            break;
        case 2: // random bytes inserted
        {
            QByteArray inserted(1 + below(8), Qt::Uninitialized);
            for (char &c : inserted)
                c = char(random());
            bytes.insert(at, inserted);
            break;
        }
        case 3:
            bytes.insert(at, kTokens[random() % kTokens.size()]);
            break;
        case 4: // a range deleted
            bytes.remove(at, 1 + below(64));
            break;
        case 5: // a splice from another sample
        {
            const QByteArray &other = samples[random() % samples.size()].bytes;
            const qsizetype from = below(other.size());
            bytes.replace(at, below(64), other.mid(from, 1 + below(256)));
            break;
        }
        case 6: // a chunk repeated
        {
            const QByteArray chunk = bytes.mid(at, 1 + below(256));
            const int times = 1 + int(random() % 4);
            for (int t = 0; t < times; ++t)
                bytes.insert(at, chunk);
            break;
        }
        default: // cut off
            bytes.truncate(at);
            break;
        }
    }
    return bytes;
}

} // namespace list_mutations
