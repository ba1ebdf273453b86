// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged word lists by the hundred thousand (see list_mutations.h), read with the list files'
// layer alone. Any crash, sanitizer report or broken promise of the readers fails with the command
// that replays it; so does a KVTML file that the quick reader takes and reads otherwise than
// QXmlStreamReader. FUZZ_SEED (else one from the clock), FUZZ_RUNS (100,000) and FUZZ_FIRST (0)
// choose the runs; FUZZ_DUMP=FILE keeps the last run's input.
#include "list_mutations.h"
#include "listfiles/delimited_reader.h"
#include "listfiles/kvtml_reader.h"
#include "listfiles/reading_helpers.h"

#include <QFile>
#include <QFileInfo>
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
        const std::vector<Sample> samples = list_mutations::samples(QStringLiteral(PITRENKA_WORDLIST_DATA));
        QVERIFY(samples.size() >= 10);
        const FuzzRuns runs(100000, samples.size());

        long long opened = 0;
        long long quickly = 0;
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
                QFAIL(qPrintable(u"run %1 (%2): %3; %4"_s.arg(QString::number(run), QFileInfo(sample.path).fileName(),
                                                               broken, runs.replay(run))));
            }
        }
        std::fprintf(stderr, "word list fuzz: %lld runs, %lld lists opened, %lld KVTML files read quickly\n",
                     runs.count, opened, quickly);
    }
};

QTEST_GUILESS_MAIN(WordListFuzzTest)
#include "word_list_fuzz_test.moc"
