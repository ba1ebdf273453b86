// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged word lists by the hundred thousand: the Debian lists and the CSV fixtures with bytes
// flipped, inserted, deleted, spliced, repeated and cut off, elements nested deep, other encodings
// and byte order marks, read and turned into questions. Any
// crash, sanitizer report or broken promise of the readers fails with the command that replays it;
// so does a KVTML file that the quick reader takes and reads otherwise than QXmlStreamReader.
// FUZZ_SEED (else one from the clock), FUZZ_RUNS (100,000) and FUZZ_FIRST (0) choose the runs;
// FUZZ_DUMP=FILE keeps the last run's input.
#include "input/answer_check.h"
#include "wordlists/delimited_reader.h"
#include "wordlists/drill_questions.h"
#include "wordlists/kvtml_reader.h"
#include "wordlists/list_reading.h"
#include "wordlists/reading_helpers.h"
#include "wordlists/xml_scanner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <array>
#include <atomic>
#include <csignal>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace wordlists;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Sample {
    QString path;
    QByteArray bytes;
    bool kvtml = false;
};

// What a signal handler may print: prepared before the runs, the run's number filled in.
char g_replayPrefix[1024];
volatile std::sig_atomic_t g_run = -1;

void writeNumber(long long n)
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

void writeReplay()
{
    static std::atomic_flag written = ATOMIC_FLAG_INIT; // a sanitizer's report ends in an abort too
    if (written.test_and_set())
        return;
    const char before[] = "\nword list fuzz: run ";
    (void)!::write(STDERR_FILENO, before, sizeof before - 1);
    writeNumber(g_run);
    const char middle[] = " failed; replay it alone with: ";
    (void)!::write(STDERR_FILENO, middle, sizeof middle - 1);
    (void)!::write(STDERR_FILENO, g_replayPrefix, strlen(g_replayPrefix));
    const char first[] = " FUZZ_FIRST=";
    (void)!::write(STDERR_FILENO, first, sizeof first - 1);
    writeNumber(g_run);
    const char runs[] = " FUZZ_RUNS=1 (add the program's path)\n";
    (void)!::write(STDERR_FILENO, runs, sizeof runs - 1);
}

extern "C" void reportRun(int signal)
{
    writeReplay();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Pieces of the formats that a random byte would rarely make.
const std::array<QByteArray, 18> kTokens = {
    "<entry id=\"0\">", "</entry>", "<translation id=\"1\">", "</translation>", "<text>", "</text>",
    "<container><name>x</name><entry id=\"1\"/>", "</container>", "<identifier id=\"7\"><locale>hu</locale>",
    "&amp;", "&lol;", "<![CDATA[", "]]>", "<!DOCTYPE kvtml [<!ENTITY a \"aaaa\">]>", "\"\"", "\",\"",
    "[gap]", "\xC5\x91",
};
// Text that keeps a well-formed file well-formed, put right after a tag: the quick KVTML reader
// must then read exactly what QXmlStreamReader reads.
const std::array<QByteArray, 12> kText = {
    "&amp;", "&#337;", "&#x151;", " ", "\r\n", "\r", "\t", "\xC5\x91", "[a] ", "; ", "<![CDATA[<&]]>", "<!-- - -->",
};
const std::array<char, 14> kBytes = {'<', '>', '&', '"', ',', ';', '\t', '\n', '\r', '[', ']', '\0', char(0xC3), char(0xFF)};

// Elements nested around the limit and far past it, named plainly or with a prefix, closed or not.
QByteArray nesting(std::mt19937_64 &random)
{
    static const std::array<int, 3> depths = {int(kMaxXmlDepth) - 6, int(kMaxXmlDepth) + 1, 2000};
    const int depth = depths[random() % depths.size()];
    const QByteArray name = random() % 2 ? "d" : "x:d";
    QByteArray nested = QByteArray("<" + name + ">").repeated(depth) + "w";
    if (random() % 4 != 0)
        nested += QByteArray("</" + name + ">").repeated(depth);
    return nested;
}

// The same text in another encoding, with its byte order mark or without, or declared as another.
QByteArray encodedOtherwise(const QByteArray &bytes, std::mt19937_64 &random)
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

const std::array<QByteArray, 3> kMarks = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

QByteArray mutate(const std::vector<Sample> &samples, QByteArray bytes, std::mt19937_64 &random)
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

// What every list that opens promises its users.
QString brokenPromise(const WordList &list)
{
    const int languages = int(list.languages.size());
    if (list.hungarian < -1 || list.hungarian >= languages)
        return u"hungarian out of range"_s;
    if (list.entries.empty())
        return u"a list without entries"_s;
    for (const Entry &entry : list.entries) {
        if (int(entry.translations.size()) != languages)
            return u"an entry with %1 translations for %2 languages"_s.arg(entry.translations.size()).arg(languages);
    }
    for (const Lesson &lesson : list.lessons) {
        for (const int index : lesson.entries) {
            if (index < 0 || index >= int(list.entries.size()))
                return u"a lesson entry out of range"_s;
        }
    }
    for (const Direction direction : directionsOf(list)) {
        for (const int lesson : {-1, 0}) {
            const QuestionSet set = makeQuestions(list, direction, lesson);
            const std::vector<Question> questions = allQuestions(list, set);
            for (const Question &question : questions) {
                if (question.entry < 0 || question.entry >= int(list.entries.size()))
                    return u"a question of no entry"_s;
                if (question.answers.isEmpty() || question.answers.contains(QString()))
                    return u"a question without an answer"_s;
            }
            if (!questions.empty()) {
                const QStringList &answers = questions.front().answers;
                if (input::checkAnswer(answers.front(), answers).judgement != input::Judgement::Right)
                    return u"its own answer %1 judged not right"_s.arg(answers.front());
            }
        }
    }
    return {};
}

// Where the quick reader's list differs from the strict one's, "" when it does not.
QString difference(const ReadOutcome &quick, const ReadOutcome &strict)
{
    if (quick.problem != strict.problem)
        return u"problem \"%1\" against \"%2\""_s.arg(quick.problem, strict.problem);
    if (!quick.list || !strict.list)
        return quick.list || strict.list ? u"only one has a list"_s : QString();
    const WordList &a = *quick.list;
    const WordList &b = *strict.list;
    if (a.title != b.title || a.format != b.format || a.hungarian != b.hungarian || a.notes != b.notes)
        return u"title, format, Hungarian side or notes: %1 against %2"_s.arg(a.title, b.title);
    if (a.languages.size() != b.languages.size())
        return u"languages"_s;
    for (std::size_t i = 0; i < a.languages.size(); ++i) {
        if (a.languages[i].name != b.languages[i].name || a.languages[i].locale != b.languages[i].locale)
            return u"language %1: %2 against %3"_s.arg(i).arg(a.languages[i].name, b.languages[i].name);
    }
    if (a.entries.size() != b.entries.size())
        return u"%1 entries against %2"_s.arg(a.entries.size()).arg(b.entries.size());
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const Entry &x = a.entries[i];
        const Entry &y = b.entries[i];
        if (x.key != y.key || x.inactive != y.inactive || x.translations.size() != y.translations.size())
            return u"entry %1"_s.arg(i);
        for (std::size_t t = 0; t < x.translations.size(); ++t) {
            const Translation &p = x.translations[t];
            const Translation &q = y.translations[t];
            if (p.text != q.text || p.comment() != q.comment() || p.synonyms() != q.synonyms() || p.image() != q.image()
                || p.sound() != q.sound())
                return u"entry %1, translation %2: \"%3\" against \"%4\""_s.arg(i).arg(t).arg(p.text, q.text);
        }
    }
    if (a.lessons.size() != b.lessons.size())
        return u"lessons"_s;
    for (std::size_t i = 0; i < a.lessons.size(); ++i) {
        if (a.lessons[i].name != b.lessons[i].name || a.lessons[i].entries != b.lessons[i].entries)
            return u"lesson %1"_s.arg(i);
    }
    return {};
}

} // namespace

class WordListFuzzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mutatedListsNeverBreakTheReaders()
    {
        std::vector<Sample> samples;
        const QDir fixtures(QStringLiteral(PITRENKA_WORDLIST_DATA));
        QStringList paths;
        for (const QString &name : fixtures.entryList({u"*.csv"_s, u"*.tsv"_s, u"*.txt"_s, u"*.kvtml"_s}, QDir::Files))
            paths.append(fixtures.filePath(name));
        const QDir copies(fixtures.filePath(u"debian"_s));
        for (const QString &name : copies.entryList({u"*.kvtml"_s}, QDir::Files))
            paths.append(copies.filePath(name));
        const QDir system(u"/usr/share/apps/kvtml/hu"_s);
        for (const QString &name : system.entryList({u"*.kvtml"_s}, QDir::Files))
            paths.append(system.filePath(name));
        paths.sort(); // the same samples in the same order for a replay
        for (const QString &path : paths) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            samples.push_back({path, file.readAll(), path.endsWith(u".kvtml"_s)});
        }
        QVERIFY(samples.size() >= 10);

        const quint64 seed = qEnvironmentVariableIsSet("FUZZ_SEED")
            ? qEnvironmentVariable("FUZZ_SEED").toULongLong()
            : quint64(QDateTime::currentMSecsSinceEpoch()) % 1000000007ULL;
        const long long runs = qEnvironmentVariableIsSet("FUZZ_RUNS") ? qEnvironmentVariable("FUZZ_RUNS").toLongLong()
                                                                     : 100000;
        const long long first = qEnvironmentVariable("FUZZ_FIRST").toLongLong();
        const QByteArray prefix = "FUZZ_SEED=" + QByteArray::number(seed);
        qstrncpy(g_replayPrefix, prefix.constData(), sizeof g_replayPrefix);
        std::fprintf(stderr, "word list fuzz: seed %llu, runs %lld to %lld of %zu samples; replay with: "
                             "FUZZ_SEED=%llu FUZZ_FIRST=%lld FUZZ_RUNS=%lld %s\n",
                     static_cast<unsigned long long>(seed), first, first + runs - 1, samples.size(),
                     static_cast<unsigned long long>(seed), first, runs, qPrintable(QCoreApplication::applicationFilePath()));
        // A sanitizer keeps its own handlers, for its report; it calls back before it ends the test.
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(writeReplay);
#else
        std::signal(SIGSEGV, reportRun);
        std::signal(SIGFPE, reportRun);
#endif
        std::signal(SIGABRT, reportRun);

        long long opened = 0;
        long long quickly = 0;
        for (long long run = first; run < first + runs; ++run) {
            g_run = std::sig_atomic_t(run);
            // Each run draws from its own generator, so that one run replays alone.
            std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ULL + quint64(run));
            const Sample &sample = samples[random() % samples.size()];
            const QByteArray bytes = mutate(samples, sample.bytes, random);
            // Now and then the other reader gets the file, as a file with the wrong name would.
            const bool kvtml = (random() % 8 == 0) != sample.kvtml;
            if (qEnvironmentVariableIsSet("FUZZ_DUMP")) { // the run's file, to look at it
                QFile dump(qEnvironmentVariable("FUZZ_DUMP"));
                if (dump.open(QIODevice::WriteOnly))
                    dump.write(bytes);
            }
            const ReadOutcome outcome = kvtml ? readKvtml(bytes, sample.path) : readDelimited(bytes, sample.path);
            QString broken;
            if (kvtml) {
                // Read in two halves however small (every fourth run, as a thread is dear under the
                // sanitizers), the list must still be the one read in order.
                setTwoHalvesAlways(run % 4 == 0);
                const std::optional<ReadOutcome> quick = readKvtmlQuickly(bytes, sample.path);
                setTwoHalvesAlways(false);
                if (quick) {
                    ++quickly;
                    const QString differs = difference(*quick, readKvtmlStrictly(bytes, sample.path));
                    if (!differs.isEmpty())
                        broken = u"the quick reader differs: "_s + differs;
                }
            }
            if (!kvtml && run % 4 == 1) {
                setTwoHalvesAlways(true);
                const QString differs = difference(readDelimited(bytes, sample.path), outcome);
                setTwoHalvesAlways(false);
                if (!differs.isEmpty())
                    broken = u"read in two halves, the list differs: "_s + differs;
            }
            if (!broken.isEmpty()) {
            } else if (outcome.list) {
                ++opened;
                broken = brokenPromise(*outcome.list);
            } else if (outcome.problem.isEmpty()) {
                broken = u"refused without a reason"_s;
            }
            if (!broken.isEmpty()) {
                QFAIL(qPrintable(u"run %1 (%2): %3; replay it alone with: FUZZ_SEED=%4 FUZZ_FIRST=%1 FUZZ_RUNS=1 %5"_s
                                     .arg(run)
                                     .arg(QFileInfo(sample.path).fileName(), broken)
                                     .arg(seed)
                                     .arg(QCoreApplication::applicationFilePath())));
            }
        }
        g_run = -1;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#else
        std::signal(SIGSEGV, SIG_DFL);
        std::signal(SIGFPE, SIG_DFL);
#endif
        std::signal(SIGABRT, SIG_DFL);
        std::fprintf(stderr, "word list fuzz: %lld runs, %lld lists opened, %lld KVTML files read quickly\n", runs,
                     opened, quickly);
    }
};

QTEST_GUILESS_MAIN(WordListFuzzTest)
#include "word_list_fuzz_test.moc"
