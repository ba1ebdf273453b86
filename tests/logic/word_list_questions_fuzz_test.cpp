// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The questions that damaged word lists make (see list_mutations.h): whatever list a damaged file
// opens as, each of its questions asks an entry, has answers, and takes its own first answer as
// right. A failure or a crash names the command that replays it; FUZZ_SEED, FUZZ_RUNS (100,000)
// and FUZZ_FIRST choose the runs, as in the readers' fuzz test.
#include "input/answer_check.h"
#include "list_mutations.h"
#include "listfiles/delimited_reader.h"
#include "listfiles/kvtml_reader.h"
#include "wordlists/drill_questions.h"

#include <QFileInfo>
#include <QTest>

using namespace listfiles;
using namespace list_mutations;
using namespace wordlists;
using namespace Qt::Literals::StringLiterals;

namespace {

// What the questions of a list that opens promise the drill window.
QString brokenPromise(const WordList &list)
{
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

} // namespace

class WordListQuestionsFuzzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void damagedListsMakeSoundQuestions()
    {
        const std::vector<Sample> samples = list_mutations::samples(QStringLiteral(PITRENKA_WORDLIST_DATA));
        QVERIFY(samples.size() >= 10);
        const FuzzRuns runs(100000, samples.size());
        long long opened = 0;
        for (long long run = runs.first; run < runs.first + runs.count; ++run) {
            std::mt19937_64 random = runs.start(run);
            const Sample &sample = samples[random() % samples.size()];
            const QByteArray bytes = mutate(samples, sample.bytes, random);
            const bool kvtml = (random() % 8 == 0) != sample.kvtml;
            const ReadOutcome outcome = kvtml ? readKvtml(bytes, sample.path) : readDelimited(bytes, sample.path);
            if (!outcome.list)
                continue;
            ++opened;
            if (const QString broken = brokenPromise(*outcome.list); !broken.isEmpty()) {
                QFAIL(qPrintable(u"run %1 (%2): %3; %4"_s.arg(QString::number(run), QFileInfo(sample.path).fileName(),
                                                               broken, runs.replay(run))));
            }
        }
        std::fprintf(stderr, "word list questions fuzz: %lld runs, %lld lists opened\n", runs.count, opened);
    }
};

QTEST_GUILESS_MAIN(WordListQuestionsFuzzTest)
#include "word_list_questions_fuzz_test.moc"
