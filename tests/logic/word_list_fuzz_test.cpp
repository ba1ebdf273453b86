// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged word lists by the hundred thousand (see list_mutations.h), read with the list files'
// layer alone. Any crash, sanitizer report or broken promise of the readers fails with the command
// that replays it; so does a KVTML file read otherwise in two halves than in order, or otherwise in
// UTF-16 or ISO-8859-2 than in UTF-8. FUZZ_SEED (else one from the clock), FUZZ_RUNS (100,000) and
// FUZZ_FIRST (0) choose the runs; FUZZ_DUMP=FILE keeps the last run's input.
#include "list_mutations.h"
#include "listfiles/delimited_reader.h"
#include "listfiles/kvtml_reader.h"
#include "listfiles/reading_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace listfiles;
using namespace list_mutations;
using namespace Qt::Literals::StringLiterals;

namespace {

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
    return {};
}

// A declaration as programs write it, naming UTF-8 or no encoding: one a mutation has changed may
// still name another encoding in a way this test does not tell.
const QRegularExpression kPlainDeclaration(
    u"^(<\\?xml\\s+version\\s*=\\s*([\"'])1\\.0\\2)(\\s+encoding\\s*=\\s*([\"'])(?i:utf-8)\\4)?"
    u"(\\s+standalone\\s*=\\s*([\"'])(yes|no)\\6)?\\s*\\?>"_s);

// The text of a document in UTF-8 with such a declaration or none; nullopt for any other, and for
// one whose zero bytes at the start make it UTF-16.
std::optional<QString> utf8Document(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    else if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0'))
        return std::nullopt;
    // A character cut short at the end is no error to a decoder that waits for more.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError() || text.toUtf8() != bytes)
        return std::nullopt;
    if (text.startsWith(u"<?xml"_s) && !kPlainDeclaration.match(text).hasMatch())
        return std::nullopt;
    return text;
}

// The same document in ISO-8859-2, declared so; empty when a character of it has no place in
// ISO-8859-2.
QByteArray inLatin2(QString text)
{
    const QString encoding = u" encoding=\"ISO-8859-2\""_s;
    if (const QRegularExpressionMatch match = kPlainDeclaration.match(text); match.hasMatch()) {
        const qsizetype end = match.hasCaptured(3) ? match.capturedEnd(3) : match.capturedEnd(1);
        text.replace(match.capturedEnd(1), end - match.capturedEnd(1), encoding);
    } else {
        text.prepend(u"<?xml version=\"1.0\""_s + encoding + u"?>"_s);
    }
    QStringEncoder encoder("ISO-8859-2");
    const QByteArray bytes = encoder(text);
    QStringDecoder decoder("ISO-8859-2");
    return QString(decoder(bytes)) == text ? bytes : QByteArray();
}

// A problem without its line and column, where another declaration has moved them.
ReadOutcome withoutPlace(ReadOutcome outcome)
{
    static const QRegularExpression place(u" \\(line \\d+, column \\d+\\)\\.$"_s);
    outcome.problem.remove(place);
    return outcome;
}

// Where one reading's list differs from another's, "" when it does not.
QString difference(const ReadOutcome &first, const ReadOutcome &second)
{
    if (first.problem != second.problem)
        return u"problem \"%1\" against \"%2\""_s.arg(first.problem, second.problem);
    if (!first.list || !second.list)
        return first.list || second.list ? u"only one has a list"_s : QString();
    const WordList &a = *first.list;
    const WordList &b = *second.list;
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
        const std::vector<Sample> samples = list_mutations::samples(QStringLiteral(PITRENKA_WORDLIST_DATA));
        QVERIFY(samples.size() >= 10);
        const FuzzRuns runs(100000, samples.size());

        long long opened = 0;
        long long reencoded = 0;
        for (long long run = runs.first; run < runs.first + runs.count; ++run) {
            std::mt19937_64 random = runs.start(run);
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
                // sanitizers), the list must still be the one read in order; in UTF-16 or
                // ISO-8859-2, the one read in UTF-8.
                if (run % 4 == 0) {
                    setTwoHalvesAlways(true);
                    const QString differs = difference(readKvtml(bytes, sample.path), outcome);
                    setTwoHalvesAlways(false);
                    if (!differs.isEmpty())
                        broken = u"read in two halves, the list differs: "_s + differs;
                } else if (const std::optional<QString> text = run % 4 != 1 ? utf8Document(bytes) : std::nullopt) {
                    if (run % 4 == 2) {
                        const auto order = random() % 2 ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE;
                        const QByteArray utf16 = QStringEncoder(order, QStringEncoder::Flag::WriteBom)(*text);
                        const QString differs = difference(readKvtml(utf16, sample.path), outcome);
                        if (!differs.isEmpty())
                            broken = u"read in UTF-16, the list differs: "_s + differs;
                        ++reencoded;
                    } else if (const QByteArray latin2 = inLatin2(*text); !latin2.isEmpty()) {
                        const QString differs =
                            difference(withoutPlace(readKvtml(latin2, sample.path)), withoutPlace(outcome));
                        if (!differs.isEmpty())
                            broken = u"read in ISO-8859-2, the list differs: "_s + differs;
                        ++reencoded;
                    }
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
                QFAIL(qPrintable(u"run %1 (%2): %3; %4"_s.arg(QString::number(run), QFileInfo(sample.path).fileName(),
                                                               broken, runs.replay(run))));
            }
        }
        std::fprintf(stderr, "word list fuzz: %lld runs, %lld lists opened, %lld KVTML files read in another encoding too\n",
                     runs.count, opened, reencoded);
    }
};

QTEST_GUILESS_MAIN(WordListFuzzTest)
#include "word_list_fuzz_test.moc"
